// Conversion between the code page of platform/api/windows1252.h and UTF-8.
#include "platform/host/windows1252.h"

#include <cstdint>

#include "platform/api/windows1252.h"

namespace platform::host {

namespace {

std::optional<char> byteOf(char32_t c) {
    std::optional<unsigned char> byte = windows1252OfUnicode(c);
    if (!byte) return std::nullopt;
    return static_cast<char>(*byte);
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at pos and moves past it; none for a malformed or overlong sequence.
std::optional<char32_t> decodeUtf8(std::string_view text, size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF5 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0) return std::nullopt;
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return std::nullopt;
        auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

// Converts character by character; for a malformed sequence or a character without a byte it asks
// unmapped whether to go on (after the sequence's first byte) or to give up.
template <typename Unmapped> bool convertUtf8(std::string_view text, std::string& out, Unmapped unmapped) {
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        auto c = decodeUtf8(text, pos);
        auto b = c ? byteOf(*c) : std::nullopt;
        if (b) {
            out += *b;
            continue;
        }
        if (!unmapped()) return false;
        if (!c) pos = start + 1;
    }
    return true;
}

} // namespace

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char b : text)
        appendUtf8(out, unicodeOfWindows1252(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text) {
    std::string out;
    if (!convertUtf8(text, out, [] { return false; })) return std::nullopt;
    return out;
}

std::string windows1252FromUtf8Replacing(std::string_view text, std::string_view replacement) {
    std::string out;
    convertUtf8(text, out, [&] {
        out += replacement;
        return true;
    });
    return out;
}

} // namespace platform::host
