// The window tree: parents, owners, children in z-order, coordinates and their mapping, and the calls
// that walk the tree or read and write a window's words, longs and text.
#include <algorithm>
#include <cstring>

#include "platform/user/device_contexts.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

// The desktop has parent 0, so it does not count as top-level itself.
bool isTopLevel(const Window& w) {
    return w.parent != 0 && w.parent == desktop().handle;
}

// Null when the parent's handle names no live window, so the climbing loops below test each step.
Window* parentOf(const Window& w) {
    return findWindow(w.parent);
}

Window* topLevelOf(Window& w) {
    Window* x = &w;
    while (x && x->parent && !isTopLevel(*x))
        x = parentOf(*x);
    // The climb may also end at the desktop, whose parent is 0, or at null when a link is broken;
    // both give null here.
    return x && x->parent ? x : nullptr;
}

// Climbs from handle through the parent links, so the cost is the depth of the window, not the
// size of the subtree. Owners are not followed, and a handle that names no window gives false even
// when it equals ancestor.
bool isSelfOrDescendant(HWND ancestor, HWND handle) {
    for (Window* x = findWindow(handle); x; x = parentOf(*x))
        if (x->handle == ancestor) return true;
    return false;
}

// Only the parent's list changes: w.parent keeps its value until linkToParent sets another.
void unlinkFromParent(Window& w) {
    if (Window* p = parentOf(w)) std::erase(p->children, w.handle);
}

// Erasing first makes linking under the same parent a move in z-order instead of a second entry.
// Another parent's list is not touched, so a window changing parents has to go through
// unlinkFromParent before child.parent is overwritten here.
void linkToParent(Window& parent, Window& child, HWND insertAfter) {
    std::erase(parent.children, child.handle);
    child.parent = parent.handle;
    auto& list = parent.children;
    if (insertAfter == HWND_BOTTOM) {
        list.push_back(child.handle);
        return;
    }
    // Searched after the erase, which would have invalidated the iterator. A sibling that is not
    // in the list, or the child itself, is not found and puts the child on top.
    auto after = std::find(list.begin(), list.end(), insertAfter);
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST ||
        after == list.end()) {
        list.insert(list.begin(), child.handle);
        return;
    }
    // With children A, B, C, moving C behind A leaves A, B after the erase and then gives A, C, B.
    list.insert(after + 1, child.handle);
}

// Each client rectangle is in its parent's client coordinates, so the offsets are summed up to the
// desktop, which adds nothing. A client area at 10 inside a top-level client area at 104 starts at
// 114. The sum is 64 bits wide so that it is clamped rather than overflowing on the way.
POINT clientOriginOnScreen(const Window& w) {
    long long x = w.client.left;
    long long y = w.client.top;
    for (Window* p = parentOf(w); p && p->parent; p = parentOf(*p)) {
        x += p->client.left;
        y += p->client.top;
    }
    return POINT{clampCoordinate(x), clampCoordinate(y)};
}

namespace {

// Where the parent's client area starts on the screen; the desktop's is the screen's origin.
POINT parentOriginOnScreen(const Window& w) {
    Window* p = parentOf(w);
    return p && p->parent ? clientOriginOnScreen(*p) : POINT{0, 0};
}

} // namespace

// The rectangle is in the parent's client coordinates, so the parent's origin is added, not the
// window's own.
RECT screenWindowRect(const Window& w) {
    POINT o = parentOriginOnScreen(w);
    return offsetRect(w.rect, o.x, o.y);
}

RECT screenClientRect(const Window& w) {
    POINT o = parentOriginOnScreen(w);
    return offsetRect(w.client, o.x, o.y);
}

namespace {

// A top-level window's rect is relative to the desktop and therefore already in screen
// coordinates. The surface starts at the window's corner, frame included, not at its client area.
POINT surfaceOriginOnScreen(Window& w) {
    Window* top = topLevelOf(w);
    return top ? POINT{top->rect.left, top->rect.top} : POINT{0, 0};
}

} // namespace

// For a top-level window the result starts at 0, 0. The const_cast only satisfies topLevelOf,
// which changes nothing.
RECT surfaceWindowRect(const Window& w) {
    POINT o = surfaceOriginOnScreen(const_cast<Window&>(w));
    return offsetRect(screenWindowRect(w), -o.x, -o.y);
}

RECT surfaceClientRect(const Window& w) {
    POINT o = surfaceOriginOnScreen(const_cast<Window&>(w));
    return offsetRect(screenClientRect(w), -o.x, -o.y);
}

} // namespace platform::user

