/*
 * Paints a push button in layers, from the ring and frame through the bevel and glyph to the
 * caption. The three draw methods choose a state, a bevel and a table of glyph types, and paint
 * carries them out: it places the glyph, wipes and frames the rectangle, copies the glyph inside a
 * clip and lets the caption draw last. The state stays recorded between drawings, which is how a
 * press knows whether it began on a latched button.
 */
#include "framework/visual/ButtonFace.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/SolidPen.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {
constexpr COLORREF light = RGB(255, 255, 255);
constexpr COLORREF shadow = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF dither = RGB(192, 192, 192);

// The style's image bits, shifted down by four, index these tables, and the value found indexes
// the images in drawGlyph. Bits 0x20 on a face pressed from normal give type 3 and so image 2,
// counted from 0. A face with a single glyph rectangle ignores the type.
constexpr int normalTypes[4] = {1, 1, 1, 1};
constexpr int latchedTypes[4] = {1, 1, 0, 0};
constexpr int pressedTypes[4] = {1, 3, 3, 1};
constexpr int pressedFromLatchedTypes[4] = {1, 2, 2, 0};

// LineTo leaves out the last point, so callers pass an end one pixel past the last one they want
// coloured.
void line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1, int x2, int y2) {
    SolidPen pen(dc, colour);
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

// Rectangle also fills its inside, so nested frames must be drawn from the outside in. The brush
// is selected out before it is deleted, because GDI objects must not be deleted while a device
// context holds them.
void frameRect(HDC dc, COLORREF colour, int left, int top, int right, int bottom) {
    SolidPen pen(dc, colour);
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    HGDIOBJ previous = SelectObject(dc, face);
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, previous);
    DeleteObject(face);
}
} // namespace

ButtonFace::ButtonFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style, HBITMAP bitmap,
                       uint16_t imageCount)
    : PushFace(owner, layout, id, style), bitmap(bitmap), imageCount(imageCount) {}

ButtonFace::~ButtonFace() {
    if (disabledCopy) DeleteObject(disabledCopy);
}

// Right and bottom are exclusive, as clipping expects. A framed button of 30 by 20 at 0, 0 without
// ring margin gives 2, 2, 27, 17 when raised and 2, 2, 29, 19 when pressed. Either bit of noFrame
// is enough to skip the frame, so a style with noCaption has none.
RECT ButtonFace::inside(const LayoutItem& item, uint32_t style, bool pressedLook) {
    int m = style & ringMargin ? 1 : 0;
    int left = item.position.x + m, top = item.position.y + m;
    int right = item.position.x + item.size.cx - m, bottom = item.position.y + item.size.cy - m;
    if (!(style & noFrame)) {
        // Inside the black frame and the light edge; the raised bevel's two shadow lines take two more.
        left += 2;
        top += 2;
        right -= pressedLook ? 1 : 3;
        bottom -= pressedLook ? 1 : 3;
    }
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
}

void ButtonFace::setGlyphRect(int16_t left, int16_t top, int16_t width, int16_t height) {
    glyphRect = RECT{left, top, width, height};
    usesGlyphRect = 1;
}

bool ButtonFace::isDisabled() const {
    return disabled || (style & WS_DISABLED);
}

SIZE ButtonFace::glyphSize() const {
    if (!bitmap) return SIZE{0, 0};
    if (imageCount == 1) return SIZE{glyphRect.right, glyphRect.bottom};
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    // Any image count other than 1 is treated as six images side by side: a bitmap 96 pixels wide
    // has glyphs 16 wide.
    return SIZE{static_cast<int16_t>(info.bmWidth / 6), info.bmHeight};
}

void ButtonFace::drawNormal() {
    paint(normal, raised, normalTypes, 0);
}

void ButtonFace::drawLatched() {
    // A button that does not toggle has no latched look and goes to the normal state instead.
    if (!toggle) {
        drawNormal();
        return;
    }
    paint(latched, latchedBevel, latchedTypes, 0);
}

