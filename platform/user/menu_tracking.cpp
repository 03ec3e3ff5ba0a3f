// The menu loop: a window's bar (with its system menu at the bar's left end) or a lone pop-up, tracked
// with the mouse and the keys in a loop of its own until an item is chosen or the menu is left. The
// owner hears WM_INITMENU once, WM_INITMENUPOPUP before each pop-up opens, WM_MENUSELECT for every item
// highlighted and, at the end, the closing notification (flags 0xFFFF, menu 0); the chosen item's
// WM_COMMAND (WM_SYSCOMMAND for the system menu's items) is posted after the menu has closed.
//
// Sections: the loop's state and its steps; the mouse; the keys; running the loop; the entry points.
#include <algorithm>
#include <cctype>

#include "platform/api/look.h"
#include "platform/user/menu_bar.h"
#include "platform/user/menu_choice.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_loop.h"
#include "platform/user/menu_objects.h"
#include "platform/user/menu_popup_window.h"
#include "platform/user/non_client_layout.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Runs a menu modally. An entry point builds a MenuLoop, calls start, replays the click or key
// that began the menu, and hands over to run, which turns messages into selections, openings and
// closings on the loop object. The input code changes the menu through MenuLoop's methods, and
// those keep the bar entry and the stack of open pop-ups in step with the owner's notifications.
// choose and cancel only set a flag; finish does the closing and must follow start on each path
// out. A single running flag, set by run, makes the entry points refuse to nest.
bool isSeparator(HMENU menu, int position);

// ---- The loop's state and its steps ----

constexpr int kNothing = -1;
// The bar's entries are its items and, left of the first, the system menu.
constexpr int kSystemEntry = -2;

struct Level {
    HMENU menu = 0;
    HWND window = 0;
    int selected = kNothing;
    bool system = false;
    // Whether its items are chosen as WM_SYSCOMMAND: only the owner's own system menu and its pop-ups.
    bool sendsSystemCommands = false;
};

class MenuLoop {
public:
    // A bar loop (bar or system menu present) or, with lonePopup, the loop of one pop-up.
    MenuLoop(HWND owner, HMENU bar, HMENU system, HMENU lonePopup)
        : owner_(owner), bar_(bar), system_(system), lonePopup_(lonePopup) {}

    // Capture goes to the owner so that mouse messages from outside its area reach the loop too.
    // The active window is read after WM_INITMENU, so an activation change made by that handler
    // does not count later as lost activation.
    void start() {
        ReleaseCapture();
        SetCapture(owner_);
        HMENU first = lonePopup_ ? lonePopup_ : bar_ ? bar_ : system_;
        SendMessage(owner_, WM_INITMENU, first, 0);
        startedActive_ = GetActiveWindow();
    }

    bool alive() const { return IsWindow(owner_) != FALSE; }
    bool done() const { return done_; }
    bool barLoop() const { return lonePopup_ == 0; }
    int barEntry() const { return barEntry_; }
    size_t depth() const { return levels_.size(); }
    Level& deepest() { return levels_.back(); }

    // The bar's entries in the order Left and Right move through them.
    std::vector<int> barEntries() const {
        std::vector<int> entries;
        if (system_) entries.push_back(kSystemEntry);
        for (int i = 0; i < GetMenuItemCount(bar_); ++i)
            entries.push_back(i);
        return entries;
    }

    // Gives nullptr for kNothing and kSystemEntry, both negative, so callers can treat the system
    // box and an empty selection alike as having no item.
    MenuItem* barItem(int entry) {
        return entry >= 0 ? findMenuItem(bar_, static_cast<UINT>(entry), MF_BYPOSITION) : nullptr;
    }

    // Selecting the current entry again sends no second WM_MENUSELECT; it can only open the
    // pop-up. For a new entry the order matters: setBarHighlight works on barEntry_, so the old
    // mark must be cleared before the assignment and the new one set after it.
    void selectBarEntry(int entry, bool open, bool byMouse) {
        if (entry == barEntry_) {
            if (open) openBarPopup();
            return;
        }
        closeLevelsFrom(0);
        setBarHighlight(false);
        barEntry_ = entry;
        if (entry == kNothing) return;
        setBarHighlight(true);
        if (entry == kSystemEntry) {
            notifySelect(system_, MF_POPUP | MF_SYSMENU, system_, byMouse);
        } else if (MenuItem* item = barItem(entry)) {
            notifySelect(item->id, item->flags | (isSystemMenu(item->popup) ? MF_SYSMENU : 0), bar_, byMouse);
        }
        if (open) openBarPopup();
    }

