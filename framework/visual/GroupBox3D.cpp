#include "framework/visual/GroupBox3D.h"

#include "framework/visual/GroupFrame.h"
#include "platform/api/gdi.h"

namespace {

bool contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The visible sibling windows after the window, that is below it, in order.
HWND nextVisibleBelow(HWND window) {
    HWND below = GetWindow(window, GW_HWNDNEXT);
    while (below && !IsWindowVisible(below))
        below = GetWindow(below, GW_HWNDNEXT);
    return below;
}

} // namespace

GroupBox3D::GroupBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                       uint16_t controlId)
    : StaticControl3D(parent, layout, style, caption, controlId) {
    if (root) primary = new GroupFrame(root, wholeControl(), style, nullptr);
    holdCaption(ControlCaption::groupBox);
    if (GroupFrame* groupFrame = frame()) groupFrame->caption = this->caption();
    create();
}

GroupFrame* GroupBox3D::frame() const {
    return static_cast<GroupFrame*>(primary);
}

int16_t GroupBox3D::onEraseBackground(const Event* event) {
    if (event && handle) {
        auto dc = static_cast<HDC>(event->wParam);
        for (HWND below = nextVisibleBelow(handle); below; below = nextVisibleBelow(below)) {
            RECT r;
            GetWindowRect(below, &r);
            POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
            ScreenToClient(handle, &topLeft);
            ScreenToClient(handle, &bottomRight);
            ExcludeClipRect(dc, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        }
    }
    return StaticControl3D::onEraseBackground(event);
}

int16_t GroupBox3D::onMouseMove(const Event& event) {
    return passToControlBelow(event);
}
int16_t GroupBox3D::onButtonUp(const Event& event) {
    return passToControlBelow(event);
}
int16_t GroupBox3D::onButtonDown(const Event& event) {
    return passToControlBelow(event);
}

int16_t GroupBox3D::passToControlBelow(const Event& event) const {
    if (!handle) return 0;
    POINT point{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    ClientToScreen(handle, &point);
    for (HWND below = nextVisibleBelow(handle); below; below = nextVisibleBelow(below)) {
        RECT r;
        GetWindowRect(below, &r);
        if (!contains(r, point) || !IsWindowEnabled(below)) continue;
        ScreenToClient(below, &point);
        SendMessage(below, event.message, event.wParam,
                    MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return 1;
    }
    return 0;
}
