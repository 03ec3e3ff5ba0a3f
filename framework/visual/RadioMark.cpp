/*
 * Paints the radio mark pixel by pixel around the centre of its box. drawMark picks the circle or
 * the diamond from the style and adds the dot on top when the state is a checked one. The pressed
 * state changes the inside to grey and the dot to white, so both shapes and both dots read the
 * state for themselves.
 */
#include "framework/visual/RadioMark.h"

#include <cstdlib>

#include "framework/visual/ReliefDrawing.h"
#include "framework/visual/SelectedObject.h"
#include "framework/visual/SolidPen.h"
#include "platform/api/look.h"

using relief::black;
using relief::grey;
using relief::light;
using relief::line;

namespace {
// Single pixels that round the circle, relative to its centre, in drawing order; the fill colour is the
// look's.
enum class Ink { grey, black, fill };
struct RoundingPixel {
    int8_t dx;
    int8_t dy;
    Ink ink;
};
// For a centre at (20, 20) the first entry paints pixel (16, 15) grey.
constexpr RoundingPixel roundingPixels[] = {
    {-4, -5, Ink::grey}, {3, -5, Ink::grey},  {-5, -4, Ink::grey}, {-3, -4, Ink::grey},  {4, -4, Ink::grey},
    {4, -3, Ink::grey},  {-4, -3, Ink::grey}, {-5, 3, Ink::grey},  {-4, 4, Ink::grey},   {-3, 4, Ink::grey},
    {3, 4, Ink::grey},   {4, 3, Ink::grey},   {3, -4, Ink::black}, {-4, -4, Ink::black}, {-4, 3, Ink::black},
    {-2, -4, Ink::fill}, {2, -4, Ink::fill},  {-4, -2, Ink::fill}, {4, -2, Ink::fill},   {-4, 2, Ink::fill},
    {4, 2, Ink::fill},   {-2, 4, Ink::fill},  {2, 4, Ink::fill},   {4, 4, Ink::fill},
};
} // namespace

RadioMark::RadioMark(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style)
    : MarkFace(owner, layout, id, style, automatic, 0) {}

void RadioMark::drawMark(HDC dc) {
    // In a box from 0 to 13 the integer division gives 6, so the offsets of -6 to 6 used below
    // cover pixels 0 to 12.
    int cx = left + (right - left) / 2, cy = top + (bottom - top) / 2;
    bool dotted = state == latched || state == pressedFromLatched;
    if (style & flatMark) {
        drawDiamond(dc, cx, cy);
        if (dotted) drawDiamondDot(dc, cx, cy);
    } else {
        drawCircle(dc, cx, cy);
        if (dotted) drawCircleDot(dc, cx, cy);
    }
}

