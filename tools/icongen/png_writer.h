// Writes an RGBA image as a PNG file (8 bits per channel, with alpha), through the PNG writer of the
// platform.
#pragma once

#include <string>

#include "tools/icongen/icon_image.h"

namespace icongen {

// False, with the reason in error, when the file cannot be written.
bool writePng(const RgbaImage& image, const std::string& path, std::string& error);

} // namespace icongen
