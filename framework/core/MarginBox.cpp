/*
 * Lets a margin strip take its size from its children. Measuring passes on the strategy's combined
 * request, or the stored position and size when there are no children. Placing hands the rectangle
 * to the strategy and records the area it leaves.
 */
#include "framework/core/MarginBox.h"

#include "framework/core/LayoutStrategy.h"
#include "platform/api/user.h"

void MarginBox::measure(SizeRequest& request) {
    request = SizeRequest{};
    request.placement = placement;
    if (children && childCount != 0) {
        if (LayoutStrategy* s = activeStrategy()) s->measure(request, *children, childCount);
        return;
    }
    request.point = position;
    request.minimum = request.preferred = request.maximum = size;
}

void MarginBox::place(const RECT& r, bool noMove) {
    position = POINT{r.left, r.top};
    size = SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
    RECT area = r;
    // A box with its own window lays out its children in that window's coordinates: r of
    // 10,20,110,50 gives an area of 0,0,100,30.
    if (hasWindow) {
        position = POINT{0, 0};
        area = RECT{0, 0, size.cx, size.cy};
    }
    if (children && childCount != 0) {
        if (LayoutStrategy* s = activeStrategy()) s->arrange(area, *children, childCount);
        // The strategy may have shrunk area, so position and size are taken again after it ran.
        position = POINT{area.left, area.top};
        size =
            SIZE{static_cast<int16_t>(area.right - area.left), static_cast<int16_t>(area.bottom - area.top)};
    }
    if (noMove) return;
    if (HWND handle = liveWindow()) {
        RECT moved = r;
        moved.bottom = static_cast<int16_t>(moved.top + size.cy);
        moved.left = static_cast<int16_t>(moved.left + size.cx);
        MoveWindow(handle, moved.left, moved.top, moved.right - moved.left, moved.bottom - moved.top, TRUE);
    }
}
