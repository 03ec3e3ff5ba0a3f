// The objects behind the GDI's handles (pens, brushes, fonts, bitmaps, regions, palettes, icons and
// device contexts) and the table that holds them (handle_table.cpp). Nothing outside platform/gdi
// includes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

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

// How many handles of the GDI table name an object (device contexts among them).
size_t liveObjectCount();

} // namespace platform::gdi
