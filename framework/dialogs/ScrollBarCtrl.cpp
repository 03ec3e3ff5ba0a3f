/*
 * Prepares a scroll bar control and its ScrollState, then keeps that state in step with the scroll
 * messages handed to followScroll.
 */
#include "framework/dialogs/ScrollBarCtrl.h"

#include "framework/core/ScrollState.h"

ScrollBarCtrl::ScrollBarCtrl(Window* parent, LayoutBox* layout, DWORD barStyle, const char* text,
                             uint16_t controlId)
    : CtrlWindow(parent, layout, barStyle, text, controlId) {
    kind = scrollBar;
    className = "scrollbar";
    style |= WS_CHILD | WS_VISIBLE;
    verticalScroll = new ScrollState(this);
    if (verticalScroll) verticalScroll->bar = SB_CTL;
}

// The Event's low word is read as signed, so 0xFFFF reaches the state as -1.
void ScrollBarCtrl::followScroll(const Event& event) {
    if (verticalScroll)
        verticalScroll->follow(event.wParam, static_cast<int16_t>(event.lowWord()),
                               &ScrollState::setPosition);
}
