// The icon's scalable form: the pixel art as an SVG of square pixels that stay sharp at any size.
#pragma once

#include <string>

#include "tools/rescomp/resources.h"

namespace icongen {

// One rectangle per run of equal pixels in a row; transparent pixels are left out.
std::string pixelArtSvg(const rescomp::Picture& picture);

} // namespace icongen
