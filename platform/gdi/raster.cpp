// Raster operations on pixels: the ternary operations of PatBlt and BitBlt, the binary modes of pens
// and brushes expressed as ternary operations, and the fills that every shape ends in.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

constexpr uint8_t kBlack = 0x00;
constexpr uint8_t kWhite = 0xFF;
constexpr uint8_t kInvert = 0x55;
constexpr uint8_t kPatInvert = 0x5A;
constexpr uint8_t kNop = 0xAA;

template <class Op> void eachRow(host::Surface& surface, const Box& part, Op op) {
    for (int y = part.top; y < part.bottom; ++y) {
        Pixel* row = surface.row(y);
        op(row + part.left, row + part.right);
    }
}

} // namespace

Pixel monoPixel(Pixel p) {
    // The nearer of black and white: the sum of the components above half of the full sum.
    int sum = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    return sum > 382 ? kWhitePixel : 0;
}

uint8_t ropOfMode(int rop2) {
    // A binary mode's value minus one is its truth table over (pen, destination) = bit 2 * P + D.
    int table = std::clamp(rop2, R2_BLACK, R2_WHITE) - 1;
    uint8_t rop = 0;
    for (int i = 0; i < 8; ++i) {
        int p = (i >> 2) & 1;
        int d = i & 1;
        if ((table >> (p * 2 + d)) & 1) rop = static_cast<uint8_t>(rop | (1 << i));
    }
    return rop;
}

Pixel applyRop(uint8_t rop, Pixel pattern, Pixel source, Pixel dest) {
    Pixel result = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((rop >> i) & 1)) continue;
        result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? dest : ~dest);
    }
    return result & kPixelMask;
}

void fillBox(Canvas& canvas, const Box& box, Pixel pattern, uint8_t rop) {
    if (!canvas.canDraw() || rop == kNop) return;
    host::Surface& surface = canvas.surface();
    canvas.forEachClipped(box, [&](const Box& part) {
        switch (rop) {
        case kPatCopy:
            eachRow(surface, part, [&](Pixel* a, Pixel* b) { std::fill(a, b, pattern); });
            break;
        case kBlack:
            eachRow(surface, part, [](Pixel* a, Pixel* b) { std::fill(a, b, Pixel{0}); });
            break;
        case kWhite:
            eachRow(surface, part, [](Pixel* a, Pixel* b) { std::fill(a, b, kWhitePixel); });
            break;
        case kInvert:
            eachRow(surface, part, [](Pixel* a, Pixel* b) {
                for (; a != b; ++a)
                    *a = ~*a & kPixelMask;
            });
            break;
        case kPatInvert:
            eachRow(surface, part, [&](Pixel* a, Pixel* b) {
                for (; a != b; ++a)
                    *a ^= pattern;
            });
            break;
        default:
            eachRow(surface, part, [&](Pixel* a, Pixel* b) {
                for (; a != b; ++a)
                    *a = applyRop(rop, pattern, 0, *a);
            });
        }
    });
    canvas.touched(box);
}

void plot(Canvas& canvas, int x, int y, Pixel pattern, uint8_t rop) {
    if (!canvas.contains(x, y)) return;
    Pixel& p = canvas.surface().row(y)[x];
    p = rop == kPatCopy ? pattern : applyRop(rop, pattern, 0, p);
}

std::optional<Pixel> brushPixel(const Canvas& canvas, HBRUSH handle) {
    if (handle >= 1 && handle <= COLOR_COUNT) return canvas.pixelOf(GetSysColor(handle - 1));
    BrushObject* brush = find<BrushObject>(handle);
    if (!brush || brush->log.lbStyle != BS_SOLID) return std::nullopt;
    return canvas.pixelOf(brush->log.lbColor);
}

} // namespace platform::gdi
