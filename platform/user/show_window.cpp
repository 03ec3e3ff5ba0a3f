// Showing and hiding windows and their normal, minimised and maximised states: ShowWindow with every show
// command, WM_SHOWWINDOW, WM_GETMINMAXINFO for the maximised rectangle, icon places for minimised windows.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/focus.h"
#include "platform/user/menu_bar.h"
#include "platform/user/message_queue.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// The area a window is maximised in and minimised to: its parent's client area, or the screen.
SIZE areaOf(const Window& w) {
    // A window that is not a child uses the desktop's rectangle even if it has a parent. Only the
    // size of the rectangle is used.
    const Window* p = parentOf(w);
    RECT r = p && isChild(w) ? p->client : desktop().rect;
    return SIZE{static_cast<int16_t>(width(r)), static_cast<int16_t>(height(r))};
}

// The first free icon place of the area.
RECT iconRect(const Window& w) {
    // Tries the slots in order and compares each with the top-left corner of the minimised
    // siblings. Only an exact match counts as taken, so an icon moved off its slot frees it. The
    // window itself is skipped, and it must have a parent.
    SIZE area = areaOf(w);
    const Window* parent = parentOf(w);
    for (int slot = 0;; ++slot) {
        RECT place = iconPlace(area, slot);
        bool taken = false;
        for (HWND sibling : parent->children) {
            const Window* s = findWindow(sibling);
            taken = taken || (s && s != &w && (s->style & WS_MINIMIZE) && s->rect.left == place.left &&
                              s->rect.top == place.top);
        }
        // The bound ends the search: after slot 32767 a place is returned even if it is taken.
        if (!taken || slot > 0x7FFF) return place;
    }
}

// The window must exist on entry. For the maximised state its procedure receives WM_GETMINMAXINFO
// and may change the proposal or even destroy the window, so w is not used after the message and
// the caller has to look the window up again.
RECT rectFor(HWND window, ShowState state) {
    Window* w = findWindow(window);
    if (state == ShowState::Minimized) return iconRect(*w);
    if (state == ShowState::Normal) return w->normal;
    MINMAXINFO info = minMaxInfo(*w);
    SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // A negative size from the program counts as 0. Position -4 with size 808 gives the sides -4
    // and 804.
    return makeRect(info.ptMaxPosition.x, info.ptMaxPosition.y,
                    static_cast<long long>(info.ptMaxPosition.x) + std::max<int>(info.ptMaxSize.x, 0),
                    static_cast<long long>(info.ptMaxPosition.y) + std::max<int>(info.ptMaxSize.y, 0));
}

// Popups owned by a window hide while it is minimised and come back when it is restored.
std::vector<HWND>& hiddenWithOwner() {
    // One list serves all owners: hideOwnedPopups adds to it and showOwnedPopups takes out the
    // entries of one owner. It holds handles, which may outlive their windows.
    static std::vector<HWND> list;
    return list;
}