    // Calling this with a pop-up already open does nothing. An entry that is greyed or has no
    // pop-up leaves the depth at 0, and callers test the depth afterwards to see whether anything
    // opened.
    void openBarPopup() {
        if (!levels_.empty() || barEntry_ == kNothing || !alive()) return;
        bool system = barEntry_ == kSystemEntry;
        HMENU popup = system_;
        if (!system) {
            MenuItem* item = barItem(barEntry_);
            if (!item || !item->popup || (item->flags & (MF_GRAYED | MF_DISABLED))) return;
            popup = item->popup;
        }
        if (system) updateSystemMenu(owner_, system_);
        RECT below = barItemScreenRect(barEntry_);
        openLevel(popup, system ? 0 : static_cast<UINT>(barEntry_), system, POINT{below.left, below.bottom},
                  below.right, below.top);
    }

    // Opens the pop-up of the deepest level's highlighted item to its right.
    bool openSubmenu() {
        if (levels_.empty()) return false;
        Level& level = levels_.back();
        MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(level.selected), MF_BYPOSITION);
        if (!item || !item->popup || (item->flags & (MF_GRAYED | MF_DISABLED))) return false;
        RECT r = popupItemScreenRect(level.window, level.selected);
        RECT parent;
        GetWindowRect(level.window, &parent);
        // openLevel reports nothing and may open no window, for instance when the owner's
        // WM_INITMENUPOPUP handler destroys the menu, so success is read from the growth of the
        // stack.
        size_t before = levels_.size();
        // The cascade overlaps its parent by three pixels and starts one above the item. With a
        // parent spanning x 100 to 200 and an item from y 50 to 70, the point is (197, 49) and the
        // avoid values are 103 and 71. The push inside may move the vector's storage, so level
        // must not be used after this call.
        openLevel(item->popup, static_cast<UINT>(level.selected), level.system,
                  POINT{static_cast<int16_t>(parent.right - 3), static_cast<int16_t>(r.top - 1)},
                  parent.left + 3, r.bottom + 1);
        return levels_.size() > before;
    }

    // Deeper pop-ups close even when the position is already selected, so returning to an outer
    // level folds the cascade below it. The old highlight is cleared while level.selected still
    // names the old item, because setItemHighlight looks the item up from there.
    void selectItem(size_t levelIndex, int position, bool byMouse) {
        if (levelIndex >= levels_.size()) return;
        closeLevelsFrom(levelIndex + 1);
        Level& level = levels_[levelIndex];
        if (level.selected == position) return;
        setItemHighlight(level, false);
        level.selected = position;
        MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(position), MF_BYPOSITION);
        // A position without an item, such as one a WM_MENUCHAR answer made up, leaves the level
        // with no selection and sends no notification.
        if (!item) {
            level.selected = kNothing;
            return;
        }
        setItemHighlight(level, true);
        notifySelect(item->id, item->flags | (level.system ? MF_SYSMENU : 0), level.menu, byMouse);
    }

    // The next item that can be highlighted (no separator), going forward or back and round.
    void moveSelection(int step) {
        if (levels_.empty()) return;
        Level& level = levels_.back();
        int count = GetMenuItemCount(level.menu);
        if (count <= 0) return;
        int position = level.selected;
        for (int tries = 0; tries < count; ++tries) {
            // Adding count keeps the remainder from going negative. With five items, Down from 4
            // gives (4 + 1 + 5) % 5 = 0 and Up from 0 gives (0 - 1 + 5) % 5 = 4; with no selection
            // Down starts at 0 and Up at 4. Greyed items are still stopped at, and a menu of
            // nothing but separators ends after count tries with the selection unchanged.
            position = position == kNothing ? (step > 0 ? 0 : count - 1) : (position + step + count) % count;
            if (!isSeparator(level.menu, position)) {
                selectItem(levels_.size() - 1, position, false);
                return;
            }
        }
    }

    // Enter or a click on the deepest level's item: a pop-up opens, a command is chosen.
    void activateSelected(bool byMouse) {
        if (levels_.empty()) return;
        Level& level = levels_.back();
        MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(level.selected), MF_BYPOSITION);
        if (!item || (item->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR))) return;
        if (item->popup) {
            if (openSubmenu() && !byMouse) moveSelection(1);
            return;
        }
        choose(item->id, level.sendsSystemCommands);
    }

    // Only records the choice; finish posts it after the pop-ups are gone. chosen_ is optional, so
    // an item whose id is 0 still differs from no choice at all.
    void choose(UINT id, bool system) {
        chosen_ = id;
        chosenSystem_ = system;
        done_ = true;
    }

    void closeDeepest() {
        if (!levels_.empty()) closeLevelsFrom(levels_.size() - 1);
    }

    // Leaves chosen_ untouched, so a loop cancelled without a choice posts no command.
    void cancel() { done_ = true; }

    // Closes everything, tells the owner that the menu closed and posts the chosen command.
    void finish() {
        closeLevelsFrom(0);
        if (alive()) {
            setBarHighlight(false);
            barEntry_ = kNothing;
        }
        // The capture is given back only if the owner still holds it; a handler may have passed it
        // to another window meanwhile.
        if (GetCapture() == owner_) ReleaseCapture();
        if (!alive()) return;
        SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
        // The owner is checked once more because its WM_MENUSELECT handler may have destroyed it.
        // Posting rather than sending lets the command run from the program's own message loop,
        // outside this one.
        if (chosen_ && IsWindow(owner_))
            PostMessage(owner_, chosenSystem_ ? WM_SYSCOMMAND : WM_COMMAND, *chosen_, 0);
    }

    // Another window became active; a desktop that hands the activation to a pop-up of the menu's own does
    // not count.
    bool activationLost() const {
        HWND active = GetActiveWindow();
        // With no active window at the start there is nothing to compare with, so activation then
        // never ends the menu.
        if (!startedActive_ || active == startedActive_) return false;
        return std::none_of(levels_.begin(), levels_.end(),
                            [&](const Level& l) { return l.window == active; });
    }

    HWND owner() const { return owner_; }
    HMENU bar() const { return bar_; }
    HMENU system() const { return system_; }
    const std::vector<Level>& levels() const { return levels_; }

    // The layout rectangles are relative to the window's top left corner and are shifted to the
    // screen: an item at (10, 20)-(50, 40) in a window at (100, 50) becomes (110, 70)-(150, 90).
    // An unknown window or entry gives an empty rectangle, which no point can hit.
    RECT barItemScreenRect(int entry) const {
        Window* w = findWindow(owner_);
        if (!w) return RECT{};
        RECT window = screenWindowRect(*w);
        if (entry == kSystemEntry) return offsetRect(nonClientLayout(*w).systemBox, window.left, window.top);
        std::vector<RECT> rects = menuBarItemRects(owner_);
        if (entry < 0 || static_cast<size_t>(entry) >= rects.size()) return RECT{};
        return offsetRect(rects[static_cast<size_t>(entry)], window.left, window.top);
    }

    // Opens a lone pop-up at a point of the screen.
    void openLonePopup(POINT at) { openLevel(lonePopup_, 0, false, at, at.x, at.y); }

