// Moving, sizing, stacking, showing and hiding windows: SetWindowPos with WM_WINDOWPOSCHANGING,
// WM_NCCALCSIZE and WM_WINDOWPOSCHANGED (whose default sends WM_MOVE and WM_SIZE), the invalidation of
// what the change uncovers, the host window of a top-level window, and finding windows by position.
#include <algorithm>

#include "platform/user/device_contexts.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/surfaces.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Changes windows' place, size, stacking and visibility, and finds the window at a point.
// SetWindowPos and MoveWindow lead into setWindowPos, which announces the change, works out the
// new window and client rectangles, restacks, flips the visible bit, updates the host, invalidates
// and then reports what happened. The messages on that path run window procedures that may destroy
// the window, so its pointer is looked up again after them. Stacking is the order of a parent's
// child list, front window first, which the point searches rely on when they take the first hit.
bool contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool sameSize(const RECT& a, const RECT& b) {
    return width(a) == width(b) && height(a) == height(b);
}

// Holds a width or height to 0..32767: -5 becomes 0 and 40000 becomes 32767.
int16_t clampSize(int value) {
    return static_cast<int16_t>(std::clamp(value, 0, static_cast<int>(INT16_MAX)));
}

// Owned windows stay above their owner.
void raiseOwnedAbove(Window& owner) {
    Window& root = desktop();
    // The handles are collected first because the second loop erases from and inserts into the
    // list walked here.
    std::vector<HWND> owned;
    for (HWND top : root.children)
        if (Window* w = findWindow(top); w && w->owner == owner.handle) owned.push_back(top);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        Window* w = findWindow(*it);
        auto& list = root.children;
        std::erase(list, *it);
        list.insert(std::find(list.begin(), list.end(), owner.handle), *it);
        // Owned windows may own others: if A owns B and A has just been put before its owner, B is
        // now put before A, giving B, A, owner.
        raiseOwnedAbove(*w);
    }
}

