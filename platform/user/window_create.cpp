// Creating and destroying windows. CreateWindow sends WM_GETMINMAXINFO (sizable and overlapped windows),
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, then WM_SIZE and WM_MOVE, and tells the parents with
// WM_PARENTNOTIFY. DestroyWindow hides the window, destroys its owned windows, sends WM_DESTROY to it and
// then to each descendant (parents first, so that during WM_DESTROY all children still exist), and last
// WM_NCDESTROY to each (children first). Handlers may destroy windows at any of these steps.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/device_contexts.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/menu_objects.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/surfaces.h"
#include "platform/user/timers.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Builds window records and takes them apart again around messages whose handlers may destroy the
// very window being worked on. CreateWindowEx therefore carries the handle across a send and asks
// the table for the record afresh, giving 0 once it is gone. DestroyWindow walks the tree twice,
// through sendDestroy and then freeWindow, and the flags destroying and destroySent in each record
// stop a handler from starting the same work again. A creation refused by WM_NCCREATE or WM_CREATE
// goes down that same path.
bool isDefault(int value) {
    return value == CW_USEDEFAULT || value == 0x8000;
}

// Overlapped windows with default positions cascade down the screen, one caption height apart.
POINT cascadePosition() {
    static int next = 0;
    SIZE screen{desktop().rect.right, desktop().rect.bottom};
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // Offsets wrap within the top quarter of the screen. With a step of 23 and a height of 480 the
    // limit is 120, so windows land at 0, 23, 46, 69, 92, 115 and then 138 % 120 = 18. Taking at
    // least one step keeps a very low screen from giving a zero divisor.
    int limit = std::max(screen.cy / 4, step);
    int offset = (next++ * step) % limit;
    return POINT{static_cast<int16_t>(offset), static_cast<int16_t>(offset)};
}

bool sendsMinMaxInfo(DWORD style) {
    return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD));
}

// Climbs from the window through its ancestors, telling each parent while the window just below it
// is a child without WS_EX_NOPARENTNOTIFY. It ends at the first top-level window at the latest,
// and lParam keeps naming the window that started it.
void notifyParents(HWND window, UINT event) {
    Window* w = findWindow(window);
    if (!w) return;
    LPARAM lParam = MAKELPARAM(window, w->id);
    for (Window* x = w; x && isChild(*x) && !(x->exStyle & WS_EX_NOPARENTNOTIFY);) {
        HWND parent = x->parent;
        SendMessage(parent, WM_PARENTNOTIFY, event, lParam);
        x = findWindow(parent);
    }
}

void sendDestroy(HWND window) {
    Window* w = findWindow(window);
    if (!w || w->destroySent) return;
    // Set before the send, so that WM_DESTROY reaches a window once even if its handler leads back
    // here.
    w->destroySent = true;
    w->destroying = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    w = findWindow(window);
    if (!w) return;
    // A copy, because handlers may change the list while it is walked.
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        sendDestroy(child);
}

void freeWindow(HWND window) {
    Window* w = findWindow(window);
    if (!w) return;
    // A window that a handler made after its parent's children were listed arrives here without
    // passing sendDestroy, so the flag is set for it now.
    w->destroying = true;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        freeWindow(child);
    killWindowTimers(window);
    SendMessage(window, WM_NCDESTROY, 0, 0);
    w = findWindow(window);
    if (!w) return;
    // Whatever a handler made meanwhile goes too.
    children = w->children;
    for (HWND child : children)
        freeWindow(child);
    // Repeated because the WM_NCDESTROY handler may have set new timers.
    killWindowTimers(window);
    releaseWindowDCs(window);
    clearFocusAndActivation(window);
    forgetWindowInput(window);
    purgeMessages(window);
    destroyWindowMenus(*w);
    destroySurface(*w);
    unlinkFromParent(*w);
    for (HWND other : allWindows())
        if (Window* o = findWindow(other); o && o->owner == window) o->owner = 0;
    if (w->windowClass) --w->windowClass->windows;
    removeWindow(window);
}

} // namespace

} // namespace platform::user

