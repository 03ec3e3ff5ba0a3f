// The face of a 3D check box or radio button: a 12-pixel mark box at the middle of the control's left edge
// (its right edge when the caption is on the left), drawn in the states of a push face. The face covers the
// whole control, so that a click on the caption presses it too. CheckMark and RadioMark draw the marks.
#pragma once

#include <cstdint>

#include "framework/visual/PushFace.h"

class MarkFace : public PushFace {
public:
    static constexpr uint32_t captionLeft = 0x0020;
    static constexpr uint32_t flatMark = 0x0200;
    static constexpr int16_t boxSize = 12;

    // automaticBits: the style bits that, all set, make a click latch the face. unlatching: whether a click
    // on a latched automatic face unlatches it (check boxes) or leaves it latched (radio buttons).
    MarkFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style, uint32_t automaticBits,
             uint16_t unlatching);

    // A mark is latched by its control (BM_SETCHECK) whether or not clicks latch it.
    void drawLatched() override;
    // Released from latched, a face that does not unlatch (a radio button, a box that is not automatic)
    // stays latched.
    void drawNormal() override;
    void drawPressed() override;

    // The style of BM_SETSTYLE: the automatic bits decide again whether clicks latch the face.
    void setButtonStyle(uint32_t newStyle);
    // The mark box from the control's client rectangle, as the next drawing places it.
    void placeBox();

    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    uint32_t automaticBits;
    uint16_t unlatching;

protected:
    // Draws the box and the mark of the current state at the placed box.
    virtual void drawMark(HDC dc) = 0;

private:
    void paint(uint16_t newState);
};
