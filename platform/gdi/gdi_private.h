// What the files of the GDI share: the handle table, the object records, the device context with its
// attributes, and the canvas through which every drawing call reaches the pixels. Nothing outside
// platform/gdi includes it.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/gdi/region.h"
#include "platform/host/host.h"

namespace platform::gdi {

namespace host = platform::host;
using host::Pixel;

constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr Pixel kPixelMask = 0xFFFFFF;

// A rectangle in surface coordinates with 32-bit sides, free of the 16-bit limits of RECT.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool isEmpty() const { return left >= right || top >= bottom; }
    Box intersect(const Box& other) const;
    Box offset(int dx, int dy) const { return Box{left + dx, top + dy, right + dx, bottom + dy}; }
};
Box boxOf(const RECT& rect);
// The box clamped to the 16-bit range; for boxes already inside a surface nothing changes.
RECT rectOf(const Box& box);

enum class Kind : uint8_t { Pen, Brush, Font, Bitmap, Region, Palette, Icon, DC };

// Every handle of the table refers to one of these. A stock object is shared and never deleted;
// selections counts the device-context states (current and saved) that refer to the object.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    const Kind kind;
    bool stock = false;
    int selections = 0;
};

struct PenObject : Object {
    static constexpr Kind kKind = Kind::Pen;
    PenObject() : Object(kKind) {}
    LOGPEN log{};
};

struct BrushObject : Object {
    static constexpr Kind kKind = Kind::Brush;
    BrushObject() : Object(kKind) {}
    LOGBRUSH log{};
};

class RealizedFont;

// A font object holds its realized font from its first use until it is deleted.
struct FontObject : Object {
    static constexpr Kind kKind = Kind::Font;
    FontObject() : Object(kKind) {}
    ~FontObject() override;
    LOGFONT log{};
    RealizedFont* realized = nullptr; // matched on first use, shared by fonts with the same LOGFONT
};

// A bitmap keeps its pixels in a surface; a monochrome one (1 bit per pixel) holds only black and white.
struct BitmapObject : Object {
    static constexpr Kind kKind = Kind::Bitmap;
    BitmapObject() : Object(kKind) {}
    host::Surface surface;
    int bitsPixel = 32; // 1, 24 or 32: the layout of its device-dependent bits
    HDC selectedInto = 0;
    bool mono() const { return bitsPixel == 1; }
};

struct RegionObject : Object {
    static constexpr Kind kKind = Kind::Region;
    RegionObject() : Object(kKind) {}
    Region region;
};

struct PaletteObject : Object {
    static constexpr Kind kKind = Kind::Palette;
    PaletteObject() : Object(kKind) {}
};

// An icon: the colour image and the mask (nonzero = the screen shows through), drawn as
// screen = (screen AND mask) XOR image.
struct IconObject : Object {
    static constexpr Kind kKind = Kind::Icon;
    IconObject() : Object(kKind) {}
    int width = 0;
    int height = 0;
    std::vector<Pixel> image;
    std::vector<uint8_t> mask;
};

// The attributes and selections of a DC; SaveDC keeps copies of it.
struct DCState {
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    int currentX = 0;
    int currentY = 0;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;
    HPALETTE palette = 0;
    std::optional<Region> clip; // device coordinates
};

enum class DCKind : uint8_t {
    Surface, // a window's part of its top-level surface, made by the window manager
    Memory,  // draws into the selected bitmap
    Info,    // answers questions, draws nothing
    Display  // the whole screen: there is no surface of it to draw on
};

struct DeviceContext : Object {
    static constexpr Kind kKind = Kind::DC;
    DeviceContext() : Object(kKind) {}
    ~DeviceContext() override;

    DCKind dcKind = DCKind::Info;
    HWND window = 0;
    host::Surface* surface = nullptr; // where device pixels go; none draws nothing
    bool mono = false;                // a memory DC with a monochrome bitmap
    POINT origin{0, 0};               // device (0, 0) in surface coordinates
    Region visible;                   // surface coordinates
    DCState state;
    std::vector<DCState> saved;

    // The visible area narrowed by the clip region, in surface coordinates.
    const Region& drawable();
    void clipChanged() { drawableValid_ = false; }

private:
    Region drawable_;
    bool drawableValid_ = false;
};