using namespace platform::user;

namespace {

// Visits each child before its own descendants. The one go flag is shared by all levels, so a
// callback that returns 0 ends the whole walk.
void enumerateDescendants(HWND parent, WNDENUMPROC callback, LPARAM data, bool& go) {
    Window* p = findWindow(parent);
    if (!p) return;
    // A copy, because the callback may create, destroy or reorder windows and so change the list
    // being walked; children destroyed meanwhile are skipped below.
    std::vector<HWND> children = p->children;
    for (HWND child : children) {
        if (!go) return;
        if (!findWindow(child)) continue;
        go = callback(child, data) != 0;
        if (go) enumerateDescendants(child, callback, data, go);
    }
}

} // namespace

BOOL IsWindow(HWND window) {
    return findWindow(window) != nullptr;
}

// Descendants at any depth count, not just direct children.
BOOL IsChild(HWND parent, HWND window) {
    return window != parent && findWindow(parent) && isSelfOrDescendant(parent, window);
}

// A window that is neither a child nor a pop-up gets 0 even when it has an owner.
HWND GetParent(HWND window) {
    Window* w = findWindow(window);
    if (!w) return 0;
    if (isChild(*w)) return w->parent;
    return (w->style & WS_POPUP) ? w->owner : 0;
}

HWND GetWindow(HWND window, UINT relation) {
    Window* w = findWindow(window);
    if (!w) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return isChild(*w) ? 0 : w->owner;
    // The remaining relations are read from the parent's list, which holds the top window first:
    // next is the one below, previous the one above. For a top-level window that is the desktop's
    // list; the desktop itself gets 0.
    Window* p = parentOf(*w);
    if (!p) return 0;
    const auto& siblings = p->children;
    auto it = std::find(siblings.begin(), siblings.end(), window);
    if (it == siblings.end()) return 0;
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 == siblings.end() ? 0 : *(it + 1);
    case GW_HWNDPREV:
        return it == siblings.begin() ? 0 : *(it - 1);
    default:
        return 0;
    }
}

// TRUE also when the callback stopped the walk early; FALSE means only that the callback or the
// parent is missing.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) {
    if (!callback || !findWindow(parent)) return FALSE;
    bool go = true;
    enumerateDescendants(parent, callback, data, go);
    return TRUE;
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    WindowClass* wanted = className ? findClass(className, 0) : nullptr;
    // An unknown class must stop here, since a null wanted means any class in the loop below.
    if (className && !wanted) return 0;
    for (HWND top : desktop().children) {
        Window* w = findWindow(top);
        if (!w || (wanted && w->windowClass != wanted)) continue;
        // The topmost match wins. A null name matches any title, while an empty one matches only a
        // window without text.
        if (!windowName || w->text == windowName) return top;
    }
    return 0;
}

LONG_PTR GetWindowLong(HWND window, int offset) {
    Window* w = findWindow(window);
    if (!w) return 0;
    switch (offset) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->procedure);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    default:
        break;
    }
    // Stays 0 when the value does not lie wholly inside the extra bytes, so a bad offset reads as
    // 0.
    LONG value = 0;
    readExtra(w->extra, offset, value);
    return value;
}

LONG_PTR SetWindowLong(HWND window, int offset, LONG_PTR value) {
    Window* w = findWindow(window);
    if (!w) return 0;
    // Read before anything is stored, through the same offsets that the switch below writes.
    LONG_PTR previous = GetWindowLong(window, offset);
    switch (offset) {
    case GWL_WNDPROC:
        // A null procedure would leave the window unable to take any message.
        if (value) w->procedure = reinterpret_cast<WNDPROC>(value);
        return value ? previous : 0;
    case GWL_STYLE: {
        // The bits change and the frame follows at the next SetWindowPos with SWP_FRAMECHANGED, as on the
        // original. A window made visible or invisible this way is painted, or uncovers its place, so that
        // the screen shows what WS_VISIBLE says.
        DWORD old = w->style;
        w->style = static_cast<DWORD>(value);
        if ((old ^ w->style) & WS_VISIBLE) {
            bool visible = (w->style & WS_VISIBLE) != 0;
            // Only a window with a host window of its own is shown or hidden by the host; a child
            // is handled by the invalidation below.
            if (w->hostWindow && hostDriver()) hostDriver()->showWindow(w->hostWindow, visible);
            if (visible) {
                invalidateWholeWindow(*w);
            } else if (Window* parent = parentOf(*w); parent && isChild(*w)) {
                // w->rect is already in the parent's client coordinates.
                invalidateExposed(*parent, w->rect);
            }
        }
        // Runs for every change of style, not just of WS_VISIBLE.
        refreshDeviceContexts();
        return previous;
    }
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        return previous;
    default:
        break;
    }
    // A 0 can mean either a failed write or a previous value of 0.
    return writeExtra(w->extra, offset, static_cast<LONG>(value)) ? previous : 0;
}

