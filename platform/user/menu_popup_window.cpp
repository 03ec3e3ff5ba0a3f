// The windows of open pop-up menus: top-level pop-up windows of the system class "#32768" that never
// take the activation, each showing one menu and drawn from its items (the highlighted one marked by
// MF_HILITE). A menu that changes while it is shown is laid out and drawn again.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_objects.h"
#include "platform/user/menu_popup_window.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

constexpr const char* kPopupClass = "#32768";

// The layout is kept with the window so that painting and hit testing use the same rectangles.
struct OpenPopup {
    HWND window = 0;
    HMENU menu = 0;
    PopupLayout layout;
};

std::vector<OpenPopup>& openPopups() {
    static std::vector<OpenPopup> list;
    return list;
}

// The pointer goes into the list, so it is good only until a pop-up is opened or closed.
OpenPopup* findPopup(HWND window) {
    auto& list = openPopups();
    auto it = std::find_if(list.begin(), list.end(), [&](const OpenPopup& p) { return p.window == window; });
    return it == list.end() ? nullptr : &*it;
}

void paintPopup(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    OpenPopup* popup = findPopup(window);
    // BeginPaint and EndPaint run even when no menu is found; otherwise the window would stay
    // invalid and WM_PAINT would keep coming.
    Menu* menu = popup ? findMenu(popup->menu) : nullptr;
    if (menu) {
        drawPopupFrame(dc, popup->layout);
        // Stops at the shorter list, because items may have changed before menuChanged has made
        // the new layout.
        for (size_t i = 0; i < menu->items.size() && i < popup->layout.items.size(); ++i)
            drawPopupItem(dc, menu->items[i], popup->layout.items[i], popup->layout);
    }
    EndPaint(window, &paint);
}

LRESULT popupProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paintPopup(window);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased, since drawPopupFrame fills the whole window anyway.
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

void registerPopupClass() {
    WNDCLASS existing;
    if (GetClassInfo(0, kPopupClass, &existing)) return;
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = popupProcedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
}

int screenWidth() {
    return desktop().rect.right;
}
int screenHeight() {
    return desktop().rect.bottom;
}

} // namespace

HWND openPopupWindow(HWND owner, HMENU menu, POINT at, int avoidLeft, int avoidTop) {
    Menu* m = findMenu(menu);
    if (!m) return 0;
    registerPopupClass();
    PopupLayout layout = layOutPopup(*m);
    int x = at.x, y = at.y;
    // When there is no room, the pop-up goes to the other side: 200 wide at x 500 on a 640 screen
    // with avoidLeft 480 lands at 280.
    if (x + layout.size.cx > screenWidth()) x = avoidLeft - layout.size.cx;
    if (y + layout.size.cy > screenHeight()) y = avoidTop - layout.size.cy;
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow; a
    // pop-up larger than the screen starts at 0.
    x = std::clamp(x, 0, std::max(screenWidth() - layout.size.cx, 0));
    y = std::clamp(y, 0, std::max(screenHeight() - layout.size.cy, 0));
    HWND window = 0;
    {
        // Menus keep opening in a program that has used up its windows.
        ReservedWindows reserved;
        window = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, nullptr, WS_POPUP, x, y, layout.size.cx,
                                layout.size.cy, owner, 0, 0, nullptr);
    }
    if (!window) return 0;
    // Must come before the window is shown, because UpdateWindow paints at once and paintPopup
    // looks the layout up in this list.
    openPopups().push_back(OpenPopup{window, menu, std::move(layout)});
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(window);
    return window;
}

void closePopupWindow(HWND popup) {
    // Forgotten first, so messages sent during the destruction find no pop-up. The menu itself
    // stays alive.
    std::erase_if(openPopups(), [&](const OpenPopup& p) { return p.window == popup; });
    DestroyWindow(popup);
}

RECT popupItemScreenRect(HWND popup, int position) {
    OpenPopup* p = findPopup(popup);
    Window* w = findWindow(popup);
    if (!p || !w || position < 0 || static_cast<size_t>(position) >= p->layout.items.size()) return RECT{};
    return offsetRect(p->layout.items[static_cast<size_t>(position)], w->rect.left, w->rect.top);
}

// Gives the item's position, -1 for a point inside the window but on no item, such as the border,
// and -2 for a point outside or an unknown window.
int popupItemAt(HWND popup, POINT screenPoint) {
    OpenPopup* p = findPopup(popup);
    Window* w = findWindow(popup);
    if (!p || !w || !PtInRect(&w->rect, screenPoint)) return -2;
    POINT inside{static_cast<int16_t>(screenPoint.x - w->rect.left),
                 static_cast<int16_t>(screenPoint.y - w->rect.top)};
    for (size_t i = 0; i < p->layout.items.size(); ++i)
        if (PtInRect(&p->layout.items[i], inside)) return static_cast<int>(i);
    return -1;
}

void menuChanged(HMENU menu) {
    // One count for all menus, so that a menu made later under a freed handle never matches an old layout.
    static unsigned revisions = 0;
    if (Menu* m = findMenu(menu)) m->revision = ++revisions;
    // The same menu may be open in more than one window, so the loop does not stop at the first
    // match.
    for (OpenPopup& p : openPopups()) {
        if (p.menu != menu) continue;
        Menu* m = findMenu(menu);
        if (!m) continue;
        p.layout = layOutPopup(*m);
        SetWindowPos(p.window, 0, 0, 0, p.layout.size.cx, p.layout.size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A new check mark can leave the size as it was, and then resizing alone would not repaint
        // the window.
        InvalidateRect(p.window, nullptr, FALSE);
    }
}

} // namespace platform::user