void RadioMark::drawCircle(HDC dc, int cx, int cy) const {
    bool pressedLook = isPressed();
    // Unpressed, the pixels marked fill take the button-face colour, not the white of the inside,
    // which softens the circle's edge.
    COLORREF fill = pressedLook ? grey : GetSysColor(COLOR_BTNFACE);
    {
        // Only the pressed look makes a pen, so pressedLook also serves as the owned flag: the
        // made pen is deleted and the stock pen is not. Both brushes are stock objects.
        HGDIOBJ insidePen = pressedLook ? CreatePen(PS_SOLID, 0, grey) : GetStockObject(WHITE_PEN);
        SelectedObject pen(dc, insidePen, pressedLook);
        SelectedObject brush(dc, GetStockObject(pressedLook ? GRAY_BRUSH : WHITE_BRUSH));
        Rectangle(dc, left + 3, top + 3, right - 2, bottom - 2);
        // As line leaves out its end point, cx - 1 to cx + 2 paints three pixels, cx - 1 to cx +
        // 1. The lines that run backwards, such as cx + 1 to cx - 2, paint three as well.
        line(dc, cx - 1, cy - 4, cx + 2, cy - 4);
        line(dc, cx + 4, cy - 1, cx + 4, cy + 2);
        line(dc, cx + 1, cy + 4, cx - 2, cy + 4);
        line(dc, cx - 4, cy + 1, cx - 4, cy - 2);
    }
    {
        // White on the outer right and bottom, against the grey of the outer top and left below,
        // makes the circle look sunken.
        SelectedObject pen(dc, GetStockObject(WHITE_PEN));
        line(dc, cx + 6, cy - 2, cx + 6, cy + 3);
        line(dc, cx + 5, cy + 3, cx + 5, cy + 5);
        line(dc, cx + 4, cy + 5, cx + 2, cy + 5);
        line(dc, cx + 2, cy + 6, cx - 3, cy + 6);
    }
    {
        SolidPen pen(dc, grey);
        line(dc, cx - 1, cy - 6, cx + 2, cy - 6);
        line(dc, cx - 6, cy - 2, cx - 6, cy + 2);
        line(dc, cx + 5, cy - 2, cx + 5, cy + 3);
        line(dc, cx - 2, cy + 5, cx + 3, cy + 5);
    }
    // These pixels must follow the rectangle, because some land on it: in a 13-pixel box it
    // reaches cx + 4, and the entry (4, 4) takes its corner off again.
    for (const RoundingPixel& p : roundingPixels) {
        COLORREF colour = p.ink == Ink::grey ? grey : p.ink == Ink::black ? black : fill;
        SetPixel(dc, cx + p.dx, cy + p.dy, colour);
    }
    SelectedObject pen(dc, GetStockObject(BLACK_PEN));
    line(dc, cx - 5, cy - 3, cx - 5, cy + 3);
    line(dc, cx - 3, cy - 5, cx + 3, cy - 5);
}

void RadioMark::drawCircleDot(HDC dc, int cx, int cy) const {
    bool white = state == pressedFromLatched;
    {
        SelectedObject pen(dc, GetStockObject(white ? WHITE_PEN : BLACK_PEN));
        SelectedObject brush(dc, GetStockObject(white ? WHITE_BRUSH : BLACK_BRUSH));
        // The right and bottom edges are left out, so this is a square of 5 by 5 pixels, cx - 2 to
        // cx + 2.
        Rectangle(dc, cx - 2, cy - 2, cx + 3, cy + 3);
    }
    // Three pixels along each side, at distance 3 from the centre, round the square off; grey
    // softens the black dot, while the pressed dot is white throughout.
    SolidPen pen(dc, white ? light : grey);
    line(dc, cx - 1, cy - 3, cx + 2, cy - 3);
    line(dc, cx + 3, cy - 1, cx + 3, cy + 2);
    line(dc, cx + 1, cy + 3, cx - 2, cy + 3);
    line(dc, cx - 3, cy + 1, cx - 3, cy - 2);
}

// The diamond's corners lie on the middles of the box's sides. Its inside is the circle's, its upper edges
// are grey outside and black inside and its lower edges white outside and grey inside, so that it looks
// sunken as the circle does.
void RadioMark::drawDiamond(HDC dc, int cx, int cy) const {
    COLORREF inside = isPressed() ? grey : light;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            // The sum of the two offsets is constant along a diamond's edge, so it tells inside
            // (up to 4), inner edge (5) and outer edge (6) apart. For example (4, -1) gives 5 and
            // lies above the centre, so it is black.
            int distance = std::abs(dx) + std::abs(dy);
            // The middle row is shared out: its left corner (-6, 0) counts as upper and is grey,
            // its right corner (6, 0) as lower and is white.
            bool upper = dy < 0 || (dy == 0 && dx < 0);
            if (distance <= 4)
                SetPixel(dc, cx + dx, cy + dy, inside);
            else if (distance == 5)
                SetPixel(dc, cx + dx, cy + dy, upper ? black : grey);
            else if (distance == 6)
                SetPixel(dc, cx + dx, cy + dy, upper ? grey : light);
        }
    }
}

void RadioMark::drawDiamondDot(HDC dc, int cx, int cy) const {
    COLORREF colour = state == pressedFromLatched ? light : black;
    // The limit of 2 gives rows of 1, 3, 5, 3 and 1 pixels.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) <= 2) SetPixel(dc, cx + dx, cy + dy, colour);
}
