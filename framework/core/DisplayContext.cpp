/*
 * Keeps drawing attributes and stacks of brushes, pens and fonts apart from any system DC, and
 * writes them into the DC when the outermost begin takes it. The setters store a value first and
 * touch the DC only while one is held, so a change made outside begin and end shows at the next
 * begin. The brush, pen and font pointers name the records that begin selects. acquire and release
 * are hooks for derived contexts; the versions here obtain and free nothing.
 */
#include "framework/core/DisplayContext.h"

#include <cstring>

#include "framework/core/Bitmap.h"
#include "framework/core/Brush.h"
#include "framework/core/Font.h"
#include "framework/core/Pen.h"
#include "platform/api/look.h"

DisplayContext::DisplayContext() {
    // Out of memory leaves a stack empty and nothing selected from it.
    if (Brush* b = Brush::stock(WHITE_BRUSH)) pushBrush(b);
    if (Pen* p = new Pen(static_cast<int16_t>(BLACK_PEN))) pushPen(p);
    // The record wraps the stock font as borrowed, so deleting the record leaves the font itself
    // alone.
    if (Font* f = new Font(static_cast<HFONT>(GetStockObject(DEVICE_DEFAULT_FONT)))) {
        f->stockIndex = DEVICE_DEFAULT_FONT;
        pushFont(f);
    }
}

// Only records still on the stacks are freed here; one taken off by a pop or replace belongs to
// whoever received it.
DisplayContext::~DisplayContext() {
    while (auto* b = static_cast<Brush*>(brushStack.popFront()))
        delete b;
    while (auto* p = static_cast<Pen*>(penStack.popFront()))
        delete p;
    while (auto* f = static_cast<Font*>(fontStack.popFront()))
        delete f;
}

HDC DisplayContext::acquire() {
    return hdc;
}
void DisplayContext::release() {}
RECT DisplayContext::updateRect() {
    return RECT{0, 0, 0, 0};
}
void DisplayContext::invalidateRegion(HRGN, BOOL) {}
void DisplayContext::invalidateRect(const RECT*, BOOL) {}
RECT DisplayContext::surfaceRect() {
    return RECT{0, 0, 0, 0};
}
void DisplayContext::copyTo(DisplayContext&, int, int, int, int, int, int) {}

SIZE DisplayContext::textExtent(const char* text, int length) {
    if (!text) return SIZE{0, 0};
    if (length == 0) length = static_cast<int>(std::strlen(text));
    DWORD extent = GetTextExtent(hdc, text, length);
    // The width comes packed in the low word and the height in the high word: 0x00100040 is 64
    // wide and 16 high.
    return SIZE{static_cast<int16_t>(LOWORD(extent)), static_cast<int16_t>(HIWORD(extent))};
}

int DisplayContext::drawBitmap(const Bitmap& bitmap, POINT at, DWORD rop) {
    if (!hdc) return 0;
    HDC source = CreateCompatibleDC(hdc);
    HGDIOBJ previous = SelectObject(source, bitmap.handle);
    // BitBlt takes logical coordinates for both DCs, so the memory DC has to share the target's
    // mapping mode.
    SetMapMode(source, GetMapMode(hdc));
    SIZE pixels = bitmap.size();
    POINT extent{pixels.cx, pixels.cy};
    DPtoLP(hdc, &extent, 1);
    POINT origin{0, 0};
    DPtoLP(source, &origin, 1);
    BitBlt(hdc, at.x, at.y, extent.x, extent.y, source, origin.x, origin.y, rop);
    // The bitmap is deselected before the DC goes, because a bitmap can be selected into just one
    // DC at a time.
    SelectObject(source, previous);
    DeleteDC(source);
    return 1;
}

