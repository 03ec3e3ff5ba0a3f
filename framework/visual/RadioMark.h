// The mark of a 3D radio button: a sunken white circle (a diamond with the flat style) with a black dot
// while checked; grey inside while pressed, with a white dot when it was checked. A click checks it when
// the style's bits 0x0009 are both set (an automatic button); a click never unchecks it.
#pragma once

#include <cstdint>

#include "framework/visual/MarkFace.h"

class RadioMark : public MarkFace {
public:
    static constexpr uint32_t automatic = 0x0009;

    RadioMark(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style);

protected:
    void drawMark(HDC dc) override;

private:
    void drawCircle(HDC dc, int cx, int cy) const;
    void drawCircleDot(HDC dc, int cx, int cy) const;
    void drawDiamond(HDC dc, int cx, int cy) const;
    void drawDiamondDot(HDC dc, int cx, int cy) const;
};
