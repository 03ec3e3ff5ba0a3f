// The glyph cache: each character's glyph is rendered once per realized font, and for the colour pairs
// used last each character's cell is composed once, so that drawing a row of text mostly copies cells.
#include <algorithm>

#include "platform/gdi/realized_font.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// Enough for the text, highlight and disabled colours of a few windows at once.
constexpr size_t kCellSets = 8;

} // namespace

// Renders on first request and keeps the result in the character's slot. overhanging_ is set in
// the same step, so its entry says something about a character only after glyph has run for it.
const Glyph& RealizedFont::glyph(BYTE c) {
    std::unique_ptr<Glyph>& g = glyphs_[c];
    if (!g) {
        g = std::make_unique<Glyph>(render(c));
        overhanging_[c] = !g->overhang.empty();
    }
    return *g;
}

// Keeps the sets ordered by last use, the newest in front. With A, B, C stored, a match on C
// rotates them to C, A, B. A new set at the limit first drops the one at the back, so a returned
// reference lasts only until later calls push its set out.
CellSet& RealizedFont::cellSet(Pixel foreground, Pixel background, bool mono) {
    auto match = std::find_if(cellSets_.begin(), cellSets_.end(), [&](const std::unique_ptr<CellSet>& set) {
        return set->foreground == foreground && set->background == background && set->mono == mono;
    });
    if (match != cellSets_.end()) {
        std::rotate(cellSets_.begin(), match, match + 1);
        return *cellSets_.front();
    }
    if (cellSets_.size() == kCellSets) cellSets_.pop_back();
    auto set = std::make_unique<CellSet>();
    set->foreground = foreground;
    set->background = background;
    set->mono = mono;
    cellSets_.insert(cellSets_.begin(), std::move(set));
    return *cellSets_.front();
}

// Returns the composed pixels row by row, advance(c) wide and tmHeight high, or null for a cell
// without area. Since null in ready can also mean "not composed yet", built tells the two apart
// and an empty cell is not composed again.
const Pixel* RealizedFont::cell(CellSet& set, BYTE c) {
    if (const Pixel* ready = set.ready[c]) return ready;
    std::vector<Pixel>& cell = set.cells[c];
    if (!set.built[c]) {
        set.built[c] = true;
        int width = advance(c);
        int height = metrics_.tmHeight;
        cell.assign(static_cast<size_t>(width) * static_cast<size_t>(height), set.background);
        const Glyph& g = glyph(c);
        // Ink outside the cell is cut off here. With g.left = -1, a glyph 8 wide and a cell 6
        // wide, x runs from 0 to 5 and reads coverage columns 1 to 6.
        for (int y = std::max(0, g.top); y < std::min(height, g.top + g.height); ++y)
            for (int x = std::max(0, g.left); x < std::min(width, g.left + g.width); ++x) {
                uint8_t a = g.coverage[static_cast<size_t>(y - g.top) * static_cast<size_t>(g.width) +
                                       static_cast<size_t>(x - g.left)];
                Pixel& p = cell[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                p = blendPixel(set.foreground, p, a, set.mono);
            }
    }
    set.ready[c] = cell.empty() ? nullptr : cell.data();
    return set.ready[c];
}

// Counts only the glyphs rendered so far, by the entries in use and not by the capacity the
// vectors have reserved.
size_t RealizedFont::glyphBytes() const {
    size_t bytes = 0;
    for (const std::unique_ptr<Glyph>& g : glyphs_)
        if (g) bytes += sizeof(Glyph) + g->coverage.size() + g->overhang.size() * sizeof(InkPixel);
    return bytes;
}

size_t RealizedFont::cellBytes() const {
    size_t bytes = 0;
    for (const std::unique_ptr<CellSet>& set : cellSets_) {
        bytes += sizeof(CellSet);
        for (const std::vector<Pixel>& cell : set->cells)
            bytes += cell.size() * sizeof(Pixel);
    }
    return bytes;
}

} // namespace platform::gdi