void DisplayContext::begin() {
    // Only the outermost begin takes a DC and applies the attributes; a nested one just raises the
    // count.
    if (useCount == 0) {
        hdc = acquire();
        SetBkColor(hdc, backgroundColour);
        SetTextColor(hdc, textColour);
        if (GetBkMode(hdc) != backgroundMode) SetBkMode(hdc, backgroundMode);
        if (brush) select(brush->handle);
        if (pen) select(pen->handle);
        SetROP2(hdc, rop2);
        // A mapMode of 0 means none was set, and the DC keeps its own. The mode goes in before the
        // extents, which Windows ignores unless the mode is isotropic or anisotropic.
        if (mapMode) SetMapMode(hdc, mapMode);
        if (windowOrigin.x || windowOrigin.y) SetWindowOrg(hdc, windowOrigin.x, windowOrigin.y);
        if (viewportOrigin.x || viewportOrigin.y) SetViewportOrg(hdc, viewportOrigin.x, viewportOrigin.y);
        if (windowExtent.cx && windowExtent.cy) SetWindowExt(hdc, windowExtent.cx, windowExtent.cy);
        if (viewportExtent.cx && viewportExtent.cy) SetViewportExt(hdc, viewportExtent.cx, viewportExtent.cy);
        if (font) select(font->handle);
    }
    ++useCount;
}

void DisplayContext::end() {
    // An unmatched end is ignored; otherwise the unsigned count would wrap from 0 to 65535 and the
    // next begin would take no DC.
    if (useCount == 0) return;
    if (--useCount == 0) {
        release();
        // With hdc cleared, the setters and select go back to leaving the system alone until the
        // next begin.
        hdc = 0;
    }
}

void DisplayContext::select(HGDIOBJ object) const {
    if (hdc && object) SelectObject(hdc, object);
}

template <typename Record> void DisplayContext::push(SimpleList& stack, Record*& current, Record* record) {
    // The record has to be on the stack before it becomes current, so a null or unlistable one
    // changes neither the pointer nor the DC.
    if (!record || !stack.pushFront(record)) return;
    current = record;
    select(record->handle);
}

// Makes the record beneath current and selects it if there is one; an emptied stack leaves the
// current pointer null. The caller takes over the returned record.
template <typename Record> Record* DisplayContext::pop(SimpleList& stack, Record*& current) {
    auto* front = static_cast<Record*>(stack.popFront());
    current = static_cast<Record*>(stack.peekFront());
    if (current) select(current->handle);
    return front;
}

void DisplayContext::pushBrush(Brush* b) {
    push(brushStack, brush, b);
}
void DisplayContext::pushPen(Pen* p) {
    push(penStack, pen, p);
}
void DisplayContext::pushFont(Font* f) {
    push(fontStack, font, f);
}

Brush* DisplayContext::replaceBrush(Brush* b) {
    // Taking the record straight off the list, rather than through pop, avoids selecting the one
    // beneath just before the push selects the new one.
    auto* front = static_cast<Brush*>(brushStack.popFront());
    pushBrush(b);
    return front;
}

Pen* DisplayContext::replacePen(Pen* p) {
    auto* front = static_cast<Pen*>(penStack.popFront());
    pushPen(p);
    return front;
}

Font* DisplayContext::replaceFont(Font* f) {
    auto* front = static_cast<Font*>(fontStack.popFront());
    pushFont(f);
    return front;
}

Brush* DisplayContext::popBrush() {
    return pop(brushStack, brush);
}
Pen* DisplayContext::popPen() {
    return pop(penStack, pen);
}
Font* DisplayContext::popFont() {
    return pop(fontStack, font);
}

COLORREF DisplayContext::setBackgroundColour(COLORREF colour) {
    COLORREF old = backgroundColour;
    backgroundColour = colour;
    if (hdc) SetBkColor(hdc, colour);
    return old;
}

COLORREF DisplayContext::setTextColour(COLORREF colour) {
    COLORREF old = textColour;
    textColour = colour;
    if (hdc) SetTextColor(hdc, colour);
    return old;
}

int DisplayContext::setMapMode(int mode) {
    // An unset mode is reported as 1, MM_TEXT, which is what a fresh DC uses.
    int old = mapMode ? mapMode : 1;
    mapMode = static_cast<int16_t>(mode);
    return hdc ? SetMapMode(hdc, mode) : old;
}

void DisplayContext::setWindowOrigin(int16_t x, int16_t y) {
    windowOrigin = POINT{x, y};
    if (hdc) SetWindowOrg(hdc, x, y);
}

void DisplayContext::readDeviceCaps(HDC dc) {
    // The order fixes the slots of deviceCaps: Font reads slot 3, LOGPIXELSY, to turn points into
    // pixels.
    const int indices[6] = {HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, HORZSIZE, VERTSIZE};
    for (int i = 0; i < 6; ++i)
        deviceCaps[i] = static_cast<int16_t>(GetDeviceCaps(dc, indices[i]));
}
