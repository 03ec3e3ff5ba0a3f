// The "listbox" class: a list of strings, kept in order or sorted, with one selected item (or several with
// LBS_MULTIPLESEL and LBS_EXTENDEDSEL), chosen with the mouse and the keys, scrolled with its own vertical
// scroll bar. With LBS_NOTIFY it tells its parent LBN_SELCHANGE and LBN_DBLCLK; it always tells
// LBN_SETFOCUS and LBN_KILLFOCUS. The drop-down list of a combo box is a list box in a pop-up window whose
// notifications and colour requests go to the combo box instead of its parent.
//
// Sections: state; items; selection and scrolling; painting; keys; the mouse; messages.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// ---- State ----

struct Item {
    std::string text;
    // A number kept for the program through LB_SETITEMDATA and LB_GETITEMDATA; the list itself
    // never reads it.
    LPARAM data = 0;
    // Kept for both kinds of list. In a single-selection list it is set only on the item that
    // current names, so the two must change together.
    bool selected = false;
};

// What one list window remembers between messages. The indexes current, caret, anchor and top all
// refer to items, so code that adds or removes items has to consider each of them.
struct ListState {
    std::vector<Item> items;
    // -1 when nothing is selected; lists with several selections leave it alone and use the items'
    // own flags.
    int current = -1; // the selected item of a single-selection list
    int caret = 0;    // the item with the focus rectangle
    int anchor = 0;   // where an extended selection started
    // The item drawn in the first row; setTop keeps it from scrolling past the last full page.
    int top = 0;
    // Zero means that the height follows the font; LB_SETITEMHEIGHT puts a fixed height here.
    int itemHeight = 0;
    bool focused = false;
    // True from a press of the left button until its release, a cancel, or the loss of the focus
    // in an ordinary list.
    bool tracking = false;
    // While false, repaint and updateScrollBar do nothing, so a program can fill the list without
    // redrawing for each item.
    bool redraw = true;
    HFONT font = 0;
    bool scrollBar = false; // made with WS_VSCROLL: the bar shows whenever the items do not fit
    HWND owner = 0;         // a combo box that owns this list as its drop-down part
    bool dropMode = false;  // the list is a combo box's drop-down: it follows the mouse while shown
};

// One table serves all list boxes. It is made on first use, and the window handle is the key.
StateTable<ListState>& lists() {
    static StateTable<ListState> table;
    return table;
}

