/*
 * Unpacks a host window's mouse and character messages and passes them to the matching handler of
 * the root group, whose result goes back to the caller.
 */
#include "framework/visual/RootInput.h"

#include "framework/core/DisplayContext.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

namespace {

// The words hold signed coordinates: with the mouse captured, a point left of the window can
// arrive as 0xFFFB, which must become -5 and not 65531.
POINT eventPoint(const Event& event) {
    return POINT{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
}

POINT scrolled(POINT point, const DisplayContext* dc) {
    if (!dc) return point;
    return POINT{static_cast<int16_t>(point.x + dc->windowOrigin.x),
                 static_cast<int16_t>(point.y + dc->windowOrigin.y)};
}

} // namespace

int16_t forwardToRoot(VisualGroup* root, DisplayContext* dc, const Event& event) {
    // This test comes before the switch, so it holds back characters and the change of focus too.
    if (!root || !(root->mouseFlags & VisualObject::takesMouse)) return 0;
    switch (event.message) {
    case WM_MOUSEMOVE:
        return root->onMouseMove(scrolled(eventPoint(event), dc));
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (IsWindow(event.window)) SetFocus(event.window);
        return root->onButtonDown(scrolled(eventPoint(event), dc));
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return root->onButtonUp(eventPoint(event));
    case WM_CHAR:
        return root->onChar(event.wParam);
    default:
        return 0;
    }
}
