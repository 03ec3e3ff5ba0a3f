// Copies between device contexts: BitBlt with the ternary raster operations. Between a
// monochrome and a colour DC the documented conversions hold: monochrome 0 becomes the destination's
// text colour and 1 its background colour; a colour becomes 1 where it equals the source's background
// colour and 0 elsewhere. What SRCCOPY copies of a text run, with the run's rows whole, stays on record at
// its new place.
#include <algorithm>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

constexpr uint8_t kSrcCopy = 0xCC;

// What the box holds of the text runs whose rows it holds whole, moved by (dx, dy).
std::vector<host::TextRun> runsInside(const host::Surface& surface, const Box& box, int dx, int dy) {
    std::vector<host::TextRun> runs;
    for (const host::TextRun& run : surface.textRuns)
        if (run.rect.top >= box.top && run.rect.bottom <= box.bottom)
            if (std::optional<host::TextRun> part = run.cut(box.left, box.right))
                runs.push_back(part->moved(dx, dy));
    return runs;
}

// A copy of the pixels of a box (clipped to the surface), for copies within one surface.
struct Snapshot {
    Box box;
    std::vector<Pixel> pixels;
    Snapshot(const host::Surface& s, const Box& wanted)
        : box(wanted.intersect(Box{0, 0, s.width, s.height})) {
        if (box.isEmpty()) return;
        int w = box.right - box.left;
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(box.bottom - box.top));
        for (int y = box.top; y < box.bottom; ++y)
            std::copy_n(s.row(y) + box.left, w,
                        pixels.data() + static_cast<size_t>(y - box.top) * static_cast<size_t>(w));
    }
    const Pixel* row(int y) const {
        return pixels.data() + static_cast<size_t>(y - box.top) * static_cast<size_t>(box.right - box.left) -
               box.left;
    }
};

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

BOOL BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sourceX, int sourceY,
            DWORD ropCode) {
    uint8_t rop = ropIndex(ropCode);
    if (!usesSource(rop)) return PatBlt(destHandle, x, y, width, height, ropCode);
    DeviceContext* dest = findDC(destHandle);
    DeviceContext* source = findDC(sourceHandle);
    if (!dest || !source) return FALSE;
    // A window DC whose surface went away copies nothing; an information DC has no pixels to give.
    if (!source->surface) return source->dcKind == DCKind::Surface ? TRUE : FALSE;
    if (width <= 0 || height <= 0) return TRUE;
    Canvas canvas(*dest);
    if (!canvas.canDraw()) return TRUE;

    const DCState& ds = dest->state;
    const DCState& ss = source->state;
    int destX = deviceX(ds, x) + canvas.originX();
    int destY = deviceY(ds, y) + canvas.originY();
    Box destBox{destX, destY, destX + deviceWidth(ds, width), destY + deviceHeight(ds, height)};
    int srcX = deviceX(ss, sourceX) + source->origin.x;
    int srcY = deviceY(ss, sourceY) + source->origin.y;
    int shiftX = srcX - destBox.left;
    int shiftY = srcY - destBox.top;

    const host::Surface& from = *source->surface;
    Snapshot snapshot(from, destBox.offset(shiftX, shiftY));
    if (snapshot.box.isEmpty()) return TRUE;
    std::vector<host::TextRun> runs;
    if (rop == kSrcCopy) runs = runsInside(from, snapshot.box, -shiftX, -shiftY);

    bool sourceMono = source->mono;
    bool destMono = canvas.mono();
    Pixel sourceBackground = host::pixelFromColor(ss.bkColor & 0xFFFFFF);
    Pixel monoZero = canvas.pixelOf(ds.textColor);
    Pixel monoOne = canvas.pixelOf(ds.bkColor);
    auto convert = [&](Pixel s) -> Pixel {
        if (sourceMono == destMono) return s;
        if (sourceMono) return s ? monoOne : monoZero;
        return s == sourceBackground ? kWhitePixel : 0;
    };
    Pixel pattern = 0;
    if (usesPattern(rop)) pattern = brushPixel(canvas, ds.brush).value_or(0);

    Box copied = snapshot.box.offset(-shiftX, -shiftY);
    host::Surface& to = canvas.surface();
    canvas.forEachClipped(copied, [&](const Box& part) {
        for (int row = part.top; row < part.bottom; ++row) {
            const Pixel* in = snapshot.row(row + shiftY) + shiftX;
            Pixel* out = to.row(row);
            if (rop == kSrcCopy && sourceMono == destMono) {
                std::copy(in + part.left, in + part.right, out + part.left);
                continue;
            }
            for (int col = part.left; col < part.right; ++col)
                out[col] = applyRop(rop, pattern, convert(in[col]), out[col]);
        }
    });
    canvas.touched(copied);
    for (host::TextRun& run : runs)
        canvas.drewText(boxOf(run.rect).intersect(copied), std::move(run.text), std::move(run.edges));
    return TRUE;
}
