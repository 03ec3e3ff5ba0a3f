/*
 * Draws a push face as a mark box and decides what a click leaves behind. The mouse handling in
 * PushFace calls the three draw methods; each picks the next state and gives it to paint, which
 * records it, places the box afresh and calls the subclass's drawMark.
 */
#include "framework/visual/MarkFace.h"

#include "framework/core/DisplayContext.h"
#include "framework/visual/clientSizeOfHost.h"

MarkFace::MarkFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style,
                   uint32_t automaticBits, uint16_t unlatching)
    : PushFace(owner, layout, id, style), automaticBits(automaticBits), unlatching(unlatching) {
    // Replaces the toggle that PushFace took from bit 0x0200, which is flatMark here.
    setButtonStyle(style);
}

void MarkFace::setButtonStyle(uint32_t newStyle) {
    style = newStyle;
    toggle = (style & automaticBits) == automaticBits ? 1 : 0;
}

void MarkFace::placeBox() {
    SIZE client = clientSizeOfHost(*this);
    // A client height of 21 gives top 10 - 6 = 4 and bottom 16.
    top = static_cast<int16_t>(client.cy / 2 - boxSize / 2);
    bottom = static_cast<int16_t>(top + boxSize);
    if (style & captionLeft) {
        left = static_cast<int16_t>(client.cx - 14);
        right = static_cast<int16_t>(client.cx - 1);
    } else {
        left = 0;
        right = boxSize;
    }
}

void MarkFace::drawLatched() {
    paint(latched);
}

void MarkFace::drawNormal() {
    bool staysLatched = state == pressedFromLatched && !(toggle && unlatching);
    paint(staysLatched ? latched : normal);
}

void MarkFace::drawPressed() {
    paint(state == latched || state == pressedFromLatched ? pressedFromLatched : pressedFromNormal);
}

void MarkFace::paint(uint16_t newState) {
    if (state == hiddenState) return;
    // Recorded even without a display context, since PushFace reads it to follow the press.
    state = newState;
    DisplayContext* dc = displayContext();
    if (!dc) return;
    dc->begin();
    placeBox();
    drawMark(dc->hdc);
    dc->end();
}
