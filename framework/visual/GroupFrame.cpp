/*
 * Draws a two-tone rectangle, sized anew from its host's client area at each drawing, and then
 * opens a gap for the caption in its top edge. The gap has to come last, because it is painted
 * over lines that run the full width.
 */
#include "framework/visual/GroupFrame.h"

#include "framework/core/DisplayContext.h"
#include "framework/visual/ControlCaption.h"
#include "framework/visual/ReliefDrawing.h"
#include "framework/visual/SelectedObject.h"
#include "framework/visual/SolidPen.h"
#include "framework/visual/clientSizeOfHost.h"
#include "platform/api/look.h"

using relief::black;
using relief::grey;
using relief::light;
using relief::line;

GroupFrame::GroupFrame(VisualGroup* owner, LayoutItem* layout, uint32_t style, ControlCaption* caption)
    : Shape(owner, layout, drawNormally), style(style), caption(caption) {}

void GroupFrame::drawShape(const RECT*) {
    DisplayContext* dc = displayContext();
    if (!dc) return;
    SIZE client = clientSizeOfHost(*this);
    left = 0;
    top = frameTop;
    right = client.cx;
    bottom = client.cy;
    dc->begin();
    if (style & etched)
        drawEtched(dc->hdc);
    else
        drawPlain(dc->hdc);
    if (caption && caption->isShown()) drawCaptionGap(dc->hdc, caption->measure().cx);
    dc->end();
}

void GroupFrame::drawEtched(HDC dc) const {
    {
        SolidPen pen(dc, light);
        // The hollow brush keeps Rectangle from filling the inside of the box.
        SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
        Rectangle(dc, left, top, right - 1, bottom - 1);
    }
    SolidPen pen(dc, style & greyShadow ? grey : black);
    line(dc, right - 1, top, right - 1, bottom - 1, left - 1, bottom - 1);
    line(dc, left + 1, bottom - 1, left + 1, top + 1, right - 2, top + 1);
}

// Reverses the shading of drawEtched: dark on the outer top and left edges, light on the outer
// right and bottom ones, with the other tone one pixel inside.
void GroupFrame::drawPlain(HDC dc) const {
    {
        SolidPen pen(dc, light);
        SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
        Rectangle(dc, left + 1, top + 1, right, bottom);
    }
    SolidPen pen(dc, style & greyShadow ? grey : black);
    line(dc, right - 1, top, left, top, left, bottom);
    line(dc, left + 2, bottom - 2, right - 2, bottom - 2, right - 2, top + 1);
}

void GroupFrame::drawCaptionGap(HDC dc, int16_t captionWidth) const {
    int from = 0, to = 0;
    // With right at 200 and a caption 40 wide, the gap runs from 79 to 121 when centred, from 153
    // to 195 at the right and from 5 to 47 at the left.
    switch (style & ControlCaption::groupPlacement) {
    case ControlCaption::groupCentred:
        from = right / 2 - (captionWidth + 2) / 2;
        to = right / 2 + (captionWidth + 2) / 2;
        break;
    case ControlCaption::groupRight:
        from = right - captionWidth - 7;
        to = right - 5;
        break;
    default:
        from = left + 5;
        to = left + captionWidth + 7;
        break;
    }
    SolidPen pen(dc, GetSysColor(COLOR_BTNFACE));
    // Two rows, because the top edge consists of a light and a dark line.
    for (int row = top; row <= top + 1; ++row)
        line(dc, from, row, to, row);
}
