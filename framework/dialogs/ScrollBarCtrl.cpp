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

void ScrollBarCtrl::followScroll(const Event& event) {
    ScrollState* state = verticalScroll;
    if (!state) return;
    switch (event.wParam) {
    case SB_LINEUP:
        state->setPosition(static_cast<int16_t>(state->position - state->line));
        break;
    case SB_LINEDOWN:
        state->setPosition(static_cast<int16_t>(state->position + state->line));
        break;
    case SB_PAGEUP:
        state->setPosition(static_cast<int16_t>(state->position - state->page));
        break;
    case SB_PAGEDOWN:
        state->setPosition(static_cast<int16_t>(state->position + state->page));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        state->setPosition(static_cast<int16_t>(event.lowWord()));
        break;
    case SB_TOP:
        state->setPosition(state->minimum);
        break;
    case SB_BOTTOM:
        state->setPosition(state->maximum);
        break;
    default:
        break;
    }
}
