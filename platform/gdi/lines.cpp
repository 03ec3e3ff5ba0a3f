// Lines with the pen: MoveTo and LineTo. A line covers the pixels that the midpoint rule
// gives along its major axis, the end point excluded; styled pens repeat their dash pattern from the
// line's start and fill the gaps with the background colour in opaque mode.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// Lengths alternate between dash and gap, starting with a dash, and count steps along the major
// axis. Each array needs an even number of entries, or a repeat would put two dashes together.
// kDashDot draws 9, skips 6, draws 3, skips 6 and repeats after 24.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

std::span<const int> dashesOf(UINT style) {
    switch (style) {
    case PS_DASH:
        return kDash;
    case PS_DOT:
        return kDot;
    case PS_DASHDOT:
        return kDashDot;
    case PS_DASHDOTDOT:
        return kDashDotDot;
    default:
        // An empty pattern means a solid line; strokeLine tests for it before calling onDash,
        // which would otherwise divide by a total of 0.
        return {};
    }
}

// Whether step i of a styled line falls on a dash (true) or in a gap.
bool onDash(std::span<const int> dashes, int64_t i) {
    int total = 0;
    for (int d : dashes)
        total += d;
    // With kDash the total is 24: step 20 passes the dash of 18, leaving 2, which falls in the gap
    // at index 1. Step 24 is back at 0, on a dash.
    int position = static_cast<int>(i % total);
    for (size_t k = 0; k < dashes.size(); ++k) {
        if (position < dashes[k]) return k % 2 == 0;
        position -= dashes[k];
    }
    return true;
}

// x goes in the low word and y in the high word, each cut to 16 bits, so a position of 70000 reads
// back as 4464.
DWORD packPosition(const DCState& s) {
    return MAKELONG(static_cast<WORD>(s.currentX), static_cast<WORD>(s.currentY));
}

} // namespace

// Returns 0 when there is nothing to draw with: no pen, or a null one. Any other pen is at least
// one pixel wide, even if its width is 0 or the mapping shrinks it to nothing.
int penWidth(const DeviceContext& dc) {
    PenObject* pen = find<PenObject>(dc.state.pen);
    if (!pen || pen->log.lopnStyle == PS_NULL) return 0;
    return std::max(1, deviceWidth(dc.state, pen->log.lopnWidth.x));
}

// Takes device coordinates without the canvas origin, which is added here. The arithmetic is
// 64-bit because the difference of two ints may not fit in an int.
void strokeLine(DeviceContext& dc, Canvas& canvas, int x0, int y0, int x1, int y1) {
    PenObject* pen = find<PenObject>(dc.state.pen);
    int width = penWidth(dc);
    if (!pen || width == 0 || !canvas.canDraw()) return;
    Pixel color = canvas.pixelOf(pen->log.lopnColor);
    Pixel gap = canvas.pixelOf(dc.state.bkColor);
    bool opaqueGaps = dc.state.bkMode == OPAQUE;
    // Only thin pens are styled; wider ones draw solid.
    std::span<const int> dashes = width == 1 ? dashesOf(pen->log.lopnStyle) : std::span<const int>{};
    uint8_t rop = ropOfMode(dc.state.rop2);

    int64_t sx = int64_t{x0} + canvas.originX();
    int64_t sy = int64_t{y0} + canvas.originY();
    int64_t dx = int64_t{x1} - x0;
    int64_t dy = int64_t{y1} - y0;
    int64_t n = std::max(std::abs(dx), std::abs(dy));
    // A line without length draws nothing, as its end point is excluded; returning here also keeps
    // n from being a zero divisor below.
    if (n == 0) return;
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int64_t majorStart = xMajor ? sx : sy;
    int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    int64_t minorStart = xMajor ? sy : sx;
    int64_t minorDelta = std::abs(xMajor ? dy : dx);
    int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;

    // Only the steps whose major coordinate can reach the drawable area are walked.
    const Box& bounds = canvas.clipBounds();
    // The range is widened by the pen's width, since a wide pen reaches past its centre. Starting
    // at -1000 and going right over bounds 0 to 100 with width 1, first is 999 and last 1101.
    // Steps still count from the line's true start, so clipping does not shift the dashes.
    int64_t low = (xMajor ? bounds.left : bounds.top) - width;
    int64_t high = (xMajor ? bounds.right : bounds.bottom) + width;
    int64_t first = majorStep > 0 ? low - majorStart : majorStart - high + 1;
    int64_t last = majorStep > 0 ? high - majorStart : majorStart - low + 1;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, n);

    Box touched{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int64_t i = first; i < last; ++i) {
        int64_t major = majorStart + i * majorStep;
        int64_t minor = minorStart + minorStep * ((2 * i * minorDelta + n) / (2 * n));
        int x = static_cast<int>(xMajor ? major : minor);
        int y = static_cast<int>(xMajor ? minor : major);
        Pixel p = color;
        if (!dashes.empty() && !onDash(dashes, i)) {
            if (!opaqueGaps) continue;
            p = gap;
        }
        // Centres the pen's square on the point: width 3 covers x - 1 to x + 1, width 4 covers x -
        // 2 to x + 1.
        int left = x - width / 2;
        int top = y - width / 2;
        if (width == 1)
            plot(canvas, x, y, p, rop);
        else
            fillBox(canvas, Box{left, top, left + width, top + width}, p, rop);
        touched = Box{std::min(touched.left, left), std::min(touched.top, top),
                      std::max(touched.right, left + width), std::max(touched.bottom, top + width)};
    }
    canvas.touched(touched);
}

} // namespace platform::gdi

using namespace platform::gdi;

DWORD MoveTo(HDC handle, int x, int y) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return 0;
    DWORD old = packPosition(dc->state);
    dc->state.currentX = x;
    dc->state.currentY = y;
    return old;
}

DWORD GetCurrentPosition(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc ? packPosition(dc->state) : 0;
}

BOOL LineTo(HDC handle, int x, int y) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return FALSE;
    Canvas canvas(*dc);
    const DCState& s = dc->state;
    // The current position is stored in logical units and converted only now, so a mapping changed
    // since MoveTo applies to the start point too. The position advances even if the pen draws
    // nothing.
    strokeLine(*dc, canvas, deviceX(s, s.currentX), deviceY(s, s.currentY), deviceX(s, x), deviceY(s, y));
    dc->state.currentX = x;
    dc->state.currentY = y;
    return TRUE;
}