// The client rectangle that WM_NCCALCSIZE gives for a new window rectangle, held inside it.
RECT calculateClient(HWND window, const RECT& newRect, const RECT& oldRect, const RECT& oldClient,
                     WINDOWPOS& position) {
    // The procedure overwrites the first rectangle with its client area. Only that one is read
    // back, and the message's result is ignored.
    NCCALCSIZE_PARAMS params{{newRect, oldRect, oldClient}, &position};
    SendMessage(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    RECT c = params.rgrc[0];
    // Each far edge is clamped against the near edge already clamped, so the client area never
    // gets a negative size. For a window from 10 to 110, an answer of left 120 and right 50 gives
    // 110 and 110, a width of 0.
    c.left = std::clamp(c.left, newRect.left, newRect.right);
    c.right = std::clamp(c.right, c.left, newRect.right);
    c.top = std::clamp(c.top, newRect.top, newRect.bottom);
    c.bottom = std::clamp(c.bottom, c.top, newRect.bottom);
    return c;
}

void invalidateAfterChange(Window& w, const RECT& oldRect, const RECT& oldClient, bool wasVisible, UINT flags,
                           bool zChanged) {
    // The window must already hold its new rectangles and style here; the old ones come in as
    // arguments.
    bool nowVisible = (w.style & WS_VISIBLE) != 0;
    bool moved = oldRect.left != w.rect.left || oldRect.top != w.rect.top;
    bool sized = !sameSize(oldRect, w.rect);
    bool stateChanged = (flags & kStateChange) != 0;
    Window* parent = parentOf(w);
    // A top-level window has a surface of its own; a child's pixels lie on its parents' and stay behind.
    if (isChild(w) && parent && wasVisible && (!nowVisible || moved || sized || zChanged)) {
        Region exposed(oldRect);
        // A child moved from 0..100 to 30..130 uncovers only 0..30 of its parent. After a stacking
        // change the whole old rectangle stays in, because siblings may now cover or uncover parts
        // of it.
        if (nowVisible && !zChanged) exposed.subtract(w.rect);
        invalidateClient(*parent, exposed, true, true);
    }
    if (!nowVisible || (flags & SWP_NOREDRAW)) return;
    // Compares the client area's offset inside the window, not its place on the screen. If the top
    // inset grows from 20 to 40, the pixels already drawn no longer lie where the client area is.
    bool clientShifted = oldClient.left - oldRect.left != w.client.left - w.rect.left ||
                         oldClient.top - oldRect.top != w.client.top - w.rect.top;
    if (!wasVisible || (isChild(w) && (moved || zChanged)) || stateChanged || clientShifted) {
        invalidateWholeWindow(w);
        return;
    }
    if (!sized && !(flags & SWP_FRAMECHANGED)) return;
    w.frameDirty = true;
    UINT classStyle = w.windowClass ? w.windowClass->style : 0;
    bool redrawAll = ((classStyle & CS_HREDRAW) && width(oldClient) != width(w.client)) ||
                     ((classStyle & CS_VREDRAW) && height(oldClient) != height(w.client));
    // In client coordinates, growing from 100x80 to 120x80 leaves just the strip from 100 to 120
    // to paint; shrinking leaves nothing, unless the class asks for a full redraw.
    Region fresh(makeRect(0, 0, width(w.client), height(w.client)));
    if (!redrawAll) fresh.subtract(makeRect(0, 0, width(oldClient), height(oldClient)));
    invalidateClient(w, fresh, true, true);
}

// A minimised window's host window becomes its icon, in its icon place: where the desktop has a window
// manager, that takes the window off the screen to its task bar; without one the icon stays on the
// screen for the user to bring the window back.
void syncHost(Window& w, bool movedOrSized, bool visibilityChanged) {
    host::Driver* host = hostDriver();
    // Comes before the host check, so the surface follows the window's size even when there is no
    // host driver.
    if (w.surface) resizeSurface(w);
    if (!host || !w.hostWindow) return;
    if (movedOrSized) host->setWindowRect(w.hostWindow, w.rect);
    if (visibilityChanged) host->showWindow(w.hostWindow, (w.style & WS_VISIBLE) != 0);
}

HWND childAt(const Window& w, POINT screenPoint) {
    if (w.style & WS_MINIMIZE) return w.handle;
    if (!contains(screenClientRect(w), screenPoint)) return w.handle;
    for (HWND child : w.children) {
        const Window* c = findWindow(child);
        // A hidden or disabled child is passed over, so the point goes to a sibling behind it or
        // to the parent itself.
        if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
        if (contains(screenWindowRect(*c), screenPoint)) return childAt(*c, screenPoint);
    }
    return w.handle;
}

// Where WindowFromPoint finds windows: shown ones (a minimised one as its icon), and among child windows
// only enabled ones.
bool findableAt(const Window& w, POINT screenPoint) {
    if (!(w.style & WS_VISIBLE)) return false;
    if (isChild(w) && (w.style & WS_DISABLED)) return false;
    return contains(screenWindowRect(w), screenPoint);
}

} // namespace

void setWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                  PositionSource source) {
    Window* w = findWindow(window);
    // A window without a parent, such as the desktop, is never moved. The same test after each
    // message also catches a window destroyed meanwhile.
    if (!w || !w->parent) return;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // Showing a visible window or hiding a hidden one is dropped, so the procedure is not told of
    // a change that would not take place.
    if ((flags & SWP_SHOWWINDOW) && wasVisible) flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !wasVisible) flags &= ~SWP_HIDEWINDOW;
    if (insertAfter == window) flags |= SWP_NOZORDER;

    WINDOWPOS position{window, insertAfter, x, y, cx, cy, static_cast<UINT>(flags & ~kStateChange)};
    SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    if (flags & SWP_HIDEWINDOW) windowLeaving(window, false);
    w = findWindow(window);
    if (!w || !w->parent) return;
    // The procedure may edit the other flags, but the layer's own bit was masked out of what it
    // saw and is taken from the caller's flags again.
    flags = (position.flags & ~kStateChange) | (flags & kStateChange);

    RECT oldRect = w->rect;
    RECT oldClient = w->client;
    int left = (flags & SWP_NOMOVE) ? oldRect.left : position.x;
    int top = (flags & SWP_NOMOVE) ? oldRect.top : position.y;
    int newWidth = (flags & SWP_NOSIZE) ? width(oldRect) : clampSize(position.cx);
    int newHeight = (flags & SWP_NOSIZE) ? height(oldRect) : clampSize(position.cy);
    // The far edges are counted from the clamped left and top, and in long long so that the
    // addition cannot overflow.
    RECT newRect = makeRect(left, top, static_cast<long long>(clampCoordinate(left)) + newWidth,
                            static_cast<long long>(clampCoordinate(top)) + newHeight);
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    bool sized = !sameSize(newRect, oldRect);
    // In a plain move the client area travels by the same distance as the window, so the procedure
    // need not be asked for it.
    RECT newClient = offsetRect(oldClient, newRect.left - oldRect.left, newRect.top - oldRect.top);
    if (sized || (flags & (SWP_FRAMECHANGED | kStateChange))) {
        newClient = calculateClient(window, newRect, oldRect, oldClient, position);
        w = findWindow(window);
        if (!w || !w->parent) return;
    }
    // Stored only now, so during WM_NCCALCSIZE the window still has its old rectangles.
    w->rect = newRect;
    w->client = newClient;

    bool zChanged = false;
    if (!(flags & SWP_NOZORDER)) {
        Window* parent = parentOf(*w);
        // A copy of the order is compared afterwards, so asking for the place the window already
        // has does not count as a change, while raising owned windows does.
        std::vector<HWND> before = parent->children;
        linkToParent(*parent, *w, insertAfter);
        if (isTopLevel(*w)) raiseOwnedAbove(*w);
        zChanged = before != parent->children;
    }
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    bool visibilityChanged = (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) != 0;

    if (isTopLevel(*w) && source == PositionSource::Program) syncHost(*w, moved || sized, visibilityChanged);
    // The host already has the new rectangle, so only the surface is brought to size.
    if (isTopLevel(*w) && source == PositionSource::Host && w->surface) resizeSurface(*w);
    invalidateAfterChange(*w, oldRect, oldClient, wasVisible, flags, zChanged);
    refreshDeviceContexts();

    bool stateChanged = (flags & kStateChange) != 0;
    if (moved || sized || zChanged || visibilityChanged || stateChanged || (flags & SWP_FRAMECHANGED)) {
        position.hwnd = window;
        // Reports the rectangle really taken, not the one asked for: a requested width of 40000 is
        // reported as 32767.
        position.x = newRect.left;
        position.y = newRect.top;
        position.cx = width(newRect);
        position.cy = height(newRect);
        // The flags tell what happened to the client area, which a changed frame moves or sizes too.
        position.flags = flags & ~(kStateChange | SWP_NOSIZE | SWP_NOMOVE);
        if (!stateChanged && sameSize(oldClient, newClient)) position.flags |= SWP_NOSIZE;
        if (oldClient.left == newClient.left && oldClient.top == newClient.top) position.flags |= SWP_NOMOVE;
        SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    }
    w = findWindow(window);
    // Activation comes last, when the change is complete and reported, and is skipped for a window
    // that is hidden or gone.
    if (!w || !(w->style & WS_VISIBLE) || (flags & SWP_NOACTIVATE)) return;
    if (isTopLevel(*w)) {
        activateWindow(window, ActivationSource::Program);
    } else {
        SendMessage(window, WM_CHILDACTIVATE, 0, 0);
    }
}

HWND windowBeneath(HWND window, POINT screenPoint) {
    Window* w = findWindow(window);
    if (!w) return 0;
    Window* parent = isChild(*w) ? parentOf(*w) : &desktop();
    if (!parent) return 0;
    const std::vector<HWND>& siblings = parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), window);
    // Starts just behind the window, so neither it nor anything in front of it can be found. If it
    // is not in the list the loop does not run.
    if (it != siblings.end()) ++it;
    for (; it != siblings.end(); ++it)
        if (const Window* below = findWindow(*it); below && findableAt(*below, screenPoint))
            return childAt(*below, screenPoint);
    return isChild(*w) ? w->parent : 0;
}

} // namespace platform::user

using namespace platform::user;

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    if (!findWindow(window) || window == GetDesktopWindow()) return FALSE;
    // Masks the layer's own bit, so a program cannot pass a change of show state through this
    // call.
    setWindowPos(window, insertAfter, x, y, width, height, flags & ~kStateChange);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(window, 0, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

HWND WindowFromPoint(POINT point) {
    for (HWND top : desktop().children)
        if (const Window* w = findWindow(top); w && findableAt(*w, point)) return childAt(*w, point);
    return 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = findWindow(parent);
    if (!p) return 0;
    POINT screen = point;
    ClientToScreen(parent, &screen);
    // Looks at direct children only and, unlike WindowFromPoint, also returns hidden and disabled
    // ones.
    for (HWND child : p->children)
        if (const Window* c = findWindow(child); c && contains(screenWindowRect(*c), screen)) return child;
    // A point on the parent's frame, outside its client area, gives 0.
    return contains(screenClientRect(*p), screen) ? parent : 0;
}