void hideOwnedPopups(HWND owner) {
    // A copy, because the messages below may change the desktop's list of children.
    std::vector<HWND> tops = desktop().children;
    for (HWND top : tops) {
        Window* w = findWindow(top);
        // Popups that are already hidden are not recorded, so restoring the owner does not show
        // what the program had hidden itself.
        if (!w || w->owner != owner || !(w->style & WS_VISIBLE)) continue;
        SendMessage(top, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
        setWindowPos(top, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        hiddenWithOwner().push_back(top);
    }
}

void showOwnedPopups(HWND owner) {
    std::vector<HWND> hidden;
    // The owner's popups leave the shared list before a message is sent, since a handler could
    // hide or show popups and change the list during the walk. Handles of destroyed windows are
    // dropped on the way, and popups of other owners stay.
    std::erase_if(hiddenWithOwner(), [&](HWND popup) {
        Window* w = findWindow(popup);
        if (!w) return true;
        if (w->owner != owner) return false;
        hidden.push_back(popup);
        return true;
    });
    for (HWND popup : hidden) {
        // Showing an earlier popup may have destroyed this one.
        if (!findWindow(popup)) continue;
        SendMessage(popup, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
        setWindowPos(popup, 0, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// After a window was minimised, the next top-level window in the stacking order is activated.
void activateNextTopLevel(HWND minimized) {
    // If another window is active already, activation stays where it is.
    if (GetActiveWindow() != minimized) return;
    for (HWND top : desktop().children) {
        const Window* w = findWindow(top);
        if (top != minimized && w && (w->style & WS_VISIBLE) && !(w->style & (WS_DISABLED | WS_MINIMIZE))) {
            // Activation may reorder the list being walked, so the function returns straight after
            // it.
            activateWindow(top, ActivationSource::Program);
            return;
        }
    }
}

} // namespace

// Slots fill the bottom row from left to right, then the rows above, with the icon centred in its
// cell. In an area of 640 x 480 with spacing 75 and an icon of 32 x 32 there are 8 columns: slot 0
// is at 21, 426 and slot 8 at 21, 351.
RECT iconPlace(SIZE area, int slot) {
    int spacingX = std::max(GetSystemMetrics(SM_CXICONSPACING), 1);
    int spacingY = std::max(GetSystemMetrics(SM_CYICONSPACING), 1);
    SIZE icon = iconicWindowSize();
    // At least one column, even in an area narrower than the spacing; zero would make the division
    // below fail.
    int columns = std::max(area.cx / spacingX, 1);
    int left = (slot % columns) * spacingX + (spacingX - icon.cx) / 2;
    int top = area.cy - (slot / columns + 1) * spacingY + (spacingY - icon.cy) / 2;
    return makeRect(left, top, left + icon.cx, top + icon.cy);
}

MINMAXINFO minMaxInfo(const Window& w) {
    SIZE area = areaOf(w);
    // The state bits are masked out so that the frame is measured as for a normal window, whatever
    // state it is in now.
    NonClientLayout layout = nonClientLayout(w.style & ~(WS_MINIMIZE | WS_MAXIMIZE), w.exStyle,
                                             menuBarHeight(w.handle), false, 1024, 768);
    MINMAXINFO info{};
    // The frame hangs over the area on every side: an area of 800 x 600 with a frame of 4 gives
    // 808 x 608 at -4, -4.
    info.ptMaxSize =
        POINT{clampCoordinate(area.cx + 2 * layout.frameX), clampCoordinate(area.cy + 2 * layout.frameY)};
    info.ptMaxPosition = POINT{static_cast<int16_t>(-layout.frameX), static_cast<int16_t>(-layout.frameY)};
    info.ptMinTrackSize = POINT{static_cast<int16_t>(GetSystemMetrics(SM_CXMINTRACK)),
                                static_cast<int16_t>(GetSystemMetrics(SM_CYMINTRACK))};
    info.ptMaxTrackSize = info.ptMaxSize;
    return info;
}

void changeShowState(HWND window, ShowState target, UINT flags) {
    Window* w = findWindow(window);
    if (!w) return;
    ShowState current = showStateOf(*w);
    if (isTopLevel(*w) && target == ShowState::Minimized)
        w->restoreMaximized = current == ShowState::Maximized;
    // A top-level window that goes from maximised to minimised comes back maximised when the
    // normal state is asked for.
    if (isTopLevel(*w) && current == ShowState::Minimized && target == ShowState::Normal &&
        w->restoreMaximized)
        target = ShowState::Maximized;
    // Only the stacking order and the caller's flags take effect here; the rectangle and the saved
    // normal place stay as they are.
    if (current == target) {
        setWindowPos(window, HWND_TOP, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    // Saved only when leaving the normal state. Between minimised and maximised, rect is an icon
    // place or the maximised rectangle, and storing it would lose the place to restore to.
    if (current == ShowState::Normal) w->normal = w->rect;
    RECT r = rectFor(window, target);
    // rectFor may have run the window's procedure, so the old pointer can no longer be relied on.
    w = findWindow(window);
    if (!w) return;
    // The style changes before setWindowPos, so code that runs during the move already sees the
    // new state. Clearing both bits first keeps them from being set together.
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (target == ShowState::Minimized) w->style |= WS_MINIMIZE;
    if (target == ShowState::Maximized) w->style |= WS_MAXIMIZE;
    if (target == ShowState::Minimized && w->hostWindow && hostDriver())
        hostDriver()->minimizeWindow(w->hostWindow);
    // Read now, because hiding the popups and moving the window send messages after which w may be
    // gone; from here on the handle is used.
    bool topLevel = isTopLevel(*w);
    if (topLevel && target == ShowState::Minimized) hideOwnedPopups(window);
    setWindowPos(window, HWND_TOP, r.left, r.top, width(r), height(r),
                 flags | SWP_FRAMECHANGED | kStateChange);
    if (topLevel && current == ShowState::Minimized) {
        // The desktop minimised the host window; showing it again brings it back.
        Window* restored = findWindow(window);
        if (restored && restored->hostWindow && (restored->style & WS_VISIBLE) && hostDriver())
            hostDriver()->showWindow(restored->hostWindow, true);
        showOwnedPopups(window);
    }
}

// Minimised wins if both bits are set.
ShowState showStateOf(const Window& w) {
    if (w.style & WS_MINIMIZE) return ShowState::Minimized;
    if (w.style & WS_MAXIMIZE) return ShowState::Maximized;
    return ShowState::Normal;
}

// Walks up until it reaches a window without a parent, whose own WS_VISIBLE is not tested. One
// hidden ancestor is enough for false.
bool isShownOnScreen(const Window& w) {
    for (const Window* x = &w; x && x->parent; x = parentOf(*x))
        if (!(x->style & WS_VISIBLE)) return false;
    return true;
}

} // namespace platform::user

using namespace platform::user;

// The result tells whether the window was visible before, not whether the command worked. A window
// without a parent is refused.
BOOL ShowWindow(HWND window, int command) {
    Window* w = findWindow(window);
    if (!w || !w->parent) return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    // WM_SHOWWINDOW goes out only when visibility really changes, and its handler may destroy the
    // window.
    if (show != wasVisible) {
        SendMessage(window, WM_SHOWWINDOW, show, 0);
        if (!findWindow(window)) return wasVisible;
    }
    constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE;
    constexpr UINT quiet = SWP_NOACTIVATE | SWP_NOZORDER;
    switch (command) {
    case SW_HIDE:
        if (wasVisible) setWindowPos(window, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | keep | quiet);
        break;
    case SW_SHOWMINIMIZED:
        changeShowState(window, ShowState::Minimized, SWP_SHOWWINDOW);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        changeShowState(window, ShowState::Minimized, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        // SW_MINIMIZE hands activation on to the next window, while SW_SHOWMINNOACTIVE leaves it
        // alone.
        if (command == SW_MINIMIZE) activateNextTopLevel(window);
        break;
    case SW_SHOWMAXIMIZED:
        changeShowState(window, ShowState::Maximized, SWP_SHOWWINDOW);
        break;
    // SW_SHOW and SW_SHOWNA keep the show state, so a minimised window appears minimised;
    // SW_SHOWNOACTIVATE goes through changeShowState and restores it.
    case SW_SHOW:
        setWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | keep);
        break;
    case SW_SHOWNA:
        setWindowPos(window, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | keep | quiet);
        break;
    case SW_SHOWNOACTIVATE:
        changeShowState(window, ShowState::Normal, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        break;
    default: // SW_SHOWNORMAL, SW_RESTORE, and commands the original does not know
        changeShowState(window, ShowState::Normal, SWP_SHOWWINDOW);
        break;
    }
    return wasVisible;
}

// A window with WS_VISIBLE set still gives FALSE while one of its ancestors below the desktop is
// hidden.
BOOL IsWindowVisible(HWND window) {
    Window* w = findWindow(window);
    return w && isShownOnScreen(*w);
}

BOOL IsIconic(HWND window) {
    Window* w = findWindow(window);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND window) {
    Window* w = findWindow(window);
    return w && (w->style & WS_MAXIMIZE);
}
