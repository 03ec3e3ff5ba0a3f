// The platform's texts are Windows-1252 bytes; scripts are written in UTF-8.
#pragma once

#include <cstdint>
#include <optional>

namespace rescomp {

// The Windows-1252 byte of a Unicode code point, or none when the code page has no such character.
std::optional<uint8_t> windows1252FromCodePoint(uint32_t codePoint);

} // namespace rescomp