private:
    // A system menu placed in another menu (a maximised MDI child's, in its frame's bar) is announced as a
    // system menu, but its items are chosen as WM_COMMAND: the owner's WM_SYSCOMMAND would act on the owner
    // itself, while the frame hands these commands on to the window the menu belongs to.
    static bool isSystemMenu(HMENU menu) {
        Menu* m = findMenu(menu);
        return m && m->systemMenu;
    }

    void openLevel(HMENU popup, UINT position, bool system, POINT at, int avoidLeft, int avoidTop) {
        bool sendsSystemCommands =
            levels_.empty() ? system_ && popup == system_ : levels_.back().sendsSystemCommands;
        system = system || isSystemMenu(popup);
        SendMessage(owner_, WM_INITMENUPOPUP, popup, MAKELPARAM(static_cast<WORD>(position), system));
        if (!alive() || !findMenu(popup)) return;
        HWND window = openPopupWindow(owner_, popup, at, avoidLeft, avoidTop);
        if (window) levels_.push_back(Level{popup, window, kNothing, system, sendsSystemCommands});
    }

    void closeLevelsFrom(size_t index) {
        while (levels_.size() > index) {
            // The level is copied and popped before its window closes, so the stack no longer
            // lists that window while it is being taken down.
            Level level = levels_.back();
            levels_.pop_back();
            // The window goes: the item only loses its mark.
            if (MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(level.selected), MF_BYPOSITION))
                item->flags &= ~MF_HILITE;
            closePopupWindow(level.window);
        }
    }

    // Marks the item that level.selected names at the time of the call, so it is called once
    // before and once after that field changes. UpdateWindow paints the item at once instead of
    // waiting for a later WM_PAINT.
    void setItemHighlight(const Level& level, bool on) {
        MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(level.selected), MF_BYPOSITION);
        if (!item) return;
        item->flags = on ? (item->flags | MF_HILITE) : (item->flags & ~MF_HILITE);
        RECT window;
        GetWindowRect(level.window, &window);
        RECT inWindow =
            offsetRect(popupItemScreenRect(level.window, level.selected), -window.left, -window.top);
        InvalidateRect(level.window, &inWindow, FALSE);
        UpdateWindow(level.window);
    }

    void setBarHighlight(bool on) {
        if (barEntry_ == kSystemEntry) {
            highlightSystemBox(owner_, on);
            return;
        }
        MenuItem* item = barItem(barEntry_);
        if (!item) return;
        item->flags = on ? (item->flags | MF_HILITE) : (item->flags & ~MF_HILITE);
        DrawMenuBar(owner_);
    }

    void notifySelect(UINT id, UINT flags, HMENU menu, bool byMouse) {
        // Only the listed bits of the item's flags are passed on. MF_HILITE is added whatever the
        // item's state, and MF_MOUSESELECT tells the owner that the mouse made the selection.
        UINT shown = (flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_BITMAP | MF_OWNERDRAW |
                               MF_SEPARATOR | MF_SYSMENU | MF_HELP)) |
                     MF_HILITE | (byMouse ? MF_MOUSESELECT : 0);
        SendMessage(owner_, WM_MENUSELECT, static_cast<WPARAM>(id),
                    MAKELPARAM(static_cast<WORD>(shown), menu));
    }

    HWND owner_;
    HMENU bar_;
    HMENU system_;
    HMENU lonePopup_;
    HWND startedActive_ = 0;
    std::vector<Level> levels_;
    int barEntry_ = kNothing;
    bool done_ = false;
    std::optional<UINT> chosen_;
    bool chosenSystem_ = false;
};

