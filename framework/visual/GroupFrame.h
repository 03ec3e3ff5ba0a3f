// The frame of a 3D group box: an etched or plain rectangle seven pixels below the control's top, with a
// gap in its top edge where the caption stands. The caption belongs to the group box; the frame only
// measures it for the gap.
#pragma once

#include <cstdint>

#include "framework/visual/Shape.h"

class ControlCaption;

class GroupFrame : public Shape {
public:
    static constexpr uint32_t etched = 0x0200;
    static constexpr uint32_t greyShadow = 0x0400;
    static constexpr int16_t frameTop = 7;

    GroupFrame(VisualGroup* owner, LayoutItem* layout, uint32_t style, ControlCaption* caption);

    void drawShape(const RECT* update) override;

    uint32_t style;
    ControlCaption* caption;
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;

private:
    void drawEtched(HDC dc) const;
    void drawPlain(HDC dc) const;
    void drawCaptionGap(HDC dc, int16_t captionWidth) const;
};