int count(const ListState& s) {
    return static_cast<int>(s.items.size());
}
bool valid(const ListState& s, int index) {
    return index >= 0 && index < count(s);
}
// True for either style, so code that must treat the two differently also asks extended().
bool multiple(HWND window) {
    return (controlStyle(window) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
bool extended(HWND window) {
    return (controlStyle(window) & LBS_EXTENDEDSEL) != 0;
}
bool notifies(HWND window) {
    return (controlStyle(window) & LBS_NOTIFY) != 0;
}

HWND ownerOf(HWND window, const ListState& s) {
    return s.owner ? s.owner : GetParent(window);
}

// SendMessage returns only after the receiver has handled the code, and the receiver may destroy
// the list meanwhile. Callers therefore notify as their last step, or look the state up again
// before using it.
void notify(HWND window, const ListState& s, UINT code) {
    HWND target = ownerOf(window, s);
    if (target)
        SendMessage(target, WM_COMMAND, static_cast<WPARAM>(controlId(window)), MAKELPARAM(window, code));
}

// Compares without regard to case. AnsiUpper changes its argument in place, so it works on copies
// and the stored texts keep their case.
int compareText(const std::string& a, const std::string& b) {
    std::string ua = a;
    std::string ub = b;
    AnsiUpper(ua.data());
    AnsiUpper(ub.data());
    return ua.compare(ub);
}

// The size check rejects a text shorter than the prefix. An empty prefix matches every text.
bool startsWith(const std::string& text, const char* prefix) {
    std::string t = text.substr(0, std::strlen(prefix));
    return t.size() == std::strlen(prefix) && compareText(t, prefix) == 0;
}

// The result is at least 1, which lets visibleRows and itemAt divide by it.
int itemHeight(HWND window, ListState& s) {
    if (s.itemHeight > 0) return s.itemHeight;
    return std::max(1, controlFontHeight(window, s.font));
}

// Counts whole rows only: a client area 50 high with rows of 16 gives 3. A window lower than one
// row still counts as 1, so paging and clamping have something to work with.
int visibleRows(HWND window, ListState& s) {
    RECT client;
    GetClientRect(window, &client);
    return std::max(1, client.bottom / itemHeight(window, s));
}

// ---- Selection and scrolling ----

void repaint(HWND window, const ListState& s) {
    if (s.redraw) InvalidateRect(window, nullptr, TRUE);
}

void updateScrollBar(HWND window, ListState& s) {
    // Hiding the bar takes WS_VSCROLL from the style, so the list keeps whether it was made with one.
    if (!s.scrollBar || !s.redraw) return;
    // The highest useful top: 10 items in 4 visible rows give 6, which shows items 6 to 9. Zero
    // means that everything fits.
    int last = std::max(0, count(s) - visibleRows(window, s));
    if (last == 0 && (controlStyle(window) & LBS_DISABLENOSCROLL)) {
        // A range of 0 to 0 would hide the bar, so the style that keeps it visible gets a dummy
        // range of 0 to 1 and disabled arrows.
        SetScrollRange(window, SB_VERT, 0, 1, FALSE);
        EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH);
    } else {
        EnableScrollBar(window, SB_VERT, ESB_ENABLE_BOTH);
        SetScrollRange(window, SB_VERT, 0, last, FALSE);
    }
    SetScrollPos(window, SB_VERT, s.top, TRUE);
}

// All scrolling goes through here. Any value may be passed, since it is clamped: with 10 items and
// 4 rows, 8 becomes 6 and -1 becomes 0. An unchanged top returns early, without touching the bar,
// so a caller that changed the number of items or rows must update the bar itself.
void setTop(HWND window, ListState& s, int top) {
    top = std::clamp(top, 0, std::max(0, count(s) - visibleRows(window, s)));
    if (top == s.top) return;
    s.top = top;
    updateScrollBar(window, s);
    repaint(window, s);
}

// Scrolls by the least that brings the item into view. With top 0 and 4 rows, item 6 needs top 3,
// which puts it in the last row; an item above the view becomes the first row.
void showItem(HWND window, ListState& s, int index) {
    if (!valid(s, index)) return;
    int rows = visibleRows(window, s);
    if (index < s.top)
        setTop(window, s, index);
    else if (index >= s.top + rows)
        setTop(window, s, index - rows + 1);
}

// An index outside the list, such as -1, clears the selection and leaves the focus rectangle where
// it was. No notification is sent from here, so changes made by LB_SETCURSEL and LB_SELECTSTRING
// stay silent; choose adds the notification for the user's actions.
void selectOnly(HWND window, ListState& s, int index) {
    for (Item& item : s.items)
        item.selected = false;
    s.current = valid(s, index) ? index : -1;
    if (valid(s, index)) {
        s.items[static_cast<size_t>(index)].selected = true;
        s.caret = index;
    }
    repaint(window, s);
}

// The ends may come in either order and may lie outside the list: 5 to 2 covers items 2 to 5. It
// does not repaint; callers do that.
void selectRange(ListState& s, int from, int to, bool select) {
    if (from > to) std::swap(from, to);
    for (int i = std::max(0, from); i <= std::min(to, count(s) - 1); ++i)
        s.items[static_cast<size_t>(i)].selected = select;
}

// A user's choice of an item: the selection moves there (or toggles, or extends) and the parent hears of
// it when it changed.
void choose(HWND window, ListState& s, int index, bool toggle, bool extend) {
    if (!valid(s, index)) return;
    bool changed = true;
    if (!multiple(window)) {
        // Choosing the selected item again is no change in a single-selection list, so dragging
        // within one item does not repeat LBN_SELCHANGE. The branches for several selections
        // always count as a change.
        changed = s.current != index;
        selectOnly(window, s, index);
    } else if (extended(window) && extend) {
        for (Item& item : s.items)
            item.selected = false;
        // The anchor stays put here, so a range can grow and turn round: with anchor 3, extending
        // to 6 selects 3 to 6, and extending next to 1 selects 1 to 3.
        selectRange(s, s.anchor, index, true);
        s.caret = index;
    } else if (toggle || !extended(window)) {
        Item& item = s.items[static_cast<size_t>(index)];
        item.selected = !item.selected;
        // A toggled item becomes the new anchor, from which a later extension starts.
        s.caret = s.anchor = index;
    } else {
        for (Item& item : s.items)
            item.selected = false;
        s.items[static_cast<size_t>(index)].selected = true;
        s.caret = s.anchor = index;
    }
    showItem(window, s, index);
    repaint(window, s);
    // A combo box's list reports even without LBS_NOTIFY, because the combo box depends on hearing
    // of the choice. This stays the last step, as the receiver may destroy the list.
    if (changed && (notifies(window) || s.owner)) notify(window, s, LBN_SELCHANGE);
}

// ---- Items ----

// Indexes travel as signed 16-bit words, so a list holds at most 32767 items.
constexpr int kMaximumItems = 0x7FFF;

// Returns the place where the item went. An index of -1 means the sorted place with LBS_SORT,
// otherwise the end; other indexes outside 0 to the count give LB_ERR.
int insertItem(HWND window, ListState& s, int index, LPCSTR text) {
    if (count(s) >= kMaximumItems) {
        notify(window, s, LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    Item item;
    // A null pointer, or a small number in place of a pointer, is stored as an empty text instead
    // of being read.
    item.text = text && !IS_INTRESOURCE(text) ? text : "";
    if (index == -1 && (controlStyle(window) & LBS_SORT)) {
        index = 0;
        // Passing over equal texts puts a new one after them: "Beta" added to "alpha", "beta",
        // "gamma" goes to index 2. The search relies on the items already being in order.
        while (index < count(s) && compareText(s.items[static_cast<size_t>(index)].text, item.text) <= 0)
            ++index;
    }
    if (index == -1) index = count(s);
    if (index < 0 || index > count(s)) return LB_ERR;
    s.items.insert(s.items.begin() + index, std::move(item));
    // Keeps the same item selected when one is inserted at or before it: current 2 becomes 3 after
    // an insertion at 1. A current of -1 is below any valid index and stays.
    if (s.current >= index) ++s.current;
    // The count already includes the new item. The first item of an empty list must leave the
    // caret at 0, as 1 would lie past the end.
    if (s.caret >= index && count(s) > 1) ++s.caret;
    updateScrollBar(window, s);
    repaint(window, s);
    return index;
}

// Returns the number of items left. Deleting the selected item leaves nothing selected; no
// neighbour takes its place.
LRESULT deleteItem(HWND window, ListState& s, int index) {
    if (!valid(s, index)) return LB_ERR;
    s.items.erase(s.items.begin() + index);
    if (s.current == index)
        s.current = -1;
    else if (s.current > index)
        --s.current;
    // With 5 items and the caret on 4, deleting item 2 moves it to 3 with its item, and deleting
    // item 4 moves it to 3, the new last item. The inner max keeps the upper bound at 0 for an
    // emptied list, since std::clamp needs bounds in order.
    s.caret = std::clamp(s.caret > index ? s.caret - 1 : s.caret, 0, std::max(0, count(s) - 1));
    s.top = std::clamp(s.top, 0, std::max(0, count(s) - 1));
    updateScrollBar(window, s);
    repaint(window, s);
    return count(s);
}

void resetContent(HWND window, ListState& s) {
    s.items.clear();
    s.current = -1;
    s.caret = s.anchor = s.top = 0;
    updateScrollBar(window, s);
    repaint(window, s);
}

// The first item after start (wrapping round, start -1 searches from the top) whose text begins with the
// prefix, or equals the text when exact.
int findItem(const ListState& s, int start, LPCSTR text, bool exact) {
    if (!text || IS_INTRESOURCE(text) || s.items.empty()) return LB_ERR;
    int n = count(s);
    // The start item itself is tried last: with 5 items and start 3 the order is 4, 0, 1, 2, 3. A
    // start outside the list begins at 0.
    int first = valid(s, start) ? start + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const std::string& item = s.items[static_cast<size_t>((first + k) % n)].text;
        if (exact ? compareText(item, text) == 0 : startsWith(item, text)) return (first + k) % n;
    }
    return LB_ERR;
}

// ---- Painting ----

void paint(HWND window, ListState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HGDIOBJ oldFont = SelectObject(dc, fontOrSystem(s.font));
    RECT client;
    GetClientRect(window, &client);
    // The owner may set the text colour in the device context while answering, so the colour is
    // read back only after this call.
    HBRUSH background = controlColors(window, dc, CTLCOLOR_LISTBOX, ownerOf(window, s));
    // The whole client area is filled here, because WM_ERASEBKGND leaves the background alone.
    FillRect(dc, &client, background);
    int height = itemHeight(window, s);
    bool enabled = IsWindowEnabled(window);
    // Without this the text would draw its own background over the highlight and the focus
    // rectangle.
    SetBkMode(dc, TRANSPARENT);
    COLORREF textColor = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    // Runs until a row starts below the client area, so a partly visible last row is drawn too,
    // though visibleRows does not count it.
    for (int i = s.top, y = 0; i < count(s) && y < client.bottom; ++i, y += height) {
        const Item& item = s.items[static_cast<size_t>(i)];
        RECT row;
        SetRect(&row, 0, y, client.right, y + height);
        if (item.selected) fillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        // The focus rectangle goes first, so that the text over it stays whole.
        if (s.focused && i == s.caret) DrawFocusRect(dc, &row);
        SetTextColor(dc, item.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        if (controlStyle(window) & LBS_USETABSTOPS)
            TabbedTextOut(dc, 2, y, item.text.c_str(), static_cast<int>(item.text.size()), 0, nullptr, 2);
        else
            TextOut(dc, 2, y, item.text.c_str(), static_cast<int>(item.text.size()));
    }
    // The font must be out of the device context before EndPaint gives the context back.
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

// ---- Keys ----

bool keyDown(int key) {
    // The high bit of the key state tells that the key is down; the low bit only holds its toggle
    // state.
    return (GetKeyState(key) & 0x8000) != 0;
}

void handleKey(HWND window, ListState& s, WPARAM key) {
    if (s.items.empty()) return;
    int rows = visibleRows(window, s);
    int target;
    switch (key) {
    case VK_UP:
        target = s.caret - 1;
        break;
    case VK_DOWN:
        target = s.caret + 1;
        break;
    case VK_PRIOR:
        // A page moves one row less than fits, which keeps one item in common: with 5 rows, the
        // caret goes from 10 to 6.
        target = s.caret - (rows - 1);
        break;
    case VK_NEXT:
        target = s.caret + (rows - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count(s) - 1;
        break;
    // Space has no target to move to, so it toggles the caret's item and leaves at once; a
    // single-selection list ignores it.
    case VK_SPACE:
        if (multiple(window)) choose(window, s, s.caret, true, false);
        return;
    default:
        return;
    }
    // Without a selection the first arrow key chooses the item with the focus rectangle.
    if (!multiple(window) && s.current < 0 && (key == VK_UP || key == VK_DOWN)) target = s.caret;
    // At either end the caret stays put. In a single-selection list choose then sees no change and
    // sends nothing.
    target = std::clamp(target, 0, count(s) - 1);
    if (multiple(window) && !extended(window)) {
        // A multiple-selection list moves only its focus rectangle; the space bar selects.
        s.caret = target;
        showItem(window, s, target);
        repaint(window, s);
        return;
    }
    choose(window, s, target, false, keyDown(VK_SHIFT));
}

// A typed character moves to the next item that begins with it.
void handleChar(HWND window, ListState& s, char c) {
    // Control characters such as Enter and Backspace are not searched for. The unsigned cast keeps
    // characters above 0x7F from counting as negative and being dropped.
    if (static_cast<unsigned char>(c) < 0x20) return;
    char prefix[2] = {c, '\0'};
    // Searching from the caret makes repeated typing of one letter step through its items and wrap
    // round.
    int found = findItem(s, s.caret, prefix, false);
    if (found >= 0) choose(window, s, found, false, false);
}

// With LBS_WANTKEYBOARDINPUT the parent sees the key first: -2 means it handled it, -1 asks for the
// default, a number moves the caret to that item.
bool parentTakesKey(HWND window, ListState& s, UINT message, WPARAM key) {
    if (!(controlStyle(window) & LBS_WANTKEYBOARDINPUT)) return false;
    HWND parent = ownerOf(window, s);
    if (!parent) return false;
    // The answer is cut to a signed word, so 0xFFFF reads as -1.
    auto answer = static_cast<int16_t>(SendMessage(parent, message, key, MAKELPARAM(window, s.caret)));
    // The parent may have destroyed the list while answering. Reporting the key as taken keeps the
    // caller from going on with it.
    if (!lists().find(window)) return true;
    if (answer == -2) return true;
    if (answer >= 0) {
        choose(window, s, answer, false, false);
        return true;
    }
    return false;
}

// ---- The mouse ----

int itemAt(HWND window, ListState& s, POINT p) {
    // A point above the client area needs its own case, since dividing -5 by 16 gives 0 and would
    // name the top row. With top 10 and rows of 16, y 35 gives item 12. An empty list yields 0,
    // which is no item, so callers check for that first.
    int index = s.top + (p.y >= 0 ? p.y / itemHeight(window, s) : -1);
    return std::clamp(index, 0, std::max(0, count(s) - 1));
}

bool insideClient(HWND window, POINT p) {
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, p);
}

// A drop-down list keeps the mouse captured while it is shown: a press outside it closes it, a release
// inside it takes the item under the mouse.
void mouseDown(HWND window, ListState& s, WPARAM keys, POINT p) {
    if (s.dropMode) {
        // The combo box is told last, and nothing of the list's state is used after it.
        if (!insideClient(window, p)) return comboListDone(s.owner, false);
    } else {
        // The list of a simple combo box leaves the focus with the combo box's edit.
        SetFocus(s.owner ? s.owner : window);
        // Taking the focus sends messages to other windows, whose handlers may destroy this list.
        if (!lists().find(window)) return;
        SetCapture(window);
    }
    s.tracking = true;
    if (s.items.empty()) return;
    choose(window, s, itemAt(window, s, p), (keys & MK_CONTROL) != 0, (keys & MK_SHIFT) != 0);
}

void mouseMove(HWND window, ListState& s, POINT p) {
    // A plain multiple-selection list ignores dragging, as choose would toggle every item the
    // mouse passed.
    if (s.items.empty() || (multiple(window) && !extended(window))) return;
    bool inside = insideClient(window, p);
    // With no button down only a drop-down list follows the mouse, and only while the mouse is
    // inside it.
    if (!s.tracking && !(s.dropMode && inside)) return;
    if (s.tracking) {
        // Dragging above or below the list scrolls it.
        RECT client;
        GetClientRect(window, &client);
        if (p.y < 0 && s.top > 0) setTop(window, s, s.top - 1);
        if (p.y >= client.bottom) setTop(window, s, s.top + 1);
    }
    int index = itemAt(window, s, p);
    // Acts only when the mouse reaches another item, or when a single-selection list has the caret
    // on an item that is not selected. Dragging in an extended list extends from the anchor set by
    // the press.
    if (index != s.caret || (!multiple(window) && index != s.current))
        choose(window, s, index, false, extended(window));
}

void mouseUp(HWND window, ListState& s, POINT p) {
    if (s.dropMode) {
        s.tracking = false;
        // A release outside leaves the drop-down list open.
        if (insideClient(window, p)) comboListDone(s.owner, true);
        return;
    }
    if (!s.tracking) return;
    // Cleared before the capture is released, so that messages arising from the release find no
    // drag in progress.
    s.tracking = false;
    if (GetCapture() == window) ReleaseCapture();
}

void scroll(HWND window, ListState& s, WPARAM code, LPARAM lParam) {
    int rows = visibleRows(window, s);
    switch (code) {
    case SB_LINEUP:
        setTop(window, s, s.top - 1);
        break;
    case SB_LINEDOWN:
        setTop(window, s, s.top + 1);
        break;
    case SB_PAGEUP:
        // At least one row, so that a list showing a single row still moves; with 5 rows a page is
        // 4.
        setTop(window, s, s.top - std::max(1, rows - 1));
        break;
    case SB_PAGEDOWN:
        setTop(window, s, s.top + std::max(1, rows - 1));
        break;
    case SB_TOP:
        setTop(window, s, 0);
        break;
    case SB_BOTTOM:
        // The count is past the last useful top, and setTop brings it down to that.
        setTop(window, s, count(s));
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        setTop(window, s, LOWORD(lParam));
        break;
    default:
        break;
    }
}

// ---- Messages ----

LRESULT getText(const ListState& s, int index, LPARAM lParam) {
    auto* buffer = reinterpret_cast<LPSTR>(lParam);
    if (!valid(s, index) || !buffer) return LB_ERR;
    const std::string& text = s.items[static_cast<size_t>(index)].text;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// Writes the indexes in rising order as 16-bit words and stops when the room is used up: with
// items 1, 4 and 7 selected and room for 2, it writes 1 and 4 and returns 2.
LRESULT selectedItems(const ListState& s, WPARAM room, LPARAM lParam) {
    auto* out = reinterpret_cast<int16_t*>(lParam);
    if (!out) return LB_ERR;
    int n = 0;
    for (int i = 0; i < count(s) && n < room; ++i)
        if (s.items[static_cast<size_t>(i)].selected) out[n++] = static_cast<int16_t>(i);
    return n;
}

LRESULT listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is made here, and WS_VSCROLL is read now because updateScrollBar may later hide
    // the bar and so clear the style.
    if (message == WM_NCCREATE) lists().create(window).scrollBar = (controlStyle(window) & WS_VSCROLL) != 0;
    ListState* s = lists().find(window);
    // Messages that arrive before the state exists or after it is destroyed get the default
    // handling.
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    // Read as a signed word, so that 0xFFFF means -1. For messages whose wParam is no index the
    // value goes unused.
    auto index = static_cast<int16_t>(wParam);
    switch (message) {
    case WM_NCDESTROY:
        // The state is gone after this line, so s must not be used again.
        lists().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_CREATE:
        s->redraw = !(controlStyle(window) & LBS_NOREDRAW);
        updateScrollBar(window, *s);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
        // Clicking a drop-down list leaves the dialog active.
        return s->dropMode ? MA_NOACTIVATE : DefWindowProc(window, message, wParam, lParam);
    case WM_SETFONT:
        s->font = wParam;
        // Another font can change the row height, and with it the number of rows that fit.
        updateScrollBar(window, *s);
        if (lParam) repaint(window, *s);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETREDRAW:
        s->redraw = wParam != 0;
        // Changes made while redrawing was off reached neither the bar nor the screen, so both
        // catch up here.
        if (s->redraw) {
            updateScrollBar(window, *s);
            repaint(window, *s);
        }
        return 0;
    case WM_SIZE:
        // A taller window may leave the old top past the last page, so it is clamped again. The
        // bar is updated separately because setTop does nothing when the top stays the same.
        setTop(window, *s, s->top);
        updateScrollBar(window, *s);
        return 0;
    case WM_ENABLE:
        repaint(window, *s);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case WM_SETFOCUS:
        s->focused = true;
        repaint(window, *s);
        notify(window, *s, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        // A drop-down list keeps tracking, since its capture and closing belong to the combo box's
        // handling.
        if (s->tracking && !s->dropMode) {
            s->tracking = false;
            if (GetCapture() == window) ReleaseCapture();
        }
        repaint(window, *s);
        notify(window, *s, LBN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
        if (!parentTakesKey(window, *s, WM_VKEYTOITEM, wParam)) {
            // The parent has just been sent a message, so the state is looked up afresh instead of
            // reusing s.
            if (ListState* live = lists().find(window)) handleKey(window, *live, wParam);
        }
        return 0;
    case WM_CHAR:
        if (!parentTakesKey(window, *s, WM_CHARTOITEM, wParam)) {
            if (ListState* live = lists().find(window)) handleChar(window, *live, static_cast<char>(wParam));
        }
        return 0;
    case WM_LBUTTONDOWN:
        mouseDown(window, *s, wParam, MAKEPOINT(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        mouseDown(window, *s, wParam, MAKEPOINT(lParam));
        // The press is handled first and may send LBN_SELCHANGE, during which the list can be
        // destroyed; hence the new lookup before LBN_DBLCLK.
        if ((s = lists().find(window)) && (notifies(window) || s->owner)) notify(window, *s, LBN_DBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        mouseMove(window, *s, MAKEPOINT(lParam));
        return 0;
    case WM_LBUTTONUP:
        mouseUp(window, *s, MAKEPOINT(lParam));
        return 0;
    case WM_CANCELMODE:
        if (s->dropMode) {
            comboListDone(s->owner, false);
        } else if (s->tracking) {
            s->tracking = false;
            if (GetCapture() == window) ReleaseCapture();
        }
        return 0;
    case WM_VSCROLL:
        scroll(window, *s, wParam, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        // Division comes first, so only whole steps of 120 count: 120 moves up 3 rows, -240 moves
        // down 6, and 60 moves none.
        setTop(window, *s, s->top - static_cast<int16_t>(wParam) / 120 * 3);
        return 0;
    case LB_ADDSTRING:
        return insertItem(window, *s, -1, reinterpret_cast<LPCSTR>(lParam));
    case LB_INSERTSTRING:
        // An explicit place, -1 the end: sorting applies only to LB_ADDSTRING.
        return insertItem(window, *s, index == -1 ? count(*s) : index, reinterpret_cast<LPCSTR>(lParam));
    case LB_DELETESTRING:
        return deleteItem(window, *s, index);
    case LB_RESETCONTENT:
        resetContent(window, *s);
        return 0;
    case LB_GETCOUNT:
        return count(*s);
    case LB_GETTEXT:
        return getText(*s, index, lParam);
    case LB_GETTEXTLEN:
        return valid(*s, index) ? static_cast<LRESULT>(s->items[static_cast<size_t>(index)].text.size())
                                : LB_ERR;
    case LB_GETITEMDATA:
        return valid(*s, index) ? s->items[static_cast<size_t>(index)].data : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(*s, index)) return LB_ERR;
        s->items[static_cast<size_t>(index)].data = lParam;
        return LB_OKAY;
    case LB_SETCURSEL:
        if (multiple(window)) return LB_ERR;
        selectOnly(window, *s, index);
        showItem(window, *s, index);
        // An index of -1 clears the selection and still returns LB_ERR, so that result does not
        // always mean that nothing was done.
        return valid(*s, index) ? index : LB_ERR;
    case LB_GETCURSEL:
        // With several selections this gives the item with the focus rectangle, whether or not it
        // is selected.
        return multiple(window) ? (s->items.empty() ? LB_ERR : s->caret) : s->current;
    case LB_SETSEL: {
        if (!multiple(window)) return LB_ERR;
        auto item = static_cast<int16_t>(LOWORD(lParam));
        // -1 stands for all items at once.
        if (item == -1)
            selectRange(*s, 0, count(*s) - 1, wParam != 0);
        else if (valid(*s, item))
            s->items[static_cast<size_t>(item)].selected = wParam != 0;
        else
            return LB_ERR;
        repaint(window, *s);
        return LB_OKAY;
    }
    case LB_GETSEL:
        return valid(*s, index) ? (s->items[static_cast<size_t>(index)].selected ? 1 : 0) : LB_ERR;
    case LB_SELITEMRANGE:
        if (!multiple(window)) return LB_ERR;
        selectRange(*s, LOWORD(lParam), HIWORD(lParam), wParam != 0);
        repaint(window, *s);
        return LB_OKAY;
    case LB_GETSELCOUNT: {
        if (!multiple(window)) return LB_ERR;
        return std::count_if(s->items.begin(), s->items.end(), [](const Item& i) { return i.selected; });
    }
    case LB_GETSELITEMS:
        return multiple(window) ? selectedItems(*s, wParam, lParam) : LB_ERR;
    case LB_SELECTSTRING: {
        if (multiple(window)) return LB_ERR;
        // The search starts after the given index and matches the beginning of the text; -1 covers
        // the list from the top.
        int found = findItem(*s, index, reinterpret_cast<LPCSTR>(lParam), false);
        if (found < 0) return LB_ERR;
        selectOnly(window, *s, found);
        showItem(window, *s, found);
        return found;
    }
    case LB_FINDSTRING:
        return findItem(*s, index, reinterpret_cast<LPCSTR>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return findItem(*s, index, reinterpret_cast<LPCSTR>(lParam), true);
    case LB_GETTOPINDEX:
        return s->top;
    case LB_SETTOPINDEX:
        if (!valid(*s, index)) return LB_ERR;
        // The index may be valid and still not become the top: with 10 items and 4 rows, asking
        // for 9 gives 6.
        setTop(window, *s, index);
        return LB_OKAY;
    case LB_SETCARETINDEX:
        if (!valid(*s, index)) return LB_ERR;
        // Moves the focus rectangle only; the selection stays as it is.
        s->caret = index;
        showItem(window, *s, index);
        repaint(window, *s);
        return LB_OKAY;
    case LB_GETCARETINDEX:
        return s->caret;
    case LB_GETITEMHEIGHT:
        return itemHeight(window, *s);
    case LB_SETITEMHEIGHT:
        // Zero is refused because the field uses it to mean the font's height.
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
        s->itemHeight = LOWORD(lParam);
        updateScrollBar(window, *s);
        repaint(window, *s);
        return LB_OKAY;
    case LB_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!valid(*s, index) || !r) return LB_ERR;
        RECT client;
        GetClientRect(window, &client);
        // Items scrolled off the top get a negative position: with top 5 and rows of 16, item 3
        // starts at -32.
        int y = (index - s->top) * itemHeight(window, *s);
        SetRect(r, 0, y, client.right, y + itemHeight(window, *s));
        return LB_OKAY;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

// Has an effect only once the list window exists, as its state is made with the window. From then
// on notifications, key questions and colour requests go to the combo box.
void attachListToCombo(HWND list, HWND combo, bool dropDown) {
    if (ListState* s = lists().find(list)) {
        s->owner = combo;
        s->dropMode = dropDown;
    }
}

void registerListBoxClass() {
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of WM_LBUTTONDBLCLK,
    // and LBN_DBLCLK would never be sent.
    registerControlClass("listbox", listProc, CS_DBLCLKS, IDC_ARROW);
}

} // namespace platform::controls
