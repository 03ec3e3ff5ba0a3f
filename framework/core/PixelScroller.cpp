/*
 * Turns the distance a scroll bar has just moved into a pixel scroll of the pane. The operations
 * compare the bar's position with previousPosition, so the bar must move first. Line and page
 * operations go through stepMove, top, bottom and thumb operations through positionMove, and both
 * finish in scrollBy, which makes the two positions equal again.
 */
#include "framework/core/PixelScroller.h"

#include "framework/core/PaneWindow.h"
#include "framework/core/ScrollState.h"
#include "platform/api/user.h"

PixelScroller::PixelScroller(PaneWindow* pane) : KeyScroller(pane) {
    sizeChanged();
}

int16_t PixelScroller::sizeChanged() {
    // Without a system window the rectangles keep their earlier values.
    if (pane && pane->handle) {
        GetClientRect(pane->handle, &verticalRect);
        horizontalRect = verticalRect;
    }
    return 0;
}

int16_t PixelScroller::stepMove(bool vertical, bool page) {
    ScrollState* bar = vertical ? pane->verticalScroll : pane->horizontalScroll;
    if (!bar) return 0;
    int32_t change = int32_t{bar->position} - bar->previousPosition;
    int16_t barStep = page ? bar->page : bar->line;
    // A move the end of the range cut short goes to the top or bottom operation.
    if (barStep == 0 || (change != barStep && change != -barStep)) {
        // With a page of 10, a page down from 795 that stops at 800 has a change of 5, and vBottom
        // then scrolls 5 times verticalLine. A zero barStep also leaves here, before the division
        // below.
        if (change < 0) return vertical ? vTop() : hTop();
        return vertical ? vBottom() : hBottom();
    }
    int16_t pixels =
        vertical ? (page ? verticalPage : verticalLine) : (page ? horizontalPage : horizontalLine);
    // The quotient is 1 or -1 here, so it just gives the step's pixels their sign.
    return scrollBy(vertical, change / barStep * pixels);
}

int16_t PixelScroller::positionMove(bool vertical) {
    ScrollState* bar = vertical ? pane->verticalScroll : pane->horizontalScroll;
    if (!bar) return 0;
    int32_t change = int32_t{bar->position} - bar->previousPosition;
    return scrollBy(vertical, change * (vertical ? verticalLine : horizontalLine));
}

// The bar's previous position then records where the contents stand, so that a thumb move, which leaves
// it, is measured from there.
int16_t PixelScroller::scrollBy(bool vertical, int32_t pixels) {
    ScrollState* bar = vertical ? pane->verticalScroll : pane->horizontalScroll;
    bar->setPrevious(bar->position);
    // The contents move against the bar: 10 pixels down the range become a dy of -10.
    auto by = static_cast<int16_t>(-pixels);
    if (vertical)
        pane->scrollContents(0, by, &verticalRect);
    else
        pane->scrollContents(by, 0, &horizontalRect);
    return 1;
}

int16_t PixelScroller::vLine() {
    return stepMove(true, false);
}
int16_t PixelScroller::vPage() {
    return stepMove(true, true);
}
int16_t PixelScroller::vTop() {
    return positionMove(true);
}
int16_t PixelScroller::vBottom() {
    return positionMove(true);
}
int16_t PixelScroller::vThumbPosition() {
    return positionMove(true);
}
int16_t PixelScroller::hLine() {
    return stepMove(false, false);
}
int16_t PixelScroller::hPage() {
    return stepMove(false, true);
}
int16_t PixelScroller::hTop() {
    return positionMove(false);
}
int16_t PixelScroller::hBottom() {
    return positionMove(false);
}
int16_t PixelScroller::hThumbPosition() {
    return positionMove(false);
}
