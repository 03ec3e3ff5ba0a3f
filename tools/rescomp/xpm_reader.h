// Reads the pictures of the resource script: XPM 3 files (C source text with one quoted string for the
// values, one per colour and one per row of pixels).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/rescomp/diagnostics.h"
#include "tools/rescomp/resources.h"

namespace rescomp {

// Colours are #RGB, #RRGGBB, #RRRRGGGGBBBB, black, white or None (transparent). Pictures are at most
// 4096 pixels wide and high.
std::optional<Picture> readXpm(std::string_view text, const std::string& file, Diagnostics& diagnostics);

} // namespace rescomp