using namespace platform::user;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    WindowClass* windowClass = findClass(className, instance);
    if (!windowClass) return 0;
    Window* parentWindow = parent ? findWindow(parent) : nullptr;
    if (parent && !parentWindow) return 0;
    bool child = (style & WS_CHILD) != 0;
    if (child && !parentWindow) return 0;
    Window& root = desktop();
    if (child && parentWindow == &root) {
        // A child of the desktop is a top-level window.
        style &= ~WS_CHILD;
        child = false;
    }

    auto w = std::make_unique<Window>();
    w->windowClass = windowClass;
    w->procedure = windowClass->procedure;
    // The three state bits stay in the local style and are acted on at the end, so handlers of the
    // creation messages find a hidden window in its normal state.
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = exStyle;
    w->instance = instance;
    w->extra.assign(static_cast<size_t>(windowClass->windowExtra), 0);
    if (child) {
        w->id = menu;
    } else {
        w->menu = menu;
        // Ownership goes to the top-level window above the given parent: a dialog opened with a
        // button as its parent is owned by the button's frame.
        if (parentWindow && parentWindow != &root) w->owner = topLevelOf(*parentWindow)->handle;
    }
    if (!child && !(style & WS_POPUP)) {
        SIZE screen{root.rect.right, root.rect.bottom};
        if (isDefault(x)) {
            POINT p = cascadePosition();
            x = p.x;
            y = p.y;
        }
        if (isDefault(width)) {
            width = screen.cx * 3 / 4;
            height = screen.cy * 3 / 4;
        }
    } else {
        if (isDefault(x)) x = y = 0;
        if (isDefault(width)) width = height = 0;
    }
    if (isDefault(y)) y = 0;
    if (isDefault(height)) height = 0;

    Window& parentRef = child ? *parentWindow : root;
    HWND handle = addWindow(std::move(w));
    if (!handle) return 0;
    Window* created = findWindow(handle);
    // Counted only after the table has accepted the window, because freeWindow is what takes the
    // count back.
    ++windowClass->windows;
    // Child windows join their siblings at the bottom, so that walking the children from GW_CHILD goes in
    // the order they were made: the order of a dialog's items, its tab order.
    linkToParent(parentRef, *created, child ? HWND_BOTTOM : HWND_TOP);

    CREATESTRUCT create{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                        windowName, className, exStyle};
    if (sendsMinMaxInfo(style)) {
        MINMAXINFO info{};
        info.ptMinTrackSize = POINT{static_cast<int16_t>(GetSystemMetrics(SM_CXMINTRACK)),
                                    static_cast<int16_t>(GetSystemMetrics(SM_CYMINTRACK))};
        info.ptMaxTrackSize = POINT{INT16_MAX, INT16_MAX};
        info.ptMaxSize = POINT{root.rect.right, root.rect.bottom};
        SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        // Sizable pop-ups and children get the message too, but its limits bind only overlapped
        // windows here.
        if (!child && !(style & WS_POPUP)) {
            // std::clamp needs a lower bound no greater than the upper, and a handler can set them
            // the wrong way round. Minimum 100 with maximum 50 gives the range 100 to 100, so the
            // minimum wins.
            create.cx = std::clamp<int>(create.cx, info.ptMinTrackSize.x,
                                        std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
            create.cy = std::clamp<int>(create.cy, info.ptMinTrackSize.y,
                                        std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
        }
    }
    created = findWindow(handle);
    if (!created) return 0;
    // Taken from create before WM_NCCREATE is sent, so a handler that edits the structure later
    // does not move the window. A negative size becomes 0, and the sums are made in 64 bits so
    // that they cannot overflow.
    created->rect =
        makeRect(create.x, create.y,
                 static_cast<long long>(clampCoordinate(create.x)) + std::clamp(create.cx, 0, 0x7FFF),
                 static_cast<long long>(clampCoordinate(create.y)) + std::clamp(create.cy, 0, 0x7FFF));
    created->client = created->rect;
    created->normal = created->rect;
    // Made before WM_NCCREATE, so that its handler finds the surface in place, but after the
    // rectangle, which sizes it.
    if (isTopLevel(*created)) createSurface(*created);

    if (!SendMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        // Destroyed in full, so a window that refused still gets WM_DESTROY and WM_NCDESTROY.
        DestroyWindow(handle);
        return 0;
    }
    created = findWindow(handle);
    if (!created) return 0;
    RECT client = created->rect;
    SendMessage(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    created = findWindow(handle);
    if (!created) return 0;
    created->client = client;
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return 0;
    }
    created = findWindow(handle);
    if (!created) return 0;
    SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(platform::user::width(created->client)),
                           static_cast<WORD>(platform::user::height(created->client))));
    if ((created = findWindow(handle)))
        SendMessage(
            handle, WM_MOVE, 0,
            MAKELPARAM(static_cast<WORD>(created->client.left), static_cast<WORD>(created->client.top)));
    notifyParents(handle, WM_CREATE);
    if (!findWindow(handle)) return 0;
    // A window made minimised or maximised takes that state first, still hidden unless it is visible.
    if (style & (WS_MINIMIZE | WS_MAXIMIZE))
        changeShowState(handle, (style & WS_MINIMIZE) ? ShowState::Minimized : ShowState::Maximized,
                        SWP_NOACTIVATE);
    if ((style & WS_VISIBLE) && findWindow(handle)) ShowWindow(handle, SW_SHOW);
    // Showing the window runs handlers as well, so its existence is checked once more.
    return findWindow(handle) ? handle : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance,
                          param);
}

BOOL DestroyWindow(HWND window) {
    Window* w = findWindow(window);
    if (!w || !w->parent) return FALSE;
    // A handler that destroys the window again during its own destruction is told it worked, and
    // nothing is done twice.
    if (w->destroying) return TRUE;
    w->destroying = true;
    notifyParents(window, WM_DESTROY);
    if (w->style & WS_VISIBLE)
        setWindowPos(window, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    windowLeaving(window, true);
    for (HWND other : allWindows())
        if (Window* o = findWindow(other); o && o->owner == window && !o->destroying) DestroyWindow(other);
    sendDestroy(window);
    freeWindow(window);
    return TRUE;
}