// ---- Regions (regions.cpp) ----
int regionType(const Region& region); // NULLREGION, SIMPLEREGION or COMPLEXREGION
RECT normalizedRect(int left, int top, int right, int bottom);

// ---- The handle table (handle_table.cpp) ----
// Handles are reused oldest-freed first, and only once every 16-bit value has been used, so a stale
// handle is recognised for as long as possible.
HANDLE addObject(std::unique_ptr<Object> object);
Object* findObject(HANDLE handle);
void removeObject(HANDLE handle);

template <class T> T* find(HANDLE handle) {
    Object* object = findObject(handle);
    return object && object->kind == T::kKind ? static_cast<T*>(object) : nullptr;
}

template <class T> HANDLE addNew(std::unique_ptr<T> object) {
    return object ? addObject(std::move(object)) : 0;
}

// ---- Stock objects and selection (objects.cpp) ----
HGDIOBJ stockObject(int index);
// The 1 x 1 monochrome bitmap that every new memory DC starts with.
HBITMAP defaultBitmap();
// Counts a reference from a DC state to the object (and back).
void retain(HGDIOBJ object, HDC dc);
void release(HGDIOBJ object);
void retainState(const DCState& state, HDC dc);
void releaseState(const DCState& state);
// A memory DC takes its surface from the bitmap selected into it.
void selectBitmapSurface(DeviceContext& dc);
// ---- Bitmaps (bitmaps.cpp) ----
// Bytes per row of a bitmap's device-dependent bits (rows are padded to an even length).
int bitmapRowBytes(int width, int bitsPixel);
// A black bitmap; none when the size is out of range or memory runs out.
std::unique_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel);
// Whether a bitmap compatible with the DC is monochrome (a memory DC holding a monochrome bitmap).
bool compatibleBitmapIsMono(HDC dc);
// A DC with the default attributes and stock selections.
std::unique_ptr<DeviceContext> newDeviceContext(DCKind kind);
DeviceContext* findDC(HDC dc);
DCState* findState(HDC dc);

// ---- Coordinates (mapping.cpp) ----
// Device coordinates are held well inside the int range so that later arithmetic cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;
inline int clampCoordinate(int64_t value) {
    return static_cast<int>(value < -kCoordinateLimit  ? -kCoordinateLimit
                            : value > kCoordinateLimit ? kCoordinateLimit
                                                       : value);
}
POINT toPoint(int x, int y);
int deviceX(const DCState& state, int x);
int deviceY(const DCState& state, int y);
int64_t logicalX(const DCState& state, int x);
int64_t logicalY(const DCState& state, int y);
// The logical rectangle in device coordinates; normalize orders inverted sides, otherwise an inverted
// rectangle comes back empty.
Box deviceBox(const DCState& state, int left, int top, int right, int bottom, bool normalize);
// Lengths in logical units to device units and back (absolute values).
int deviceWidth(const DCState& state, int width);
int deviceHeight(const DCState& state, int height);
int logicalWidth(const DCState& state, int width);
int logicalHeight(const DCState& state, int height);

// ---- Colours (look.cpp and raster.cpp) ----
// The nearest of black and white, as a monochrome device shows a colour.
Pixel monoPixel(Pixel pixel);
int screenWidth();
int screenHeight();
// GetDeviceCaps of the screen, which every DC shares.
int screenCaps(int index);

// ---- The canvas (canvas.cpp): where a DC's drawing lands ----
// A canvas is the DC's surface with its drawable rectangles; drawing goes through it so that every call
// clips the same way, marks what it touched and keeps the record of text runs.
class Canvas {
public:
    explicit Canvas(DeviceContext& dc);

    bool canDraw() const { return surface_ != nullptr && !clipBounds_.isEmpty(); }
    host::Surface& surface() { return *surface_; }
    bool mono() const { return mono_; }
    const std::vector<RECT>& clipRects() const { return *clipRects_; }
    const Box& clipBounds() const { return clipBounds_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }
    // Device coordinates of the DC to surface coordinates.
    Box fromDevice(const Box& device) const { return device.offset(originX_, originY_); }
    // The colour as the surface holds it.
    Pixel pixelOf(COLORREF color) const;

