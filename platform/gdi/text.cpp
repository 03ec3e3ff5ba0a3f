// Text output and measurement: TextOut, ExtTextOut, GetTextExtent. A run fills exactly the box that
// GetTextExtent reports (the sum of the advances by the cell height), and no ink leaves it. In opaque
// mode each character's cell comes ready-made from the glyph cache; ink that reaches past its own cell
// is blended over its neighbours afterwards.
#include <algorithm>
#include <cstring>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/realized_font.h"
#include "platform/gdi/surface_types.h"
#include "platform/gdi/text.h"

namespace platform::gdi {

namespace {

// The glyph's left and top are offsets from its cell, and may put ink outside it. With cellLeft
// 100, glyph.left -1 and a width of 8, the ink spans 99 to 107, and pixel 99 reads the first
// coverage value of its row. Area and the canvas clip both cut the ink box, but coverage is still
// indexed from the uncut box, so a clipped glyph keeps its shape.
void blendInk(Canvas& canvas, const Box& area, const Glyph& glyph, int cellLeft, int cellTop, Pixel ink) {
    Box inkBox{cellLeft + glyph.left, cellTop + glyph.top, cellLeft + glyph.left + glyph.width,
               cellTop + glyph.top + glyph.height};
    bool mono = canvas.mono();
    canvas.forEachClipped(inkBox.intersect(area), [&](const Box& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = canvas.surface().row(y);
            const uint8_t* coverage = glyph.coverage.data() +
                                      static_cast<size_t>(y - inkBox.top) * static_cast<size_t>(glyph.width);
            for (int x = part.left; x < part.right; ++x) {
                uint8_t a = coverage[x - inkBox.left];
                // Zero coverage leaves the pixel as it is, which is what lets the background show
                // through in transparent mode.
                if (a) row[x] = blendPixel(ink, row[x], a, mono);
            }
        }
    });
}

// Copies whole cells of one row; a width known when compiling lets the copy be a few wide moves, which
// keeps a page of fixed-pitch text close to the cost of filling it.
template <int Width>
void copyWholeCells(Pixel* row, const int* starts, const Pixel* const* cells, size_t first, size_t last,
                    size_t cellRow) {
    // Cells are stored row by row without gaps, so row cellRow begins cellRow * Width pixels in. A
    // null cell is skipped and its pixels stay as they were. No clipping is done here: the caller
    // must pass only cells that lie wholly inside the part.
    for (size_t i = first; i < last; ++i)
        if (cells[i]) std::memcpy(row + starts[i], cells[i] + cellRow * Width, Width * sizeof(Pixel));
}

// The fallback for runs of mixed widths and for widths without a ready-made copy; the same rules
// hold as for copyWholeCells.
void copyWholeCellsOfAnyWidth(Pixel* row, const int* starts, const int* widths, const Pixel* const* cells,
                              size_t first, size_t last, size_t cellRow) {
    for (size_t i = first; i < last; ++i)
        if (cells[i])
            std::memcpy(row + starts[i], cells[i] + cellRow * static_cast<size_t>(widths[i]),
                        static_cast<size_t>(widths[i]) * sizeof(Pixel));
}

using WholeCellCopy = void (*)(Pixel*, const int*, const Pixel* const*, size_t, size_t, size_t);

// Returns null for a width that has no compiled copy, and copyCells then takes the general
// routine. A width added here needs its own instantiation, as the template argument must equal the
// case.
WholeCellCopy fixedWidthCopy(int width) {
    switch (width) {
    case 6:
        return copyWholeCells<6>;
    case 7:
        return copyWholeCells<7>;
    case 8:
        return copyWholeCells<8>;
    case 9:
        return copyWholeCells<9>;
    case 10:
        return copyWholeCells<10>;
    case 12:
        return copyWholeCells<12>;
    case 16:
        return copyWholeCells<16>;
    default:
        return nullptr;
    }
}

// Copies the ready-made cells of the run into each clipped part, row by row: the cells wholly inside the
// part at once, the one or two cut by its edges pixel by pixel.
void copyCells(Canvas& canvas, const Box& area, const std::vector<int>& starts,
               const std::vector<int>& widths, const std::vector<const Pixel*>& cells, int top) {
    bool uniform = std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths.front(); });
    // all_of is true for an empty run, so emptiness has to be tested before front() is read.
    WholeCellCopy fixed = uniform && !widths.empty() ? fixedWidthCopy(widths.front()) : nullptr;
    // Copies the part of cell i that falls in [left, right). A cell starting at 96, 8 wide, with
    // left at 100, gives x0 = 100 and x1 = 104, so the copy starts four pixels into the cell's
    // row.
    auto copyPart = [&](Pixel* row, size_t i, int left, int right, size_t cellRow) {
        int x0 = std::max(starts[i], left);
        int x1 = std::min(starts[i] + widths[i], right);
        if (!cells[i] || x0 >= x1) return;
        const Pixel* from = cells[i] + cellRow * static_cast<size_t>(widths[i]) + (x0 - starts[i]);
        std::memcpy(row + x0, from, static_cast<size_t>(x1 - x0) * sizeof(Pixel));
    };
    canvas.forEachClipped(area, [&](const Box& part) {
        // [whole, wholeEnd): the characters wholly inside the part.
        size_t whole =
            static_cast<size_t>(std::lower_bound(starts.begin(), starts.end(), part.left) - starts.begin());
        // The binary search needs starts in ascending order. With starts 0, 8, 16, 24, widths of 8
        // and a part from 10 to 30, whole is 2 and wholeEnd becomes 3: cell 2 is copied whole,
        // while cells 1 and 3 are cut by the edges.
        size_t wholeEnd = whole;
        while (wholeEnd < starts.size() && starts[wholeEnd] + widths[wholeEnd] <= part.right)
            ++wholeEnd;
        for (int y = part.top; y < part.bottom; ++y) {
            Pixel* row = canvas.surface().row(y);
            size_t cellRow = static_cast<size_t>(y - top);
            // The cell before the first whole one may end at or before the part's left edge;
            // copyPart then finds an empty span and does nothing. The same holds on the right for
            // a cell that starts beyond the part.
            if (whole > 0) copyPart(row, whole - 1, part.left, part.right, cellRow);
            if (fixed)
                fixed(row, starts.data(), cells.data(), whole, wholeEnd, cellRow);
            else
                copyWholeCellsOfAnyWidth(row, starts.data(), widths.data(), cells.data(), whole, wholeEnd,
                                         cellRow);
            if (wholeEnd < starts.size()) copyPart(row, wholeEnd, part.left, part.right, cellRow);
        }
    });
}

