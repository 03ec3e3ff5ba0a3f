/*
 * Builds a group box from a frame and a caption, and keeps its background and the mouse off the
 * windows below it. The constructor makes the frame, then the caption, links the two and only then
 * creates the window. Erasing first cuts the lower windows out of the clip region and leaves the
 * rest to StaticControl3D.
 */
#include "framework/visual/GroupBox3D.h"

#include "framework/visual/GroupFrame.h"
#include "platform/api/gdi.h"

namespace {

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
    // The frame was made before the caption existed, so it gets the pointer here; without a root
    // there is no frame to link.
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
            // GetWindowRect answers in screen coordinates, but the clip region is cut in this
            // window's client coordinates.
            ScreenToClient(handle, &topLeft);
            ScreenToClient(handle, &bottomRight);
            ExcludeClipRect(dc, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        }
    }
    return StaticControl3D::onEraseBackground(event);
}

// The mouse goes through to the control below the point, or to the dialog where none lies.
LRESULT GroupBox3D::defaultProc(const Event* event) {
    if (event && event->message == WM_NCHITTEST) return HTTRANSPARENT;
    return StaticControl3D::defaultProc(event);
}
