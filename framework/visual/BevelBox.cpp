/*
 * Draws one or two nested bevels inside the rectangle of the layout item. drawShape stores the
 * corners in the members and drawBevel reads them from there, so the corners must be set before
 * each call and are moved inward between the outer and the inner bevel.
 */
#include "framework/visual/BevelBox.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"
#include "framework/visual/SolidPen.h"

namespace {
constexpr COLORREF light = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);
} // namespace

BevelBox::BevelBox(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char*, uint16_t mode,
                   int16_t bevelWidth, int16_t innerGap, uint16_t drawInnerBevel)
    : Shape(owner, layout, mode), style(style), bevelWidth(bevelWidth), innerGap(innerGap),
      drawInnerBevel(drawInnerBevel) {}

void BevelBox::drawShape(const RECT*) {
    DisplayContext* dc = displayContext();
    if (!dc || !layout) return;
    dc->begin();
    left = layout->position.x;
    top = layout->position.y;
    right = static_cast<int16_t>(layout->position.x + layout->size.cx - 1);
    bottom = static_cast<int16_t>(layout->position.y + layout->size.cy - 1);
    drawBevel(dc->hdc, outerRaised);
    // The inner bevel starts after the outer one and the gap: with a width of 1, a gap of 2 and an
    // item 100 wide at 0, the outer corners are 0 and 99, the inner ones 3 and 96.
    int16_t inset = static_cast<int16_t>(bevelWidth + innerGap);
    left = static_cast<int16_t>(left + inset);
    top = static_cast<int16_t>(top + inset);
    right = static_cast<int16_t>(right - inset);
    bottom = static_cast<int16_t>(bottom - inset);
    if (drawInnerBevel) drawBevel(dc->hdc, innerRaised);
    dc->end();
}

void BevelBox::drawBevel(HDC dc, uint32_t raisedBit) const {
    COLORREF shadow = style & blackShadow ? black : grey;
    bool raised = (style & raisedBit) != 0;
    {
        SolidPen first(dc, raised ? light : shadow);
        // Each pass draws one ring further in. LineTo leaves out its end point, so the left line
        // aims one pixel below the corner to include it. The second pen later takes the top right
        // corner but stops short of the bottom left one, which keeps the first colour.
        for (int i = 0; i < bevelWidth; ++i) {
            MoveTo(dc, right - i, top + i);
            LineTo(dc, left + i, top + i);
            LineTo(dc, left + i, bottom - i + 1);
        }
    }
    SolidPen second(dc, raised ? shadow : light);
    for (int i = 0; i < bevelWidth; ++i) {
        MoveTo(dc, right - i, top + i);
        LineTo(dc, right - i, bottom - i);
        LineTo(dc, left + i, bottom - i);
    }
}
