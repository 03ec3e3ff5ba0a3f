// PNG files: the one writer of the tree, for the headless host's screenshots and the icon generator's icons.
// It is a library of its own (platform_png), the one code that knows libpng.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace platform::host {

// Writes a width x height image of 8-bit channels, RGB or (with alpha) RGBA, asking fillRow for the bytes of
// each row from the top down. False, with the reason in error, when the file cannot be written.
bool writePngRows(const std::string& path, int width, int height, bool alpha,
                  const std::function<void(int y, uint8_t* row)>& fillRow, std::string& error);

// Writes width x height pixels (rows top to bottom) as an 8-bit RGB PNG. False, with the reason in error,
// when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<Pixel>& pixels,
              std::string& error);

} // namespace platform::host
