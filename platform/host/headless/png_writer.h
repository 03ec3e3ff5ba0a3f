// Screenshots as PNG files.
#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"

namespace platform::host {

// Writes width x height pixels (rows top to bottom) as an 8-bit RGB PNG. False, with the reason in error,
// when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<Pixel>& pixels,
              std::string& error);

} // namespace platform::host