// ---- The mouse ----

struct Hit {
    enum Kind : uint8_t { Outside, Bar, Popup } kind = Outside;
    size_t level = 0;
    int position = kNothing; // the bar entry, or the pop-up's item (-1 on its border)
};

// The search runs from the deepest pop-up outwards, because a cascade covers a strip of its parent
// and the upper window must win. popupItemAt gives -2 for a point off the pop-up; -1, its border,
// still counts as a pop-up hit, so a press there does not close the menu.
Hit hitOf(MenuLoop& loop, POINT screen) {
    const auto& levels = loop.levels();
    for (size_t i = levels.size(); i-- > 0;) {
        int at = popupItemAt(levels[i].window, screen);
        if (at != -2) return Hit{Hit::Popup, i, at};
    }
    if (!loop.barLoop()) return Hit{};
    for (int entry : loop.barEntries()) {
        RECT r = loop.barItemScreenRect(entry);
        if (PtInRect(&r, screen)) return Hit{Hit::Bar, 0, entry};
    }
    return Hit{};
}

// A pop-up's state carries its item count in the high byte, where the separator bit would be: only an item
// that is not a pop-up can be a separator.
bool isSeparator(HMENU menu, int position) {
    // The MF_POPUP test must stay: a pop-up with eight items has 0x0800 in its state, which is the
    // value of MF_SEPARATOR.
    UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return !(state & MF_POPUP) && (state & MF_SEPARATOR);
}

// selectItem closes whatever lay deeper than the hit level, which makes that level the deepest,
// and openSubmenu then works on the item under the pointer.
void mouseOverPopup(MenuLoop& loop, const Hit& hit) {
    if (hit.position < 0) return;
    HMENU menu = loop.levels()[hit.level].menu;
    loop.selectItem(hit.level, hit.position, true);
    if (!isSeparator(menu, hit.position) && hit.level + 1 == loop.depth()) loop.openSubmenu();
}

// Tells apart the two ways of using a menu: press, drag and release on an item, or separate clicks
// with the menu staying open between them. run takes it by value, so a press replayed beforehand
// is carried along in the copy.
class MouseTracking {
public:
    explicit MouseTracking(bool buttonDown) : buttonDown_(buttonDown) {}

    void moved(MenuLoop& loop, POINT screen) {
        Hit hit = hitOf(loop, screen);
        if (hit.kind == Hit::Popup) mouseOverPopup(loop, hit);
        // Passing over the bar opens pop-ups only while the button is held or one is already open;
        // otherwise the entry is just highlighted.
        if (hit.kind == Hit::Bar && hit.position != loop.barEntry())
            loop.selectBarEntry(hit.position, buttonDown_ || loop.depth() > 0, true);
    }

