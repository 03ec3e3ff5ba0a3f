// A key scroller that scrolls the pane's pixels with the pane's scrollContents: a line of a bar stands for
// a line step of pixels and a page for a page step, and any other move of the bar for the line step times
// the change of position. The pane repaints what the scroll uncovers.
#pragma once

#include "framework/core/KeyScroller.h"
#include "platform/api/types.h"

class PixelScroller : public KeyScroller {
public:
    explicit PixelScroller(PaneWindow* pane);

    int16_t sizeChanged() override;
    int16_t vLine() override;
    int16_t vPage() override;
    int16_t vTop() override;
    int16_t vBottom() override;
    int16_t vThumbPosition() override;
    int16_t hLine() override;
    int16_t hPage() override;
    int16_t hTop() override;
    int16_t hBottom() override;
    int16_t hThumbPosition() override;

    // The client area taken at construction and on every size change, one for each direction.
    RECT verticalRect{0, 0, 0, 0};
    RECT horizontalRect{0, 0, 0, 0};
    // Pixels a line or a page of the bar moves.
    int16_t verticalLine = 1;
    int16_t verticalPage = 10;
    int16_t horizontalLine = 1;
    int16_t horizontalPage = 10;

private:
    // A line or page move of exactly the bar's step scrolls by the pixels of that step; one cut short by
    // the end of the range goes to the top or bottom operation.
    int16_t stepMove(bool vertical, bool page);
    // Any other move scrolls by the line pixels for each position moved.
    int16_t positionMove(bool vertical);
    int16_t scrollBy(bool vertical, int32_t pixels);
};
