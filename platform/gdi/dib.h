// Bitmaps and icons from packed device-independent bitmaps, the form in which the resources hold them.
// The data comes from outside the program's code, so every size and offset is checked against the
// length given; malformed data gives no handle.
#pragma once

#include <cstddef>

#include "platform/api/types.h"

namespace platform::gdi {

// A bitmap resource: BITMAPINFOHEADER, colour table, bits. A colour bitmap compatible with the screen.
HBITMAP createBitmapFromPackedDib(const void* data, size_t size);
// One image of an icon resource: BITMAPINFOHEADER with twice the icon's height, colour table, the
// colour (XOR) bits, then the 1-bit AND mask, both bottom-up.
HICON createIconFromPackedDib(const void* data, size_t size);

} // namespace platform::gdi