WORD GetWindowWord(HWND window, int offset) {
    Window* w = findWindow(window);
    if (!w) return 0;
    switch (offset) {
    case GWW_ID:
        // The same offset names the id of a child and the menu of any other window.
        return isChild(*w) ? w->id : w->menu;
    case GWW_HINSTANCE:
        return w->instance;
    case GWW_HWNDPARENT:
        return isChild(*w) ? w->parent : w->owner;
    default:
        break;
    }
    WORD value = 0;
    readExtra(w->extra, offset, value);
    return value;
}

WORD SetWindowWord(HWND window, int offset, WORD value) {
    Window* w = findWindow(window);
    if (!w) return 0;
    WORD previous = GetWindowWord(window, offset);
    switch (offset) {
    case GWW_ID:
        if (isChild(*w)) w->id = value;
        // For a window that is not a child nothing is stored and 0 is returned, although
        // GetWindowWord gives its menu here.
        return isChild(*w) ? previous : 0;
    case GWW_HINSTANCE:
        w->instance = value;
        return previous;
    case GWW_HWNDPARENT:
        // Only a top-level window's owner can be changed this way, and never to one of its own.
        if (isChild(*w) || (value && (!findWindow(value) || isSelfOrDescendant(window, value)))) return 0;
        // A value of 0 passes the test above and leaves the window without an owner.
        w->owner = value;
        return previous;
    default:
        break;
    }
    return writeExtra(w->extra, offset, value) ? previous : 0;
}

// Sent as a message, so the window's procedure decides what its text is; a null text becomes an
// empty one.
void SetWindowText(HWND window, LPCSTR text) {
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int GetWindowText(HWND window, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Leaves a valid empty string if the window's procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) {
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

void ClientToScreen(HWND window, LPPOINT point) {
    Window* w = findWindow(window);
    if (!w || !point) return;
    // The desktop's client coordinates are the screen's, so its points are not shifted.
    POINT o = w->parent ? clientOriginOnScreen(*w) : POINT{0, 0};
    point->x = clampCoordinate(static_cast<long long>(point->x) + o.x);
    point->y = clampCoordinate(static_cast<long long>(point->y) + o.y);
}

void ScreenToClient(HWND window, LPPOINT point) {
    Window* w = findWindow(window);
    if (!w || !point) return;
    POINT o = w->parent ? clientOriginOnScreen(*w) : POINT{0, 0};
    point->x = clampCoordinate(static_cast<long long>(point->x) - o.x);
    point->y = clampCoordinate(static_cast<long long>(point->y) - o.y);
}

// A handle of 0 stands for the screen. If either window is missing, no point is changed.
void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    if (!points) return;
    Window* a = from ? findWindow(from) : &desktop();
    Window* b = to ? findWindow(to) : &desktop();
    if (!a || !b) return;
    POINT oa = a->parent ? clientOriginOnScreen(*a) : POINT{0, 0};
    POINT ob = b->parent ? clientOriginOnScreen(*b) : POINT{0, 0};
    for (UINT i = 0; i < count; ++i) {
        // Both shifts are made in 64 bits and clamped once, so a large intermediate value loses
        // nothing. From an origin at 100 to one at 30, an x of 5 becomes 75.
        points[i].x = clampCoordinate(static_cast<long long>(points[i].x) + oa.x - ob.x);
        points[i].y = clampCoordinate(static_cast<long long>(points[i].y) + oa.y - ob.y);
    }
}

void GetWindowRect(HWND window, LPRECT rect) {
    if (!rect) return;
    Window* w = findWindow(window);
    *rect = w ? screenWindowRect(*w) : RECT{0, 0, 0, 0};
}

// Given in the window's own client coordinates, so the corner is 0, 0 and right and bottom are the
// size.
void GetClientRect(HWND window, LPRECT rect) {
    if (!rect) return;
    Window* w = findWindow(window);
    *rect = w ? RECT{0, 0, static_cast<int16_t>(width(w->client)), static_cast<int16_t>(height(w->client))}
              : RECT{0, 0, 0, 0};
}
