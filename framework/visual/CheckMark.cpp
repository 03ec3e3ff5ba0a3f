/*
 * Draws a check box from back to front: the box with its white inside, the grey of a press over
 * that inside, then the X or tick. Each layer covers part of the one before, so the order matters.
 * The corners left, top, right and bottom are inclusive pixels of the box.
 */
#include "framework/visual/CheckMark.h"

#include "framework/visual/ReliefDrawing.h"
#include "framework/visual/SelectedObject.h"
#include "framework/visual/SolidPen.h"
#include "platform/api/look.h"

using relief::black;
using relief::grey;
using relief::light;
using relief::line;

CheckMark::CheckMark(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style)
    : MarkFace(owner, layout, id, style, automatic, 1) {}

void CheckMark::drawMark(HDC dc) {
    if (style & flatMark)
        drawFlatBox(dc);
    else
        drawSunkenBox(dc);
    if (isPressed()) {
        SelectedObject noPen(dc, GetStockObject(NULL_PEN));
        SelectedObject greyBrush(dc, GetStockObject(GRAY_BRUSH));
        // Without a pen Rectangle fills one pixel less at the right and bottom. In a box from 0 to
        // 12 this covers 2 to 10, exactly the white inside of the sunken box.
        Rectangle(dc, left + 2, top + 2, right, bottom);
    }
    if (state != latched && state != pressedFromLatched) return;
    // The mark turns light during a press because it then lies on grey instead of white.
    COLORREF ink = state == latched ? black : light;
    if (style & tickMark)
        drawTick(dc, ink);
    else
        drawCross(dc, ink);
}

void CheckMark::drawSunkenBox(HDC dc) const {
    {
        SolidPen pen(dc, grey);
        line(dc, right - 1, top, left, top);
        line(dc, left, top + 1, left, bottom);
    }
    {
        SolidPen pen(dc, light);
        line(dc, left + 1, bottom, right, bottom);
        line(dc, right, bottom - 1, right, top);
        SelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
        // Pen and brush are both white, so this fills the inside solidly. In a box from 0 to 12 it
        // covers 2 to 10, leaving pixel 11 for the face-coloured line and 12 for the light edge.
        Rectangle(dc, left + 2, top + 2, right - 1, bottom - 1);
    }
    {
        SolidPen pen(dc, black);
        line(dc, right - 1, top + 1, left + 1, top + 1, left + 1, bottom);
    }
    SolidPen pen(dc, GetSysColor(COLOR_BTNFACE));
    line(dc, left + 2, bottom - 1, right - 1, bottom - 1, right - 1, top + 1);
}

// A black outline on the box's outermost pixels around the white inside.
void CheckMark::drawFlatBox(HDC dc) const {
    SolidPen pen(dc, black);
    SelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, left, top, right + 1, bottom + 1);
}

void CheckMark::drawCross(HDC dc, COLORREF colour) const {
    int x1 = left + 3, y1 = top + 3, x2 = right - 3, y2 = bottom - 3;
    // Four blocks of 2 by 2 pixels move from the corners towards the centre. In a box from 0 to 12
    // the left and right blocks start at 3 and 8, then 4 and 7, then 5 and 6, where the arms meet.
    for (int step = 0; step < 3; ++step, ++x1, ++y1, --x2, --y2) {
        const POINT corners[4] = {{static_cast<int16_t>(x1), static_cast<int16_t>(y1)},
                                  {static_cast<int16_t>(x2 - 1), static_cast<int16_t>(y1)},
                                  {static_cast<int16_t>(x1), static_cast<int16_t>(y2 - 1)},
                                  {static_cast<int16_t>(x2 - 1), static_cast<int16_t>(y2 - 1)}};
        for (const POINT& corner : corners)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    SetPixel(dc, corner.x + dx, corner.y + dy, colour);
    }
}

void CheckMark::drawTick(HDC dc, COLORREF colour) const {
    int x1 = left + 3, y1 = top + 3, y2 = bottom - 3;
    SolidPen pen(dc, colour);
    line(dc, x1, y2, x1, y2 - 5);
    line(dc, x1 + 1, y2, x1 + 1, y2 - 6);
    // The long arm climbs to the right, two pixels wide: in a box from 0 to 12 from 3, 9 up to 9,
    // 3.
    for (int x = x1, y = y2; y >= y1; ++x, --y) {
        SetPixel(dc, x, y, colour);
        SetPixel(dc, x + 1, y, colour);
    }
}
