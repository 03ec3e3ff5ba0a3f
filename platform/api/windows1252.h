// Extension: the code page of the layer's texts. Every byte of a text is one Windows-1252 character. The five
// bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of
// the same number, as the code page's own conversion to Unicode does, so that any text converts to Unicode
// and back unchanged. The one table of the tree: the layer's text drawing and conversions and the resource
// compiler all read it.
#pragma once

#include <optional>

namespace platform {

// The characters of bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
inline constexpr char32_t windows1252HighCharacters[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Unicode character of a byte.
constexpr char32_t unicodeOfWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? windows1252HighCharacters[byte - 0x80] : byte;
}

// The byte of a Unicode character, or none when Windows-1252 cannot show it.
constexpr std::optional<unsigned char> windows1252OfUnicode(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < 32; ++i)
        if (windows1252HighCharacters[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace platform
