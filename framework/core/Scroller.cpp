/*
 * Routes a scroll message to one overridable operation, chosen by bar and action. By default the
 * line, page, top and bottom operations all end in their bar's thumb-position operation, so a
 * subclass that overrides vThumbPosition or hThumbPosition alone sees every jump of that bar;
 * thumb tracking stays separate.
 */
#include "framework/core/Scroller.h"

#include "framework/core/PaneWindow.h"
#include "framework/core/ScrollState.h"
#include "platform/api/user.h"

int16_t Scroller::sizeChanged() {
    return 0;
}

int16_t Scroller::handleScroll(const Event& event) {
    // Runs ahead of the message and movement checks, so an override is called even when the thumb
    // then proves not to have moved.
    if (event.wParam != SB_ENDSCROLL) beforeScroll();
    bool vertical = event.message == WM_VSCROLL;
    if (!vertical && event.message != WM_HSCROLL) return 0;
    ScrollState* bar = vertical ? pane->verticalScroll : pane->horizontalScroll;
    // With position and previousPosition both at 800, a further line down ends here. A pane
    // without a state for this bar skips the test.
    if (bar && bar->position == bar->previousPosition) return 1; // nothing moved
    if (!pane->scroller) return 0;
    switch (event.wParam) {
    case SB_LINEUP:
    case SB_LINEDOWN:
        return vertical ? vLine() : hLine();
    case SB_PAGEUP:
    case SB_PAGEDOWN:
        return vertical ? vPage() : hPage();
    case SB_THUMBPOSITION:
        return vertical ? vThumbPosition() : hThumbPosition();
    case SB_THUMBTRACK:
        return vertical ? vThumbTrack() : hThumbTrack();
    case SB_TOP:
        return vertical ? vTop() : hTop();
    case SB_BOTTOM:
        return vertical ? vBottom() : hBottom();
    default:
        return 1;
    }
}

int16_t Scroller::vLine() {
    return vThumbPosition();
}
int16_t Scroller::vPage() {
    return vThumbPosition();
}
int16_t Scroller::vTop() {
    return vThumbPosition();
}
int16_t Scroller::vBottom() {
    return vThumbPosition();
}
int16_t Scroller::vThumbPosition() {
    return 0;
}
int16_t Scroller::vThumbTrack() {
    return 0;
}
int16_t Scroller::hLine() {
    return hThumbPosition();
}
int16_t Scroller::hPage() {
    return hThumbPosition();
}
int16_t Scroller::hTop() {
    return hThumbPosition();
}
int16_t Scroller::hBottom() {
    return hThumbPosition();
}
int16_t Scroller::hThumbPosition() {
    return 0;
}
int16_t Scroller::hThumbTrack() {
    return 0;
}
int16_t Scroller::beforeScroll() {
    return 0;
}