void ButtonFace::drawPressed() {
    // The old state is tested here because paint overwrites it.
    if (toggle && state == latched)
        paint(pressedFromLatched, pressed, pressedFromLatchedTypes, 1);
    else
        paint(pressedFromNormal, pressed, pressedTypes, 1);
}

void ButtonFace::paint(uint16_t newState, int bevel, const int (&types)[4], int shift) {
    // A hidden face stays hidden: neither its state nor the screen changes through a drawing call.
    if (state == hiddenState) return;
    // Recorded before the checks below, so that a face without a display context or layout still
    // keeps its new state.
    state = newState;
    DisplayContext* dc = displayContext();
    if (!dc || !layout) return;
    dc->begin();
    // This comes before the caption is drawn, since it also hands the caption the glyph size that
    // the caption's own placing relies on.
    placeGlyph();
    drawFrame(dc->hdc, bevel);
    // The clip holds for the glyph alone; the caption sets its own, and the restore keeps this one
    // from cutting it or later drawings.
    int saved = SaveDC(dc->hdc);
    RECT room = inside(*layout, style, bevel == pressed);
    IntersectClipRect(dc->hdc, room.left, room.top, room.right, room.bottom);
    drawGlyph(dc->hdc, types[(style & imageMask) >> 4], style & noCaption ? 0 : shift);
    RestoreDC(dc->hdc, saved);
    if (caption && !(style & noCaption) && caption->text.length()) {
        // The caption moves by one pixel in the pressed states, so it needs the new state before
        // it draws.
        caption->faceState = state;
        caption->draw(nullptr);
    }
    dc->end();
}

void ButtonFace::placeGlyph() {
    SIZE g = glyphSize();
    int gw = g.cx, gh = g.cy;
    int d = style & ringMargin ? 1 : 0;
    int x = layout->position.x, y = layout->position.y;
    int left = x + d, top = y + d, right = x + layout->size.cx - d, bottom = y + layout->size.cy - d;
    int width = right - left, height = bottom - top;
    bool fits = height >= gh && width >= gw;
    SIZE text{0, 0};
    bool hasCaption = caption && caption->text.length();
    if (caption) {
        caption->hasGlyph = bitmap ? 1 : 0;
        caption->glyph = g;
        if (hasCaption) text = caption->measure();
    }
    int tw = text.cx, th = text.cy;
    if (style & noCaption) {
        glyphAt =
            fits ? POINT{static_cast<int16_t>(width / 2 - gw / 2), static_cast<int16_t>(height / 2 - gh / 2)}
                 : POINT{static_cast<int16_t>(left), static_cast<int16_t>(top)};
    } else if (!hasCaption) {
        if (fits)
            glyphAt = POINT{static_cast<int16_t>(width / 2 - gw / 2 + d),
                            static_cast<int16_t>(height / 2 - gh / 2 + d)};
    } else if ((style & 0x0C00) == 0x0400 || (style & 0x0C00) == 0x0C00) {
        // Glyph, one free pixel and caption are centred as one block, with the same sum as in
        // ButtonCaption::place, and the two must stay in step. For a height of 40, a glyph of 16
        // and a text of 13 the block starts at 5; with 0x0400 the glyph is at 5 and the caption at
        // 22, with 0x0C00 the caption is at 5 and the glyph at 19.
        int gy = height / 2 + (-1 - gh - th) / 2 + ((style & 0x0C00) == 0x0C00 ? th + 1 : 0);
        glyphAt = POINT{static_cast<int16_t>(width / 2 - gw / 2), static_cast<int16_t>(gy)};
    } else {
        // The same block sideways: for a width of 80, a glyph of 16 and a text of 40 it starts at
        // 12. With 0x0800 the glyph is at 12 and the caption at 29, with 0x0000 the caption is at
        // 12 and the glyph at 53.
        int gx = width / 2 + (-1 - gw - tw) / 2 + ((style & 0x0C00) == 0x0000 ? tw + 1 : 0);
        glyphAt = POINT{static_cast<int16_t>(gx), static_cast<int16_t>(height / 2 - gh / 2)};
    }
}