    bool contains(int x, int y) const;
    // Calls f(box) for each part of the box (surface coordinates) inside the drawable area.
    template <class F> void forEachClipped(const Box& box, F&& f) const {
        Box visible = box.intersect(clipBounds_);
        if (visible.isEmpty()) return;
        for (const RECT& r : *clipRects_) {
            Box part = visible.intersect(boxOf(r));
            if (!part.isEmpty()) f(part);
        }
    }
    // Something was drawn over the box: the surface presents it again and text under it is gone.
    void touched(const Box& box);
    // The box is to be presented again; the text under it stays on record (a line that belongs to it).
    void marked(const Box& box);
    // Text was drawn into the box: it is recorded as a visible run.
    // edges: where each character's cell begins and the last one ends, in surface x coordinates.
    void drewText(const Box& box, std::string text, std::vector<int> edges);

private:
    host::Surface* surface_ = nullptr;
    bool mono_ = false;
    const std::vector<RECT>* clipRects_ = nullptr;
    Box clipBounds_;
    int originX_ = 0;
    int originY_ = 0;
};

// ---- Raster operations (raster.cpp) ----
// A ternary raster operation: the result byte of a ROP3 code (bits 16-23).
inline uint8_t ropIndex(DWORD rop) {
    return static_cast<uint8_t>((rop >> 16) & 0xFF);
}
constexpr uint8_t kPatCopy = 0xF0;
// Whether the result depends on the pattern (0xF0) or on the source (0xCC) at all.
inline bool usesPattern(uint8_t rop) {
    return ((rop >> 4) & 0x0F) != (rop & 0x0F);
}
inline bool usesSource(uint8_t rop) {
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}
// The ternary operation that applies a binary mode (R2_) with the pen or brush as pattern.
uint8_t ropOfMode(int rop2);
Pixel applyRop(uint8_t rop, Pixel pattern, Pixel source, Pixel dest);
// Fills the box (surface coordinates) with the pattern colour combined with the destination.
void fillBox(Canvas& canvas, const Box& box, Pixel pattern, uint8_t rop);
// Sets one pixel (surface coordinates) if the canvas holds it; the caller marks what it touched.
void plot(Canvas& canvas, int x, int y, Pixel pattern, uint8_t rop);

// ---- Lines (lines.cpp) ----
// Draws the line with the DC's pen from (x0, y0) to (x1, y1), device coordinates, the end point excluded.
void strokeLine(DeviceContext& dc, Canvas& canvas, int x0, int y0, int x1, int y1);
// The width of the DC's pen in device pixels; 0 for the null pen.
int penWidth(const DeviceContext& dc);

// The brush as a pattern colour; none for a null or unknown brush. A brush value from 1 to COLOR_COUNT
// stands for the system colour one below it.
std::optional<Pixel> brushPixel(const Canvas& canvas, HBRUSH brush);

// ---- Fonts (font_matching.cpp, font_realization.cpp, font_cache.cpp, glyph_cache.cpp) ----
// An installed face as fontconfig reports it, and what must be synthesised to give the style asked for.
struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false;
    bool italic = false;
    bool mono = false;
    bool synthesizeBold = false;
    bool synthesizeItalic = false;
};
// The face for the logical font; none only when no font is installed at all.
std::optional<FaceFile> matchFace(const LOGFONT& log);
// Some installed face, for when the matched one cannot be opened.
std::optional<FaceFile> fallbackFace();
// One face per installed family, or each style of one family; sorted by family.
std::vector<FaceFile> installedFaces(const char* family);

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
// How many handles of the GDI table name an object (device contexts among them).
size_t liveObjectCount();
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

// ---- Text (text.cpp) ----
struct TextPaint {
    Pixel foreground = 0;
    Pixel background = 0;
    bool opaque = false; // fill the text's box with the background first
};
// Fills the band (an underline) inside area as part of the text it belongs to.
void fillTextBand(Canvas& canvas, const Box& area, const Box& band, Pixel color);
// Sum of the advances of the characters, in device pixels.
int textWidth(RealizedFont& font, const char* text, int count);
// Draws the characters with the top-left corner of their box at (left, top), surface coordinates, inside
// limit; advances (device pixels) replace the font's when given. Records the run and returns its box.
Box paintText(Canvas& canvas, RealizedFont& font, int left, int top, const char* text, int count,
              const int* advances, const Box& limit, const TextPaint& paint);

// ---- Icons (icons.cpp) ----
// An icon of the image and mask (nonzero = the screen shows through), width * height each.
HICON makeIcon(int width, int height, std::vector<Pixel> image, std::vector<uint8_t> mask);

} // namespace platform::gdi
