// The mark of a 3D check box: a sunken (or flat) white box with a black X, or a tick, while checked; grey
// inside while pressed, with a white mark when it was checked. A click latches and unlatches it when the
// style's low two bits are both set (an automatic box).
#pragma once

#include <cstdint>

#include "framework/visual/MarkFace.h"

class CheckMark : public MarkFace {
public:
    static constexpr uint32_t automatic = 0x0003;
    static constexpr uint32_t tickMark = 0x0400;

    CheckMark(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style);

protected:
    void drawMark(HDC dc) override;

private:
    void drawSunkenBox(HDC dc) const;
    void drawFlatBox(HDC dc) const;
    void drawCross(HDC dc, COLORREF colour) const;
    void drawTick(HDC dc, COLORREF colour) const;
};