    void pressed(MenuLoop& loop, POINT screen, DWORD time) {
        buttonDown_ = true;
        Hit hit = hitOf(loop, screen);
        // Double clicks are worked out here because the loop treats button-down and double-click
        // messages alike. The unsigned subtraction survives the clock's wrap: a press at
        // 0xFFFFFFF0 and one at 0x10 are 32 ms apart. Before the first press lastPressEntry_ is
        // kNothing, which no bar hit equals.
        bool doubleClick = hit.kind == Hit::Bar && hit.position == lastPressEntry_ &&
                           time - lastPressTime_ <= GetDoubleClickTime();
        lastPressEntry_ = hit.kind == Hit::Bar ? hit.position : kNothing;
        lastPressTime_ = time;
        if (doubleClick && hit.position == kSystemEntry) {
            // A double click on the system-menu box closes the window.
            if (!(GetMenuState(loop.system(), SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)))
                loop.choose(SC_CLOSE, true);
            else
                loop.cancel();
        } else if (hit.kind == Hit::Outside) {
            // run does not dispatch mouse messages, so this press only closes the menu and does
            // not reach the window under the pointer.
            loop.cancel();
        } else if (hit.kind == Hit::Popup) {
            mouseOverPopup(loop, hit);
        } else if (hit.position == loop.barEntry() && loop.depth() > 0) {
            // A second press on the open bar item closes the menu.
            closeOnRelease_ = true;
        } else {
            loop.selectBarEntry(hit.position, true, true);
        }
    }

    // Releasing on a bar entry that has a pop-up leaves the menu open for a second click, unless
    // the press had found it open already. A bar item without a pop-up is chosen here, not on the
    // press. Releasing on a pop-up's border does nothing.
    void released(MenuLoop& loop, POINT screen) {
        buttonDown_ = false;
        Hit hit = hitOf(loop, screen);
        if (hit.kind == Hit::Popup && hit.position >= 0) {
            mouseOverPopup(loop, hit);
            loop.activateSelected(true);
        } else if (hit.kind == Hit::Bar) {
            MenuItem* item = loop.barItem(hit.position);
            if (closeOnRelease_) {
                loop.cancel();
            } else if (item && !item->popup && !(item->flags & (MF_GRAYED | MF_DISABLED)))
                loop.choose(item->id, false);
        } else if (hit.kind == Hit::Outside && dragged_) {
            loop.cancel();
        }
        closeOnRelease_ = false;
    }

    void noteMove() {
        // Only movement with the button held counts as a drag. A button released outside without
        // moving leaves the menu up; after a drag it closes it.
        if (buttonDown_) dragged_ = true;
    }

private:
    bool buttonDown_;
    int lastPressEntry_ = kNothing;
    DWORD lastPressTime_ = 0;
    bool dragged_ = false;
    bool closeOnRelease_ = false;
};

// ---- The keys ----

bool isAlphaNumericKey(UINT key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

char upperOf(char c) {
    char s[2] = {c, 0};
    AnsiUpper(s);
    return s[0];
}

// The positions of the menu's items whose mnemonic is the character.
std::vector<int> mnemonicMatches(HMENU handle, char c) {
    std::vector<int> found;
    Menu* menu = findMenu(handle);
    if (!menu) return found;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        char mnemonic = 0;
        shownItemText(menu->items[i].text, &mnemonic);
        // Items without a mnemonic give 0 and never match. Positions are collected in ascending
        // order, which the search for the next match in mnemonic relies on.
        if (mnemonic && mnemonic == upperOf(c)) found.push_back(static_cast<int>(i));
    }
    return found;
}

