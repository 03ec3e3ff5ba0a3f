// The icon as the desktop files hold it: a square of 8-bit RGBA pixels, made from the XPM picture by
// whole-factor scaling so the pixel art keeps its look.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/rescomp/resources.h"

namespace icongen {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // four bytes per pixel, top row first
};

// The picture at size x size pixels. It is first enlarged by a whole factor, each pixel becoming a block of
// equal pixels, then reduced by a whole factor, each block of pixels averaged into one (the factors are
// size / g and side / g, g their greatest common divisor). Reducing by averaging keeps the one-pixel lines
// that picking every other pixel would drop. The picture must be square.
RgbaImage scaledIcon(const rescomp::Picture& picture, int size);

} // namespace icongen
