// A rectangle with raised or sunken edges of a given width, optionally with a second bevel inside: the
// frames of the status panes and of the 3D panels. It takes no mouse input.
#pragma once

#include <cstdint>

#include "framework/visual/Shape.h"

class BevelBox : public Shape {
public:
    // style bits
    static constexpr uint32_t outerRaised = 0x0200;
    static constexpr uint32_t innerRaised = 0x4000;
    static constexpr uint32_t blackShadow = 0x0400;

    // The caption is not drawn; it only names the box.
    BevelBox(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* caption, uint16_t mode,
             int16_t bevelWidth, int16_t innerGap, uint16_t drawInnerBevel);

    void drawShape(const RECT* update) override;

    uint32_t style;
    int16_t bevelWidth;
    int16_t innerGap;
    uint16_t drawInnerBevel;
    // Inclusive corners of the bevel being drawn.
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;

private:
    void drawBevel(HDC dc, uint32_t raisedBit) const;
};