// The bar item (or the deepest pop-up's item) whose mnemonic the character is; the owner is asked with
// WM_MENUCHAR when none is.
void mnemonic(MenuLoop& loop, char c) {
    bool inPopup = loop.depth() > 0;
    HMENU menu = inPopup ? loop.deepest().menu : loop.bar();
    bool system = inPopup ? loop.deepest().system : false;
    if (!inPopup && c == ' ' && loop.system()) {
        loop.selectBarEntry(kSystemEntry, true, false);
        loop.moveSelection(1);
        return;
    }
    std::vector<int> matches = mnemonicMatches(menu, c);
    int current = inPopup ? loop.deepest().selected : loop.barEntry();
    int position = kNothing;
    if (!matches.empty()) {
        // Repeated presses walk through items sharing a letter. With matches at 1 and 4, a current
        // position of 1 leads to 4, and 4 finds nothing later and falls back to 1.
        position = matches.front();
        for (int m : matches)
            if (m > current) {
                position = m;
                break;
            }
    } else {
        LRESULT answer = SendMessage(
            loop.owner(), WM_MENUCHAR, static_cast<WPARAM>(static_cast<BYTE>(c)),
            MAKELPARAM(static_cast<WORD>((inPopup ? MF_POPUP : 0) | (system ? MF_SYSMENU : 0)), menu));
        // The high word of the answer decides: 1 closes the menu, 2 takes the item whose position
        // is in the low word, and anything else beeps.
        if (HIWORD(answer) == 1) {
            loop.cancel();
            return;
        }
        if (HIWORD(answer) != 2) {
            MessageBeep(0);
            return;
        }
        position = LOWORD(answer);
        // Recorded as the single match, so the owner's pick is carried out below and not merely
        // highlighted.
        matches.push_back(position);
    }
    // When several items share the letter, a command is only highlighted and waits for Enter or
    // another press.
    bool unique = matches.size() == 1;
    if (!inPopup) {
        loop.selectBarEntry(position, true, false);
        if (loop.depth() > 0) {
            loop.moveSelection(1);
        } else if (MenuItem* item = loop.barItem(position);
                   item && unique && !(item->flags & (MF_GRAYED | MF_DISABLED))) {
            loop.choose(item->id, false);
        }
        return;
    }
    loop.selectItem(loop.depth() - 1, position, false);
    if (unique) loop.activateSelected(false);
}

// Left and Right: back out of a cascade or along the bar; into a cascade or along the bar.
void moveAcross(MenuLoop& loop, int step) {
    // Right enters the highlighted item's cascade if it opens. With no cascade, or a greyed one,
    // control falls through to the move along the bar.
    if (step > 0 && loop.depth() > 0) {
        Level& level = loop.deepest();
        MenuItem* item = findMenuItem(level.menu, static_cast<UINT>(level.selected), MF_BYPOSITION);
        if (item && item->popup && loop.openSubmenu()) {
            loop.moveSelection(1);
            return;
        }
    }
    if (step < 0 && loop.depth() > 1) {
        loop.closeDeepest();
        return;
    }
    if (!loop.barLoop()) return;
    std::vector<int> entries = loop.barEntries();
    if (entries.empty()) return;
    auto at = std::find(entries.begin(), entries.end(), loop.barEntry());
    size_t index = at == entries.end() ? 0 : static_cast<size_t>(at - entries.begin());
    size_t count = entries.size();
    // Wraps at both ends. With four entries, Left from index 0 gives (0 + 3) % 4 = 3 and Right
    // from 3 gives (3 + 1) % 4 = 0.
    size_t next = (index + (step > 0 ? 1 : count - 1)) % count;
    // Read before selectBarEntry, which closes the open pop-ups; afterwards the depth could not
    // tell whether the next entry should open as well.
    bool open = loop.depth() > 0;
    loop.selectBarEntry(entries[next], open, false);
    if (open && loop.depth() > 0) loop.moveSelection(1);
}

void keyDown(MenuLoop& loop, UINT key, LPARAM lParam) {
    // Bit 30 is set when the key was already down. Without this test, holding the Alt or F10 that
    // started the menu would close it again through auto-repeat.
    bool repeat = (static_cast<uint32_t>(lParam) & (1u << 30)) != 0;
    switch (key) {
    case VK_MENU:
    case VK_F10:
        if (!repeat) loop.cancel();
        return;
    case VK_ESCAPE:
        // Escape goes back one step at a time: a cascade to its parent, a bar's first pop-up to
        // the highlighted bar entry. A lone pop-up has no bar to go back to, so its first level
        // ends the menu.
        if (loop.depth() > 1 || (loop.depth() == 1 && loop.barLoop())) {
            loop.closeDeepest();
        } else {
            loop.cancel();
        }
        return;
    case VK_LEFT:
        moveAcross(loop, -1);
        return;
    case VK_RIGHT:
        moveAcross(loop, 1);
        return;
    case VK_UP:
    case VK_DOWN:
        // From the bar both arrows open the pop-up first; with nothing selected yet, Down then
        // lands on the first item and Up on the last.
        if (loop.depth() == 0) {
            loop.openBarPopup();
            if (loop.depth() == 0) return;
        }
        loop.moveSelection(key == VK_DOWN ? 1 : -1);
        return;
    case VK_RETURN:
        if (loop.depth() == 0) {
            MenuItem* item = loop.barItem(loop.barEntry());
            if (item && !item->popup && !(item->flags & (MF_GRAYED | MF_DISABLED))) {
                loop.choose(item->id, false);
                return;
            }
            loop.openBarPopup();
            if (loop.depth() > 0) loop.moveSelection(1);
            return;
        }
        loop.activateSelected(false);
        return;
    default:
        if (isAlphaNumericKey(key)) {
            // The character the key types, as the owner would hear it in WM_MENUCHAR.
            bool shift = GetKeyState(VK_SHIFT) < 0;
            mnemonic(loop, static_cast<char>(shift ? key : std::tolower(static_cast<int>(key))));
        }
        return;
    }
}