// Gives null for an unknown handle, a negative count, or missing text with a count above zero. A
// null text with a count of zero passes, so callers must not read the text before looking at the
// count.
DeviceContext* textDC(HDC handle, LPCSTR text, int count) {
    DeviceContext* dc = findDC(handle);
    return dc && count >= 0 && (text || count == 0) ? dc : nullptr;
}

// The top-left corner of a run of the given width whose reference point is (x, y) (device coordinates).
void alignRun(UINT align, const TEXTMETRIC& tm, int width, int& x, int& y) {
    // The flags share bits: TA_CENTER is 6 and TA_RIGHT is 2, TA_BASELINE is 24 and TA_BOTTOM is
    // 8. The wider value must be compared whole and tested first, or centred text would be taken
    // for right-aligned and baseline text for bottom-aligned.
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
        // The caller's spacing is in logical units and is converted one character at a time, so
        // the run's width is the sum of the rounded advances and matches the positions paintText
        // uses.
        for (int i = 0; i < count; ++i)
            advances[static_cast<size_t>(i)] = deviceWidth(s, dx[i]);
    }
    int width = 0;
    if (dx)
        for (int a : advances)
            width += a;
    else
        width = textWidth(font, text, count);
    // With TA_UPDATECP the x and y arguments are ignored and the run starts from the DC's current
    // position.
    bool updateCP = s.textAlign & TA_UPDATECP;
    int refX = deviceX(s, updateCP ? s.currentX : x);
    int refY = deviceY(s, updateCP ? s.currentY : y);
    int left = refX;
    int top = refY;
    alignRun(s.textAlign, font.metrics(), width, left, top);
    // The position moves before the drawing tests below, so it advances even when nothing can be
    // drawn. Left-aligned text moves it right by the run's width, right-aligned text moves it left
    // by as much, and centred text leaves it alone.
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
    // The limit arrives in device coordinates and must be moved to the surface like the run
    // itself; without one, the clip's bounds serve as the area.
    Box area = limit ? canvas.fromDevice(*limit) : canvas.clipBounds();
    TextPaint paint{canvas.pixelOf(s.textColor), canvas.pixelOf(s.bkColor), s.bkMode == OPAQUE};
    paintText(canvas, font, left + canvas.originX(), top + canvas.originY(), text, count,
              dx ? advances.data() : nullptr, area, paint);
    return TRUE;
}

} // namespace

