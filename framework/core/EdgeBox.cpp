/*
 * Asks for the same size as minimum, preferred and maximum, so that its request leaves no room to
 * shrink or stretch the strip.
 */
#include "framework/core/EdgeBox.h"

EdgeBox::EdgeBox(Placement edge, int16_t thickness, LayoutBox* parent) : LayoutBox(parent) {
    placement = edge;
    // The axis along the edge stays 0, which EdgeStrategy takes as the whole remaining length: a
    // Left strip of 20 asks for 20 by 0 and gets the full free height.
    if (edge == Placement::Left || edge == Placement::Right)
        thicknessX = thickness;
    else if (edge == Placement::Top || edge == Placement::Bottom)
        thicknessY = thickness;
    else
        thicknessX = thicknessY = thickness;
}

void EdgeBox::measure(SizeRequest& request) {
    request.point = position;
    request.minimum = request.preferred = request.maximum = SIZE{thicknessX, thicknessY};
    request.placement = placement;
}