// ---- Running the loop ----

bool isMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

POINT screenPointOf(const MSG& msg) {
    POINT p = MAKEPOINT(msg.lParam);
    // Client-area mouse messages carry client coordinates and need converting; the non-client ones
    // already carry screen coordinates.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &p);
    return p;
}

// The right button counts only when rightToo is set; otherwise run swallows its messages without
// effect.
bool isButtonDown(UINT message, bool rightToo) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDOWN ||
           message == WM_NCLBUTTONDBLCLK ||
           (rightToo &&
            (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK || message == WM_NCRBUTTONDOWN));
}

bool isButtonUp(UINT message, bool rightToo) {
    return message == WM_LBUTTONUP || message == WM_NCLBUTTONUP ||
           (rightToo && (message == WM_RBUTTONUP || message == WM_NCRBUTTONUP));
}

bool& loopRunning() {
    static bool running = false;
    return running;
}

// Takes the character a chosen mnemonic's key typed, so that it does not reach the focus window after
// the menu has closed.
void dropTypedCharacter() {
    MSG msg;
    PeekMessage(&msg, 0, WM_CHAR, WM_CHAR, PM_REMOVE);
}

void run(MenuLoop& loop, MouseTracking mouse, bool rightButton) {
    loopRunning() = true;
    bool endedByKey = false;
    // All three conditions are tested again before each message, since the previous one may have
    // chosen an item, destroyed the owner or moved the activation.
    while (!loop.done() && loop.alive() && !loop.activationLost()) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The quit request ends the menu and stays for the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (isMouseMessage(msg.message)) {
            POINT at = screenPointOf(msg);
            if (isButtonDown(msg.message, rightButton)) {
                mouse.pressed(loop, at, msg.time);
            } else if (isButtonUp(msg.message, rightButton)) {
                mouse.released(loop, at);
            } else if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
                mouse.noteMove();
                mouse.moved(loop, at);
            }
            continue;
        }
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            keyDown(loop, msg.wParam, msg.lParam);
            endedByKey = loop.done();
            continue;
        case WM_CHAR:
        case WM_SYSCHAR:
            // Letters and digits were handled at key down, and taking them here too would act
            // twice on one press. Codes below 0x20, such as those of Enter and Escape, are dropped
            // for the same reason.
            if (msg.wParam >= 0x20 && !std::isalnum(static_cast<unsigned char>(msg.wParam)))
                mnemonic(loop, static_cast<char>(msg.wParam));
            continue;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_DEADCHAR:
        case WM_SYSDEADCHAR:
            continue;
        default:
            // Other messages are still dispatched, so painting and timers go on while the menu is
            // open.
            DispatchMessage(&msg);
        }
    }
    // finish runs with the running flag still set, so a handler of the closing notification cannot
    // start another menu inside it.
    loop.finish();
    loopRunning() = false;
    if (endedByKey) dropTypedCharacter();
}

// Climbs from a child to the first window that is not one; an unknown handle, or a parent that
// cannot be found, gives 0.
HWND withMenuBar(HWND window) {
    Window* w = findWindow(window);
    while (w && isChild(*w))
        w = findWindow(w->parent);
    return w ? w->handle : 0;
}

HMENU systemMenuOf(HWND window) {
    Window* w = findWindow(window);
    return w && (w->style & WS_SYSMENU) ? GetSystemMenu(window, FALSE) : 0;
}

} // namespace

void trackMenuBarWithMouse(HWND window, POINT screenPoint, bool systemBox) {
    if (loopRunning()) return;
    HWND owner = systemBox ? window : withMenuBar(window);
    HMENU bar = GetMenu(owner);
    MenuLoop loop(owner, bar, systemMenuOf(owner), 0);
    // Tested before start, so a window with neither menu hears no WM_INITMENU.
    if (!bar && !loop.system()) return;
    loop.start();
    MouseTracking mouse(true);
    // The press that started the menu was taken from the queue before this loop existed, so it is
    // replayed, with its own time so that the next press can still form a double click.
    mouse.pressed(loop, screenPoint, static_cast<DWORD>(GetMessageTime()));
    run(loop, mouse, false);
}

