#include "view/LineImage.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/api/user.h"
#include "view/DataScan.h"

namespace {

// What a byte shows in its cell: itself when the platform counts it as a letter or digit or it is printable
// ASCII, "." for the other bytes from 0x7F on, nothing (0) for a control character.
const std::array<char, 256>& cellGlyphs() {
    static const std::array<char, 256> glyphs = [] {
        std::array<char, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            char c = static_cast<char>(byte);
            if (IsCharAlphaNumeric(c) || (byte >= 0x20 && byte <= 0x7E))
                table[byte] = c;
            else if (byte >= 0x7F)
                table[byte] = '.';
        }
        return table;
    }();
    return glyphs;
}

} // namespace

const char* renderLineImage(const char* line, const char* end, int width, int64_t firstColumn, char* image,
                            int& cells) {
    const auto& glyphs = cellGlyphs();
    int64_t column = 0; // columns the line has taken so far
    int64_t cell = 0;   // where the next visible character goes
    const char* p = line;
    for (; p < end; ++p) {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (byte == '\n') break;
        // The cell never moves back, so from the right edge on nothing more is drawn: only the line's end
        // is wanted.
        if (cell >= width) {
            auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            p = newline ? newline : end;
            break;
        }
        if (byte == '\t') {
            column += 8 - column % 8;
            if (column > firstColumn) {
                int64_t next = column - firstColumn;
                std::memset(image + cell, ' ', static_cast<size_t>(std::min<int64_t>(next, width) - cell));
                cell = next;
            }
        } else if (char glyph = glyphs[byte]) {
            if (++column > firstColumn) image[cell++] = glyph;
        } else {
            // Control characters take their columns but no cells.
            const char* runEnd = skipControlBytes(p, end);
            column += runEnd - p;
            p = runEnd - 1;
        }
    }
    cells = static_cast<int>(std::min<int64_t>(cell, width));
    return p;
}
