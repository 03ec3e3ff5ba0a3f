// The raster primitives that the drawing calls share: colours as a monochrome device shows them, the
// raster operations, filling, plotting and the brush's pattern colour (raster.cpp), and the pen's lines
// (lines.cpp). Nothing outside platform/gdi includes it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/gdi.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

class Canvas;
struct DeviceContext;

// ---- Raster operations (raster.cpp) ----
// The nearest of black and white, as a monochrome device shows a colour.
Pixel monoPixel(Pixel pixel);
// A ternary raster operation: the result byte of a ROP3 code (bits 16-23).
inline uint8_t ropIndex(DWORD rop) {
    return static_cast<uint8_t>((rop >> 16) & 0xFF);
}
constexpr uint8_t kPatCopy = 0xF0;
// Whether the result depends on the pattern (0xF0) or on the source (0xCC) at all.
inline bool usesPattern(uint8_t rop) {
    return ((rop >> 4) & 0x0F) != (rop & 0x0F);
}
inline bool usesSource(uint8_t rop) {
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}
// The ternary operation that applies a binary mode (R2_) with the pen or brush as pattern.
uint8_t ropOfMode(int rop2);
Pixel applyRop(uint8_t rop, Pixel pattern, Pixel source, Pixel dest);
// Fills the box (surface coordinates) with the pattern colour combined with the destination.
void fillBox(Canvas& canvas, const Box& box, Pixel pattern, uint8_t rop);
// Sets one pixel (surface coordinates) if the canvas holds it; the caller marks what it touched.
void plot(Canvas& canvas, int x, int y, Pixel pattern, uint8_t rop);

// The brush as a pattern colour; none for a null or unknown brush. A brush value from 1 to COLOR_COUNT
// stands for the system colour one below it.
std::optional<Pixel> brushPixel(const Canvas& canvas, HBRUSH brush);

// ---- Lines (lines.cpp) ----
// Draws the line with the DC's pen from (x0, y0) to (x1, y1), device coordinates, the end point excluded.
void strokeLine(DeviceContext& dc, Canvas& canvas, int x0, int y0, int x1, int y1);
// The width of the DC's pen in device pixels; 0 for the null pen.
int penWidth(const DeviceContext& dc);

} // namespace platform::gdi