void trackMenuBarWithKey(HWND window, char key) {
    if (loopRunning()) return;
    Window* w = findWindow(window);
    if (!w) return;
    // A child's own system menu opens with Alt+Minus; everything else belongs to its top-level window.
    bool childSystem = isChild(*w) && key == '-' && (w->style & WS_SYSMENU);
    HWND owner = childSystem ? window : withMenuBar(window);
    HMENU bar = childSystem ? 0 : GetMenu(owner);
    MenuLoop loop(owner, bar, systemMenuOf(owner), 0);
    if (!bar && !loop.system()) {
        if (key) MessageBeep(0);
        return;
    }
    loop.start();
    if (childSystem || (key == ' ' && loop.system())) {
        loop.selectBarEntry(kSystemEntry, true, false);
        loop.moveSelection(1);
    } else if (key) {
        mnemonic(loop, key);
        // A key that selected nothing cancels, but run is still called: it finds the loop done and
        // goes straight to finish, which balances start.
        if (loop.barEntry() == kNothing) loop.cancel();
    } else {
        // A key of 0 highlights the first entry without opening it.
        loop.selectBarEntry(bar ? 0 : kSystemEntry, false, false);
    }
    run(loop, MouseTracking(false), false);
}

MenuChoice chooseMenuItemByPositions(HWND window,
                                     const std::function<std::optional<MenuStep>(HMENU menu)>& next) {
    HWND owner = withMenuBar(window);
    HMENU bar = GetMenu(owner);
    if (!bar || loopRunning()) return MenuChoice::NoMenuBar;
    MenuLoop loop(owner, bar, 0, 0);
    loop.start();
    MenuChoice result = MenuChoice::Missing;
    HMENU menu = bar;
    for (bool first = true; loop.alive(); first = false) {
        std::optional<MenuStep> step = next(menu);
        if (!step) break;
        if (first) {
            loop.selectBarEntry(step->position, false, true);
        } else {
            loop.selectItem(loop.depth() - 1, step->position, true);
        }
        UINT state = GetMenuState(menu, static_cast<UINT>(step->position), MF_BYPOSITION);
        bool opens = (state & MF_POPUP) != 0;
        if (state & (MF_GRAYED | MF_DISABLED)) {
            result = MenuChoice::Greyed;
            break;
        }
        if (step->last != !opens) {
            result = opens ? MenuChoice::OpensMenu : MenuChoice::OpensNoMenu;
            break;
        }
        if (step->last) {
            loop.choose(GetMenuItemID(menu, step->position),
                        loop.depth() > 0 && loop.deepest().sendsSystemCommands);
            result = MenuChoice::Chosen;
            break;
        }
        if (first) {
            loop.openBarPopup();
        } else {
            loop.openSubmenu();
        }
        if (loop.depth() == 0) break;
        menu = loop.deepest().menu;
    }
    loop.finish();
    return result;
}

} // namespace platform::user

using namespace platform::user;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
    Menu* m = findMenu(menu);
    if (!m || !IsWindow(owner) || loopRunning()) return FALSE;
    PopupLayout layout = layOutPopup(*m);
    // For a pop-up 120 wide asked for at x 300, centring moves its left edge to 240 and right
    // alignment to 180.
    if (flags & TPM_CENTERALIGN) x -= layout.size.cx / 2;
    if (flags & TPM_RIGHTALIGN) x -= layout.size.cx;
    MenuLoop loop(owner, 0, 0, menu);
    loop.start();
    loop.openLonePopup(POINT{clampCoordinate(x), clampCoordinate(y)});
    // Nothing opened, yet start has already sent WM_INITMENU and taken the capture, so finish is
    // needed here as well.
    if (loop.depth() == 0) {
        loop.finish();
        return FALSE;
    }
    // If the button that called up the menu is still held, letting it go over an item chooses that
    // item. TRUE is returned once the pop-up was shown, whether or not anything was chosen.
    bool buttonDown =
        GetKeyState(VK_LBUTTON) < 0 || ((flags & TPM_RIGHTBUTTON) && GetKeyState(VK_RBUTTON) < 0);
    run(loop, MouseTracking(buttonDown), (flags & TPM_RIGHTBUTTON) != 0);
    return TRUE;
}
