// Making bitmaps (bitmaps.cpp) and icons (icons.cpp), as the bitmap calls and the decoder of
// device-independent pictures do. Nothing outside platform/gdi includes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/handle_table.h"

namespace platform::gdi {

// Bytes per row of a bitmap's device-dependent bits (rows are padded to an even length).
int bitmapRowBytes(int width, int bitsPixel);
// A black bitmap; none when the size is out of range or memory runs out.
std::unique_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel);
// Whether a bitmap compatible with the DC is monochrome (a memory DC holding a monochrome bitmap).
bool compatibleBitmapIsMono(HDC dc);

// ---- Icons (icons.cpp) ----
// An icon of the image and mask (nonzero = the screen shows through), width * height each.
HICON makeIcon(int width, int height, std::vector<Pixel> image, std::vector<uint8_t> mask);

} // namespace platform::gdi
