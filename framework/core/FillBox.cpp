/*
 * Moves the window itself to cover the parent's client area, and does nothing while the window
 * does not exist.
 */
#include "framework/core/FillBox.h"

#include "framework/core/Window.h"
#include "platform/api/user.h"

void FillBox::parentResized(SIZE parentSize, Window* w) {
    if (w && IsWindow(w->handle)) MoveWindow(w->handle, 0, 0, parentSize.cx, parentSize.cy, TRUE);
}

void FillBox::measure(SizeRequest& request) {
    request = SizeRequest{};
    request.placement = Placement::Centre;
}
