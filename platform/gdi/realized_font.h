// Realized fonts: a logical font matched to a face at a pixel size, with its metrics, glyphs and cells
// (font_realization.cpp, glyph_cache.cpp), shared by the font objects with the same LOGFONT
// (font_cache.cpp); the font selected into a DC (fonts.cpp) and the blending of ink into the pixels
// under it. Nothing outside platform/gdi includes it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

struct DeviceContext;

// A pixel of ink outside its character's cell, relative to the cell's top-left corner.
struct InkPixel {
    int x = 0;
    int y = 0;
    uint8_t coverage = 0;
};

// The ink of one character relative to the top-left corner of its cell, with 8-bit coverage.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    std::vector<InkPixel> overhang; // the ink that lies outside the cell (advance x tmHeight)
};

// A horizontal band of the cell: the underline or the strike-out line.
struct Band {
    int top = 0;
    int height = 0;
};

// The characters' cells in one pair of colours: background with the ink inside the cell blended in.
struct CellSet {
    Pixel foreground = 0;
    Pixel background = 0;
    bool mono = false;
    std::array<std::vector<Pixel>, 256> cells;
    std::array<const Pixel*, 256> ready{}; // the cells built, for a quick look-up
    std::bitset<256> built;
};

// A logical font matched to an installed face at a pixel size: its metrics, advances and glyphs, all
// cached. Bytes are Windows-1252 characters. Without any usable face it still has metrics and draws
// no ink.
class RealizedFont {
public:
    explicit RealizedFont(const LOGFONT& log);
    ~RealizedFont();
    RealizedFont(const RealizedFont&) = delete;
    RealizedFont& operator=(const RealizedFont&) = delete;

    const TEXTMETRIC& metrics() const { return metrics_; }
    const std::string& faceName() const { return faceName_; }
    int advance(BYTE c);
    // The one advance of a fixed-pitch font, 0 for a proportional one.
    int fixedAdvance() const { return fixedPitch_ ? fixedAdvance_ : 0; }
    const Glyph& glyph(BYTE c);
    // Whether the glyph of c, once rendered, has ink outside its cell.
    bool overhangs(BYTE c) const { return overhanging_[c]; }
    Band underline() const { return underline_; }
    Band strikeOut() const { return strikeOut_; }
    // The few colour pairs used last keep their cells.
    CellSet& cellSet(Pixel foreground, Pixel background, bool mono);
    // The cell of c (advance(c) x tmHeight pixels), or null for a character without width.
    const Pixel* cell(CellSet& set, BYTE c);
    // The memory of the rendered glyphs and of the composed cells.
    size_t glyphBytes() const;
    size_t cellBytes() const;
    // Frees the composed cells; they are composed again from the glyphs when the font next draws.
    void releaseCells() { cellSets_.clear(); }

private:
    struct Face;
    int loadAdvance(BYTE c);
    Glyph render(BYTE c);
    void usePlaceholder(const LOGFONT& log);

    std::unique_ptr<Face> face_;
    TEXTMETRIC metrics_{};
    std::string faceName_;
    bool fixedPitch_ = false;
    int fixedAdvance_ = 0;
    std::array<int, 256> advances_{};
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
    std::bitset<256> overhanging_;
    std::vector<std::unique_ptr<CellSet>> cellSets_;
    Band underline_;
    Band strikeOut_;
};

// The realized fonts are shared by every font object with the same LOGFONT. A font object holds its
// realized font (holdFont) until it is deleted (dropFont); of the fonts that nothing holds, the few used
// last are kept for a font made again, and the others are released with their faces and glyphs.
//
// The realized font for the LOGFONT, for use within one call: it stays at least until the next call here.
RealizedFont& realizeFont(const LOGFONT& log);
// The realized font for the LOGFONT, held until a dropFont with the same LOGFONT for each holdFont.
RealizedFont& holdFont(const LOGFONT& log);
void dropFont(const LOGFONT& log);
// How many realized fonts are kept, held or not.
size_t realizedFontCount();
// The realized font selected into the DC.
RealizedFont& fontOf(DeviceContext& dc);

inline Pixel blendPixel(Pixel ink, Pixel under, unsigned coverage, bool mono) {
    if (mono) return coverage >= 128 ? ink : under;
    if (coverage >= 255) return ink;
    if (coverage == 0) return under;
    auto channel = [&](int shift) {
        unsigned a = (ink >> shift) & 0xFF;
        unsigned b = (under >> shift) & 0xFF;
        return ((a * coverage + b * (255 - coverage) + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace platform::gdi