void ButtonFace::drawFrame(HDC dc, int bevel) const {
    int x = layout->position.x, y = layout->position.y, w = layout->size.cx, h = layout->size.cy;
    COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    // Wipes the whole rectangle, including the old glyph, caption and ring; a margin without
    // default ring thus keeps the face colour.
    frameRect(dc, faceColour, x, y, x + w, y + h);
    int m = 0;
    if (style & ringMargin) {
        m = 1;
        if (defaultRing) frameRect(dc, black, x, y, x + w, y + h);
    }
    if (style & noFrame) return;
    frameRect(dc, black, x + m, y + m, x + w - m, y + h - m);
    int left = x + m + 1, top = y + m + 1, right = x + w - m - 1, bottom = y + h - m - 1;
    if (bevel == raised || bevel == latchedBevel) {
        // A latched bevel is the raised one with its two colours exchanged and without the second
        // shadow line.
        COLORREF upper = bevel == raised ? light : shadow;
        COLORREF lower = bevel == raised ? shadow : light;
        line(dc, upper, right - 1, top, left, top, left, bottom);
        line(dc, lower, left + 1, bottom - 1, right - 1, bottom - 1, right - 1, top);
        if (bevel == raised)
            line(dc, shadow, left + 1, bottom - 2, right - 2, bottom - 2, right - 2, top + 1);
    } else {
        // A pressed bevel has one shadow at the top and left and nothing at the right and bottom,
        // which is why inside leaves two pixels more there.
        line(dc, shadow, right - 1, top, left, top, left, bottom);
    }
}

void ButtonFace::drawGlyph(HDC dc, int type, int shift) {
    if (!bitmap) return;
    HDC source = CreateCompatibleDC(dc);
    int gx = glyphAt.x + shift, gy = glyphAt.y + shift;
    if (imageCount == 1) {
        HBITMAP shown = isDisabled() ? disabledGlyph(dc) : bitmap;
        // The disabled copy contains the glyph alone and is read from 0, 0. When the copy could
        // not be made, disabledGlyph returns the bitmap itself, and the glyph's offset in the
        // strip applies again.
        int sx = shown == bitmap ? glyphRect.left : 0, sy = shown == bitmap ? glyphRect.top : 0;
        HGDIOBJ previous = SelectObject(source, shown);
        BitBlt(dc, gx, gy, glyphRect.right, glyphRect.bottom, source, sx, sy, SRCCOPY);
        SelectObject(source, previous);
    } else {
        static constexpr int images[4] = {4, 0, 3, 2};
        int image = images[type];
        // Being disabled changes the image for types 0 and 1 only; types 2 and 3 keep theirs. With
        // images 16 wide, image 5 is copied from x 80.
        if (isDisabled() && type == 0) image = 5;
        if (isDisabled() && type == 1) image = 1;
        SIZE g = glyphSize();
        HGDIOBJ previous = SelectObject(source, bitmap);
        BitBlt(dc, gx, gy, g.cx, g.cy, source, image * g.cx, 0, SRCCOPY);
        SelectObject(source, previous);
    }
    DeleteDC(source);
}

HBITMAP ButtonFace::disabledGlyph(HDC dc) {
    if (disabledCopy) return disabledCopy;
    int w = glyphRect.right, h = glyphRect.bottom;
    // Made compatible with the target context, because a new memory context holds a monochrome
    // bitmap and would yield a copy without colours.
    disabledCopy = CreateCompatibleBitmap(dc, w, h);
    if (!disabledCopy) return bitmap;
    HDC from = CreateCompatibleDC(dc);
    HDC to = CreateCompatibleDC(dc);
    HGDIOBJ oldFrom = SelectObject(from, bitmap);
    HGDIOBJ oldTo = SelectObject(to, disabledCopy);
    BitBlt(to, 0, 0, w, h, from, glyphRect.left, glyphRect.top, SRCCOPY);
    // Greys every second pixel in a checkerboard: x 0, 2, 4 in the first row, 1, 3, 5 in the next.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 2 == 0) SetPixel(to, x, y, dither);
    // Both bitmaps must leave these contexts, since a bitmap can be selected into only one at a
    // time and drawGlyph selects the copy next.
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    return disabledCopy;
}
