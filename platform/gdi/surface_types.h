// The units of drawing on a surface: the pixel as the GDI names it, with its white and its colour mask,
// and a box of surface coordinates (canvas.cpp). Nothing outside platform/gdi includes it.
#pragma once

#include "platform/api/types.h"
#include "platform/host/host.h"

namespace platform::gdi {

namespace host = platform::host;
using host::Pixel;

constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr Pixel kPixelMask = 0xFFFFFF;

// A rectangle in surface coordinates with 32-bit sides, free of the 16-bit limits of RECT.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool isEmpty() const { return left >= right || top >= bottom; }
    Box intersect(const Box& other) const;
    Box offset(int dx, int dy) const { return Box{left + dx, top + dy, right + dx, bottom + dy}; }
};
Box boxOf(const RECT& rect);
// The box clamped to the 16-bit range; for boxes already inside a surface nothing changes.
RECT rectOf(const Box& box);

} // namespace platform::gdi
