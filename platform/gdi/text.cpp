// Text output and measurement: TextOut, ExtTextOut, GetTextExtent. A run fills exactly the box that
// GetTextExtent reports (the sum of the advances by the cell height), and no ink leaves it. In opaque
// mode each character's cell comes ready-made from the glyph cache; ink that reaches past its own cell
// is blended over its neighbours afterwards.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_private.h"

namespace platform::gdi {

namespace {

void blendInk(Canvas& canvas, const Box& area, const Glyph& glyph, int cellLeft, int cellTop, Pixel ink,
              const Box* skip) {
    Box inkBox{cellLeft + glyph.left, cellTop + glyph.top, cellLeft + glyph.left + glyph.width,
               cellTop + glyph.top + glyph.height};
    bool mono = canvas.mono();
    canvas.forEachClipped(inkBox.intersect(area), [&](const Box& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = canvas.surface().row(y);
            const uint8_t* coverage = glyph.coverage.data() +
                                      static_cast<size_t>(y - inkBox.top) * static_cast<size_t>(glyph.width);
            bool rowInSkip = skip && y >= skip->top && y < skip->bottom;
            for (int x = part.left; x < part.right; ++x) {
                if (rowInSkip && x >= skip->left && x < skip->right) continue;
                uint8_t a = coverage[x - inkBox.left];
                if (a) row[x] = blendPixel(ink, row[x], a, mono);
            }
        }
    });
}

// Copies the ready-made cells of the run into each clipped part, row by row.
void copyCells(Canvas& canvas, const Box& area, const std::vector<int>& starts,
               const std::vector<int>& widths, const std::vector<const Pixel*>& cells, int top) {
    canvas.forEachClipped(area, [&](const Box& part) {
        auto first = std::upper_bound(starts.begin(), starts.end(), part.left) - starts.begin() - 1;
        size_t begin = static_cast<size_t>(std::max<ptrdiff_t>(first, 0));
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = canvas.surface().row(y);
            size_t cellRow = static_cast<size_t>(y - top);
            for (size_t i = begin; i < starts.size() && starts[i] < part.right; ++i) {
                if (!cells[i]) continue;
                int x0 = std::max(starts[i], part.left);
                int x1 = std::min(starts[i] + widths[i], part.right);
                const Pixel* from = cells[i] + cellRow * static_cast<size_t>(widths[i]) + (x0 - starts[i]);
                Pixel* to = row + x0;
                for (int n = x1 - x0; n > 0; --n)
                    *to++ = *from++;
            }
        }
    });
}

DeviceContext* textDC(HDC handle, LPCSTR text, int count) {
    DeviceContext* dc = findDC(handle);
    return dc && count >= 0 && (text || count == 0) ? dc : nullptr;
}

// The top-left corner of a run of the given width whose reference point is (x, y) (device coordinates).
void alignRun(UINT align, const TEXTMETRIC& tm, int width, int& x, int& y) {
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= tm.tmAscent;
    else if (align & TA_BOTTOM)
        y -= tm.tmHeight;
}

// The shared body of TextOut and ExtTextOut; limit narrows the drawing (ETO_CLIPPED).
BOOL outputText(DeviceContext& dc, int x, int y, const Box* limit, LPCSTR text, int count, const int* dx) {
    const DCState& s = dc.state;
    RealizedFont& font = fontOf(dc);
    std::vector<int> advances;
    if (dx) {
        advances.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            advances[static_cast<size_t>(i)] = deviceWidth(s, dx[i]);
    }
    int width = 0;
    if (dx)
        for (int a : advances)
            width += a;
    else
        width = textWidth(font, text, count);
    bool updateCP = s.textAlign & TA_UPDATECP;
    int refX = deviceX(s, updateCP ? s.currentX : x);
    int refY = deviceY(s, updateCP ? s.currentY : y);
    int left = refX;
    int top = refY;
    alignRun(s.textAlign, font.metrics(), width, left, top);
    if (updateCP) {
        int logicalRun = logicalWidth(s, width);
        if ((s.textAlign & TA_CENTER) == TA_CENTER)
            logicalRun = 0;
        else if (s.textAlign & TA_RIGHT)
            logicalRun = -logicalRun;
        dc.state.currentX = clampCoordinate(int64_t{dc.state.currentX} + logicalRun);
    }
    Canvas canvas(dc);
    if (!canvas.canDraw() || count == 0) return TRUE;
    Box area = limit ? canvas.fromDevice(*limit) : canvas.clipBounds();
    TextPaint paint{canvas.pixelOf(s.textColor), canvas.pixelOf(s.bkColor), s.bkMode == OPAQUE};
    paintText(canvas, font, left + canvas.originX(), top + canvas.originY(), text, count,
              dx ? advances.data() : nullptr, area, paint);
    return TRUE;
}

} // namespace