// Used for underline and strike-out. The band is cut to the area before filling, so a line stays
// inside a clipping rectangle as the letters do, and the same cut box is reported as marked.
void fillTextBand(Canvas& canvas, const Box& area, const Box& band, Pixel color) {
    canvas.forEachClipped(band.intersect(area), [&](const Box& part) {
        for (int y = part.top; y < part.bottom; ++y)
            std::fill(canvas.surface().row(y) + part.left, canvas.surface().row(y) + part.right, color);
    });
    canvas.marked(band.intersect(area));
}

int textWidth(RealizedFont& font, const char* text, int count) {
    // A fixed-pitch font needs no loop: five characters of 8 pixels give 40. The product is taken
    // in 64 bits so that it cannot overflow before the clamp.
    if (int fixed = font.fixedAdvance()) return clampCoordinate(int64_t{fixed} * count);
    int64_t width = 0;
    for (int i = 0; i < count; ++i)
        width += font.advance(static_cast<BYTE>(text[i]));
    return clampCoordinate(width);
}

// Takes surface coordinates, and advances, if given, must hold count entries in pixels. The box
// returned is that of the whole run, not cut to limit, even when nothing is drawn.
Box paintText(Canvas& canvas, RealizedFont& font, int left, int top, const char* text, int count,
              const int* advances, const Box& limit, const TextPaint& paint) {
    const TEXTMETRIC& tm = font.metrics();
    std::vector<int> starts(static_cast<size_t>(count));
    std::vector<int> widths(static_cast<size_t>(count));
    int x = left;
    int fixed = advances ? 0 : font.fixedAdvance();
    for (int i = 0; i < count; ++i) {
        size_t k = static_cast<size_t>(i);
        starts[k] = x;
        // The caller's advances win over the font's own. With left at 10 and widths 6, 4 and 8,
        // the starts are 10, 16 and 20, and x ends at 28. The cast to BYTE keeps characters above
        // 127 from becoming negative where char is signed.
        widths[k] = fixed ? fixed : advances ? advances[i] : font.advance(static_cast<BYTE>(text[i]));
        x = clampCoordinate(int64_t{x} + widths[k]);
    }
    Box box{left, top, x, top + tm.tmHeight};
    Box area = box.intersect(limit);
    if (area.isEmpty() || !canvas.canDraw()) return box;
    auto glyphOf = [&](size_t i) -> const Glyph& { return font.glyph(static_cast<BYTE>(text[i])); };

    // Ready-made cells are as wide as the font's own advance, and copyCells uses widths to step
    // through their rows, so a run with the caller's spacing has to take the other branch.
    if (paint.opaque && !advances) {
        CellSet& set = font.cellSet(paint.foreground, paint.background, canvas.mono());
        std::vector<const Pixel*> cells(static_cast<size_t>(count));
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = font.cell(set, static_cast<BYTE>(text[i]));
        copyCells(canvas, area, starts, widths, cells, top);
        // This needs a second pass: blended during the copy, ink reaching to the right would be
        // covered by the next cell.
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!font.overhangs(static_cast<BYTE>(text[i]))) continue; // cell() rendered the glyph
            for (const InkPixel& p : glyphOf(i).overhang) {
                // Overhang positions are relative to the cell's corner and lie outside the
                // clipping done by copyCells, so each pixel is tested against both the area and
                // the canvas clip before the row is touched.
                int x = starts[i] + p.x;
                int y = top + p.y;
                if (x < area.left || x >= area.right || y < area.top || y >= area.bottom ||
                    !canvas.contains(x, y))
                    continue;
                Pixel& under = canvas.surface().row(y)[x];
                under = blendPixel(paint.foreground, under, p.coverage, canvas.mono());
            }
        }
    } else {
        // The whole background is filled before any glyph is drawn, so no character's background
        // can wipe out ink that its neighbour put there.
        if (paint.opaque)
            canvas.forEachClipped(area, [&](const Box& part) {
                for (int y = part.top; y < part.bottom; ++y)
                    std::fill(canvas.surface().row(y) + part.left, canvas.surface().row(y) + part.right,
                              paint.background);
            });
        for (size_t i = 0; i < starts.size(); ++i)
            blendInk(canvas, area, glyphOf(i), starts[i], top, paint.foreground);
    }
    // The bands span the whole run, so spaces are underlined too, and they are drawn last to lie
    // over the ink.
    auto band = [&](Band b) { return Box{box.left, top + b.top, box.right, top + b.top + b.height}; };
    if (tm.tmUnderlined) fillTextBand(canvas, area, band(font.underline()), paint.foreground);
    if (tm.tmStruckOut) fillTextBand(canvas, area, band(font.strikeOut()), paint.foreground);
    // The starts are moved away, so nothing after this may use them. With the end of the run added
    // there is one edge more than characters: 10, 16, 20, 28 for three.
    std::vector<int> edges = std::move(starts);
    edges.push_back(x);
    canvas.drewText(area, std::string(text, static_cast<size_t>(count)), std::move(edges));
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
    // A count too large for int turns negative in the cast and is refused by textDC; the next test
    // refuses the remaining counts above 0x7FFF.
    DeviceContext* dc = textDC(handle, text, static_cast<int>(count));
    if (!dc || count > 0x7FFF) return FALSE;
    Box limitBox;
    const Box* limit = nullptr;
    if (rect) {
        limitBox = deviceBox(dc->state, rect->left, rect->top, rect->right, rect->bottom, false);
        // The rectangle is filled before the text and whatever the background mode, so ETO_OPAQUE
        // with a count of zero is a plain fill in the background colour.
        if (options & ETO_OPAQUE) {
            Canvas canvas(*dc);
            fillBox(canvas, canvas.fromDevice(limitBox), canvas.pixelOf(dc->state.bkColor), kPatCopy);
        }
        if (options & ETO_CLIPPED) limit = &limitBox;
    }
    return outputText(*dc, x, y, limit, text, static_cast<int>(count), dx);
}

DWORD GetTextExtent(HDC handle, LPCSTR text, int count) {
    SIZE size{};
    if (!GetTextExtentPoint(handle, text, count, &size)) return 0;
    // The width goes in the low word and the height in the high word: 40 by 16 gives 0x00100028. A
    // result of 0 stands for failure.
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = textDC(handle, text, count);
    if (!dc || !size) return FALSE;
    RealizedFont& font = fontOf(*dc);
    int width = logicalWidth(dc->state, textWidth(font, text, count));
    // Both sizes are measured in pixels and turned into logical units, then capped at 32767 before
    // the 16-bit casts, as 40000 would otherwise come out as -25536.
    int height = logicalHeight(dc->state, font.metrics().tmHeight);
    *size = SIZE{static_cast<int16_t>(std::min(width, 32767)), static_cast<int16_t>(std::min(height, 32767))};
    return TRUE;
}
