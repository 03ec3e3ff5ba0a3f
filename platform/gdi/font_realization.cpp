// Realizing a logical font with FreeType: opening the matched face, sizing it as the LOGFONT asks
// (a positive height is the cell height, a negative one the character height, 0 the default), the text
// metrics, the advances and the rendering of glyphs. Weight and slant the face lacks are synthesised.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "platform/api/windows1252.h"
#include "platform/gdi/font_matching.h"
#include "platform/gdi/realized_font.h"

namespace platform::gdi {

namespace {

// Opens the face matched to a LOGFONT with FreeType, sizes it, and derives the text metrics, line
// positions, advances and glyph coverage from it. The constructor does this in a fixed order,
// since metrics read from the face change with each size request: height, then width, then the
// metrics. Advances and pictures both go through Face::load, so synthesised styles affect them
// alike. When no face can be used, a placeholder supplies fixed metrics and the glyphs come out
// empty.
constexpr int kDefaultCellHeight = 16;
// Larger requests are drawn at this height: every glyph of a font stays a modest bitmap.
constexpr int kMaxPixelHeight = 400;

// Never released, so that fonts may still be realized and released while the program ends.
FT_Library freeTypeLibrary() {
    // Made on first use; if FreeType cannot start, null is remembered and openFace then fails for
    // each file.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

// Rounds FreeType's 26.6 fixed point, 64 units to the pixel, to the nearest pixel: 100 gives 132
// >> 6 = 2, and 95 gives 1.
int roundPixels(FT_Pos value) {
    return static_cast<int>((value + 32) >> 6);
}

} // namespace

// The FreeType face together with what each glyph load needs to know: how to look up a character
// and which styles to synthesise.
struct RealizedFont::Face {
    FT_Face face = nullptr;
    bool symbol = false; // a symbol font, addressed through the private-use area
    bool embolden = false;
    bool oblique = false;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    FT_UInt glyphIndex(BYTE c) const {
        // Symbol fonts place their characters from 0xF000 up, so 0x41 is looked up as 0xF041.
        // Other fonts are addressed by the Unicode value of the Windows-1252 byte.
        return FT_Get_Char_Index(face, symbol ? 0xF000u | c : static_cast<FT_ULong>(unicodeOfWindows1252(c)));
    }
    // Loads the glyph (hinted lightly, as on screen) and applies the synthesised styles.
    bool load(BYTE c) const {
        // A face has one glyph slot, which each load overwrites; whatever is wanted from a glyph
        // must be read before the next load.
        if (FT_Load_Glyph(face, glyphIndex(c), FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
        if (oblique) FT_GlyphSlot_Oblique(face->glyph);
        if (embolden) FT_GlyphSlot_Embolden(face->glyph);
        return true;
    }
};

namespace {

FT_Face openFace(const FaceFile& file) {
    FT_Library library = freeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
    // Bitmap-only fonts are refused, since the sizing and the synthesised styles work on outlines.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

} // namespace

RealizedFont::RealizedFont(const LOGFONT& log) : face_(std::make_unique<Face>()) {
    // -1 marks an advance not measured yet; advance() fills these in when they are first asked
    // for.
    advances_.fill(-1);
    std::optional<FaceFile> file = matchFace(log);
    FT_Face face = file ? openFace(*file) : nullptr;
    // The matched file may be missing or unreadable, so one other installed face is tried before
    // settling for the placeholder.
    if (!face) {
        file = fallbackFace();
        face = file ? openFace(*file) : nullptr;
    }
    if (!face) {
        usePlaceholder(log);
        return;
    }
    face_->face = face;
    face_->embolden = file->synthesizeBold;
    face_->oblique = file->synthesizeItalic;
    // Without a Unicode map the symbol map is tried; symbol is set only when that one was
    // selected.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        face_->symbol = FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0;
    faceName_ = file->family;
    fixedPitch_ = FT_IS_FIXED_WIDTH(face) || file->mono;

    int requested = log.lfHeight == 0 ? kDefaultCellHeight : std::abs(int{log.lfHeight});
    int cellHeight = std::min(requested, kMaxPixelHeight);
    FT_Size_RequestRec request{};
    // A cell height is fitted to ascender plus descender, a character height to the em square. The
    // same number therefore gives a larger face when negative, in fonts whose ascender and
    // descender together exceed the em.
    request.type = log.lfHeight >= 0 ? FT_SIZE_REQUEST_TYPE_REAL_DIM : FT_SIZE_REQUEST_TYPE_NOMINAL;
    request.height = cellHeight * 64;
    if (FT_Request_Size(face, &request) != 0) {
        usePlaceholder(log);
        return;
    }
    // A reference, so the values below follow each later FT_Request_Size.
    const FT_Size_Metrics& m = face->size->metrics;
    // Rounding ascent and descent up to whole pixels can make them overrun the cell height asked for;
    // the face is then made a little smaller, so that the descenders (the underscore) stay in the cell.
    auto roundedCell = [&] { return roundPixels(m.ascender) + roundPixels(-m.descender); };
    // Steps of a quarter pixel, down to three quarters of the height asked for. A 16-pixel cell
    // starts at 1024 and stops at 768 at the latest, after 16 steps.
    while (log.lfHeight > 0 && roundedCell() > cellHeight && request.height > cellHeight * 48) {
        request.height -= 16;
        FT_Request_Size(face, &request);
    }
    TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The average character width in pixels at the present size: from the OS/2 table when it has
    // one, otherwise the advance of 'x'. Called again after the width request, it gives the
    // stretched width.
    auto naturalAverage = [&] {
        if (os2 && os2->xAvgCharWidth > 0) return roundPixels(FT_MulFix(os2->xAvgCharWidth, m.x_scale));
        return loadAdvance('x');
    };
    if (log.lfWidth > 0) {
        int average = naturalAverage();
        if (average > 0) {
            // Widens or narrows the face in proportion to its natural average. At height 1024 with
            // an average of 8, a width of 12 asks for 1024 * 12 / 8 = 1536. The clamp keeps it
            // between 1 and 400 pixels.
            request.width = std::clamp<FT_Long>(FT_Long{request.height} * log.lfWidth / average, 64,
                                                64 * kMaxPixelHeight);
            FT_Request_Size(face, &request);
        }
    }

    TEXTMETRIC& tm = metrics_;
    int ascent = roundPixels(m.ascender);
    int descent = roundPixels(-m.descender);
    if (log.lfHeight > 0) {
        // A cell height asked for is the cell height given.
        ascent = std::min(ascent, cellHeight);
        // The descent takes the rest, so the two add up exactly: cell 16 and ascent 13 leave 3.
        descent = cellHeight - ascent;
    }
    tm.tmHeight = static_cast<int16_t>(ascent + descent);
    tm.tmAscent = static_cast<int16_t>(ascent);
    tm.tmDescent = static_cast<int16_t>(descent);
    // The part of the cell beyond the em: height 16 at 14 pixels per em gives 2. It is held at 0
    // when the em is the larger.
    tm.tmInternalLeading = static_cast<int16_t>(std::max(0, tm.tmHeight - m.y_ppem));
    tm.tmExternalLeading = static_cast<int16_t>(std::max(0, roundPixels(m.height) - tm.tmHeight));
    if (fixedPitch_) {
        // Measured directly, because advance() would return the fixedAdvance_ that is only now
        // being set.
        fixedAdvance_ = loadAdvance('0');
        tm.tmAveCharWidth = tm.tmMaxCharWidth = static_cast<int16_t>(fixedAdvance_);
    } else {
        tm.tmAveCharWidth = static_cast<int16_t>(naturalAverage());
        // The maximum is kept from falling below the average.
        tm.tmMaxCharWidth =
            static_cast<int16_t>(std::max(roundPixels(m.max_advance), int{tm.tmAveCharWidth}));
    }
    tm.tmWeight = static_cast<int16_t>(file->bold || file->synthesizeBold ? FW_BOLD : FW_NORMAL);
    tm.tmItalic = log.lfItalic ? 1 : 0;
    tm.tmUnderlined = log.lfUnderline ? 1 : 0;
    tm.tmStruckOut = log.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    BYTE family = log.lfPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE) family = fixedPitch_ ? FF_MODERN : FF_SWISS;
    // Despite its name, TMPF_FIXED_PITCH is set for variable-pitch fonts and clear for fixed ones.
    tm.tmPitchAndFamily =
        static_cast<BYTE>((fixedPitch_ ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | family);
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;

    // Turns a height above the baseline into a row counted from the cell's top, and keeps the
    // whole band inside the cell. With ascent 13 and height 16, a top 2 below the baseline gives
    // row 13 + 2 = 15.
    auto band = [&](int topFromBaseline, int thickness) {
        int height = std::clamp(thickness, 1, std::max(1, int{tm.tmHeight}));
        return Band{std::clamp(ascent - topFromBaseline, 0, std::max(0, tm.tmHeight - height)), height};
    };
    int underlineThickness = std::max(1, roundPixels(FT_MulFix(face->underline_thickness, m.y_scale)));
    // The font gives the position as negative below the baseline; the sign is turned, and at least
    // one pixel keeps the line off the baseline.
    int underlineDepth = std::max(1, roundPixels(-FT_MulFix(face->underline_position, m.y_scale)));
    underline_ = band(-underlineDepth, underlineThickness);
    int strikeHeight = os2 && os2->yStrikeoutSize > 0 ? roundPixels(FT_MulFix(os2->yStrikeoutSize, m.y_scale))
                                                      : underlineThickness;
    // Without a strikeout position in the font the line goes a third of the ascent above the
    // baseline: ascent 13 gives 4, so row 9.
    int strikeRise = os2 && os2->yStrikeoutPosition > 0
                         ? roundPixels(FT_MulFix(os2->yStrikeoutPosition, m.y_scale))
                         : ascent / 3;
    strikeOut_ = band(strikeRise, strikeHeight);
}

// Defined here, where Face is a complete type that can be deleted.
RealizedFont::~RealizedFont() = default;

// Without any usable font the text keeps its place: fixed cells of the size asked for, without ink.
void RealizedFont::usePlaceholder(const LOGFONT& log) {
    face_->face = nullptr;
    fixedPitch_ = true;
    int height =
        std::clamp(log.lfHeight == 0 ? kDefaultCellHeight : std::abs(int{log.lfHeight}), 1, kMaxPixelHeight);
    // Cells are half as wide as high. The default height of 16 gives width 8, ascent 12 and
    // descent 4, with the underline at row 12 and the strikeout at row 6.
    fixedAdvance_ = std::max(1, height / 2);
    metrics_ = TEXTMETRIC{};
    metrics_.tmHeight = static_cast<int16_t>(height);
    metrics_.tmAscent = static_cast<int16_t>(height * 4 / 5);
    metrics_.tmDescent = static_cast<int16_t>(height - metrics_.tmAscent);
    metrics_.tmAveCharWidth = metrics_.tmMaxCharWidth = static_cast<int16_t>(fixedAdvance_);
    metrics_.tmWeight = FW_NORMAL;
    metrics_.tmLastChar = 0xFF;
    metrics_.tmFirstChar = 0x20;
    metrics_.tmBreakChar = 0x20;
    metrics_.tmPitchAndFamily = FF_MODERN;
    underline_ = Band{metrics_.tmAscent, 1};
    strikeOut_ = Band{metrics_.tmAscent / 2, 1};
}

// A missing face or a failed load gives 0, and the result is not negative, so it cannot be
// confused with the -1 of an unmeasured advance.
int RealizedFont::loadAdvance(BYTE c) {
    if (!face_->face || !face_->load(c)) return 0;
    return std::max(0, roundPixels(face_->face->glyph->advance.x));
}

// Fixed-pitch fonts use one advance for each character; for others the first request measures and
// stores it, a failed load being stored as 0.
int RealizedFont::advance(BYTE c) {
    if (fixedPitch_) return fixedAdvance_;
    int& a = advances_[c];
    if (a < 0) a = loadAdvance(c);
    return a;
}

// Draws one character as coverage from 0 to 255, placed relative to the cell's upper-left corner.
// On failure the glyph is returned empty.
Glyph RealizedFont::render(BYTE c) {
    Glyph glyph;
    if (!face_->face || !face_->load(c)) return glyph;
    FT_GlyphSlot slot = face_->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline, while rows here count down from the cell's top:
    // ascent 13 and bitmap_top 10 give row 3.
    glyph.top = metrics_.tmAscent - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        // pitch is the byte step from row to row and can differ from the width, so the rows are
        // copied one by one into a tight array.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        uint8_t* out = glyph.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(glyph.width);
        for (int x = 0; x < glyph.width; ++x)
            out[x] = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                         ? (((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0)
                         : row[x];
    }
    // This may load the glyph again and overwrite the slot, so it has to come after the bitmap has
    // been copied.
    int cellWidth = advance(c);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            int cx = glyph.left + x;
            int cy = glyph.top + y;
            uint8_t a = glyph.coverage[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) +
                                       static_cast<size_t>(x)];
            // Ink outside the cell is listed as well as kept in coverage. In a cell 8 wide, column
            // 7 is inside, while 8 and -1 are overhang.
            if (a && (cx < 0 || cy < 0 || cx >= cellWidth || cy >= metrics_.tmHeight))
                glyph.overhang.push_back(InkPixel{cx, cy, a});
        }
    return glyph;
}

} // namespace platform::gdi