void fillTextBand(Canvas& canvas, const Box& area, const Box& band, Pixel color) {
    canvas.forEachClipped(band.intersect(area), [&](const Box& part) {
        for (int y = part.top; y < part.bottom; ++y)
            std::fill(canvas.surface().row(y) + part.left, canvas.surface().row(y) + part.right, color);
    });
    canvas.marked(band.intersect(area));
}

int textWidth(RealizedFont& font, const char* text, int count) {
    int64_t width = 0;
    for (int i = 0; i < count; ++i)
        width += font.advance(static_cast<BYTE>(text[i]));
    return clampCoordinate(width);
}

Box paintText(Canvas& canvas, RealizedFont& font, int left, int top, const char* text, int count,
              const int* advances, const Box& limit, const TextPaint& paint) {
    const TEXTMETRIC& tm = font.metrics();
    std::vector<int> starts(static_cast<size_t>(count));
    std::vector<int> widths(static_cast<size_t>(count));
    int x = left;
    for (int i = 0; i < count; ++i) {
        size_t k = static_cast<size_t>(i);
        starts[k] = x;
        widths[k] = advances ? advances[i] : font.advance(static_cast<BYTE>(text[i]));
        x = clampCoordinate(int64_t{x} + widths[k]);
    }
    Box box{left, top, x, top + tm.tmHeight};
    Box area = box.intersect(limit);
    if (area.isEmpty() || !canvas.canDraw()) return box;
    auto glyphOf = [&](size_t i) -> const Glyph& { return font.glyph(static_cast<BYTE>(text[i])); };

    if (paint.opaque && !advances) {
        CellSet& set = font.cellSet(paint.foreground, paint.background, canvas.mono());
        std::vector<const Pixel*> cells(static_cast<size_t>(count));
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = font.cell(set, static_cast<BYTE>(text[i]));
        copyCells(canvas, area, starts, widths, cells, top);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (glyphOf(i).inCell) continue;
            Box own{starts[i], top, starts[i] + widths[i], top + tm.tmHeight};
            blendInk(canvas, area, glyphOf(i), starts[i], top, paint.foreground, &own);
        }
    } else {
        if (paint.opaque)
            canvas.forEachClipped(area, [&](const Box& part) {
                for (int y = part.top; y < part.bottom; ++y)
                    std::fill(canvas.surface().row(y) + part.left, canvas.surface().row(y) + part.right,
                              paint.background);
            });
        for (size_t i = 0; i < starts.size(); ++i)
            blendInk(canvas, area, glyphOf(i), starts[i], top, paint.foreground, nullptr);
    }
    auto band = [&](Band b) { return Box{box.left, top + b.top, box.right, top + b.top + b.height}; };
    if (tm.tmUnderlined) fillTextBand(canvas, area, band(font.underline()), paint.foreground);
    if (tm.tmStruckOut) fillTextBand(canvas, area, band(font.strikeOut()), paint.foreground);
    canvas.drewText(area, std::string(text, static_cast<size_t>(count)));
    return box;
}

} // namespace platform::gdi

using namespace platform::gdi;

BOOL TextOut(HDC handle, int x, int y, LPCSTR text, int count) {
    DeviceContext* dc = textDC(handle, text, count);
    return dc ? outputText(*dc, x, y, nullptr, text, count, nullptr) : FALSE;
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count,
                const int* dx) {
    DeviceContext* dc = textDC(handle, text, static_cast<int>(count));
    if (!dc || count > 0x7FFF) return FALSE;
    Box limitBox;
    const Box* limit = nullptr;
    if (rect) {
        limitBox = deviceBox(dc->state, rect->left, rect->top, rect->right, rect->bottom, false);
        if (options & ETO_OPAQUE) {
            Canvas canvas(*dc);
            fillBox(canvas, canvas.fromDevice(limitBox), canvas.pixelOf(dc->state.bkColor), 0xF0);
        }
        if (options & ETO_CLIPPED) limit = &limitBox;
    }
    return outputText(*dc, x, y, limit, text, static_cast<int>(count), dx);
}

DWORD GetTextExtent(HDC handle, LPCSTR text, int count) {
    SIZE size{};
    if (!GetTextExtentPoint(handle, text, count, &size)) return 0;
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = textDC(handle, text, count);
    if (!dc || !size) return FALSE;
    RealizedFont& font = fontOf(*dc);
    int width = logicalWidth(dc->state, textWidth(font, text, count));
    int height = logicalHeight(dc->state, font.metrics().tmHeight);
    *size = SIZE{static_cast<int16_t>(std::min(width, 32767)), static_cast<int16_t>(std::min(height, 32767))};
    return TRUE;
}
