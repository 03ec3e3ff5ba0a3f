// Stock objects, selection of objects into device contexts, deletion and GetObject.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// Keeps track of which objects are in use by device contexts and builds the stock objects that
// programs share. Selecting an object stores its handle in the DC's state, raises its count of
// selections and lowers that of the object it replaces. DeleteObject relies on this count and
// refuses an object that is still selected. A bitmap also remembers the DC that holds it, and
// selecting one points the DC's drawing surface at its pixels. The stock objects are made together
// on first use and stay out of reach of DeleteObject.
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

// This and the two builders below only fill in an object. The stock mark and the handle come from
// the add step in StockObjects.
std::unique_ptr<Object> stockBrush(COLORREF color, UINT style = BS_SOLID) {
    auto brush = std::make_unique<BrushObject>();
    brush->log = LOGBRUSH{style, color, 0};
    return brush;
}

std::unique_ptr<Object> stockPen(COLORREF color, UINT style = PS_SOLID) {
    auto pen = std::make_unique<PenObject>();
    pen->log = LOGPEN{style, POINT{1, 0}, color};
    return pen;
}

std::unique_ptr<Object> stockFont(const char* face, int height, int weight, BYTE pitchAndFamily,
                                  BYTE charSet = ANSI_CHARSET) {
    auto font = std::make_unique<FontObject>();
    font->log.lfHeight = static_cast<int16_t>(height);
    font->log.lfWeight = static_cast<int16_t>(weight);
    font->log.lfCharSet = charSet;
    font->log.lfPitchAndFamily = pitchAndFamily;
    // Copies at most LF_FACESIZE - 1 characters and does not write the last byte, so the
    // terminator of a long name depends on the log starting out zeroed.
    std::strncpy(font->log.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

struct StockObjects {
    // Starts zeroed, so an index to which the constructor assigns nothing yields the handle 0.
    std::array<HGDIOBJ, kStockCount> handles{};
    // Kept apart from the array because GetStockObject has no index for a bitmap.
    HBITMAP defaultBitmap = 0;

    StockObjects() {
        auto add = [](std::unique_ptr<Object> object) {
            // Set before the object enters the table. DeleteObject and retain both treat stock
            // objects differently.
            object->stock = true;
            return addObject(std::move(object));
        };
        handles[WHITE_BRUSH] = add(stockBrush(RGB(255, 255, 255)));
        handles[LTGRAY_BRUSH] = add(stockBrush(RGB(192, 192, 192)));
        handles[GRAY_BRUSH] = add(stockBrush(RGB(128, 128, 128)));
        handles[DKGRAY_BRUSH] = add(stockBrush(RGB(64, 64, 64)));
        handles[BLACK_BRUSH] = add(stockBrush(RGB(0, 0, 0)));
        handles[NULL_BRUSH] = add(stockBrush(0, BS_NULL));
        handles[WHITE_PEN] = add(stockPen(RGB(255, 255, 255)));
        handles[BLACK_PEN] = add(stockPen(RGB(0, 0, 0)));
        handles[NULL_PEN] = add(stockPen(0, PS_NULL));
        // The sizes are those of the era's VGA fonts: cell heights in pixels.
        handles[OEM_FIXED_FONT] =
            add(stockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN, OEM_CHARSET));
        handles[ANSI_FIXED_FONT] = add(stockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN));
        handles[ANSI_VAR_FONT] = add(stockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS));
        handles[SYSTEM_FONT] = add(stockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
        handles[DEVICE_DEFAULT_FONT] = add(stockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS));
        handles[DEFAULT_PALETTE] = add(std::make_unique<PaletteObject>());
        handles[SYSTEM_FIXED_FONT] = add(stockFont("Fixedsys", 16, FW_NORMAL, FIXED_PITCH | FF_MODERN));
        auto bitmap = std::make_unique<BitmapObject>();
        // One white pixel, marked as monochrome.
        bitmap->surface.resize(1, 1);
        bitmap->surface.pixels[0] = kWhitePixel;
        bitmap->bitsPixel = 1;
        defaultBitmap = add(std::move(bitmap));
    }
};

// Built on the first call, whether that comes through stockObject or defaultBitmap, and so the
// handle table must be usable by then.
StockObjects& stock() {
    static StockObjects instance;
    return instance;
}

template <class T> int copyOut(const T& value, int size, void* buffer) {
    // Without a buffer the caller learns the size it needs.
    if (!buffer) return static_cast<int>(sizeof(T));
    // A short buffer gets the leading bytes only and a negative size copies nothing. For a WORD
    // value, a size of 10 copies 2 bytes and returns 2.
    int n = std::clamp(size, 0, static_cast<int>(sizeof(T)));
    std::memcpy(buffer, &value, static_cast<size_t>(n));
    return n;
}

HGDIOBJ swapSelection(HGDIOBJ& slot, HGDIOBJ object, HDC dc) {
    HGDIOBJ old = slot;
    // Retained before the old one is released. When the same object is selected again its count
    // goes from 1 to 2 and back, and does not touch 0, where release would clear a bitmap's DC.
    retain(object, dc);
    release(old);
    slot = object;
    return old;
}

} // namespace

HGDIOBJ stockObject(int index) {
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= kStockCount) return 0;
    return stock().handles[static_cast<size_t>(index)];
}

HBITMAP defaultBitmap() {
    return stock().defaultBitmap;
}

void retain(HGDIOBJ handle, HDC dc) {
    Object* object = findObject(handle);
    if (!object) return;
    ++object->selections;
    // A stock bitmap gets no owner, since SelectObject would then refuse it to a second DC.
    if (object->kind == Kind::Bitmap && !object->stock) static_cast<BitmapObject*>(object)->selectedInto = dc;
}

void release(HGDIOBJ handle) {
    Object* object = findObject(handle);
    // The test for zero keeps an unmatched release from taking the count below zero. A handle that
    // no longer exists is ignored.
    if (!object || object->selections == 0) return;
    // The owner is cleared only with the last selection, so a bitmap that was also counted through
    // retainState stays tied to its DC until that count is given back.
    if (--object->selections == 0 && object->kind == Kind::Bitmap)
        static_cast<BitmapObject*>(object)->selectedInto = 0;
}

// Counts the five objects that a state names, on top of any count they already have. A call
// without a matching releaseState would leave DeleteObject refusing them for good.
void retainState(const DCState& state, HDC dc) {
    for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap, state.palette})
        retain(h, dc);
}

void releaseState(const DCState& state) {
    for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap, state.palette})
        release(h);
}

// Must run after state.bitmap changes, since it derives the surface, the colour depth and the
// visible area from that handle. Without a bitmap the DC gets no surface and an empty area, and
// counts as monochrome.
void selectBitmapSurface(DeviceContext& dc) {
    BitmapObject* bitmap = find<BitmapObject>(dc.state.bitmap);
    // The surface pointer leads into the bitmap object itself. It stays valid because DeleteObject
    // refuses a bitmap while it is selected.
    dc.surface = bitmap ? &bitmap->surface : nullptr;
    dc.mono = !bitmap || bitmap->bitsPixel == 1;
    RECT bounds{0, 0, 0, 0};
    if (bitmap)
        bounds = RECT{0, 0, static_cast<int16_t>(bitmap->surface.width),
                      static_cast<int16_t>(bitmap->surface.height)};
    dc.visible = Region(bounds);
    // Comes last, once the new visible region is in place.
    dc.clipChanged();
}

} // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ GetStockObject(int index) {
    return stockObject(index);
}

// The kind of the object decides which slot it goes into. The previous handle is returned so that
// the caller can select it again later; 0 means that nothing was selected.
HGDIOBJ SelectObject(HDC dcHandle, HGDIOBJ handle) {
    DeviceContext* dc = findDC(dcHandle);
    Object* object = findObject(handle);
    if (!dc || !object) return 0;
    DCState& s = dc->state;
    switch (object->kind) {
    case Kind::Pen:
        return swapSelection(s.pen, handle, dcHandle);
    case Kind::Brush:
        return swapSelection(s.brush, handle, dcHandle);
    case Kind::Font:
        return swapSelection(s.font, handle, dcHandle);
    case Kind::Palette:
        return swapSelection(s.palette, handle, dcHandle);
    case Kind::Region:
        // A region goes to the clipping code and takes no slot or selection count here. The value
        // returned is the result of SelectClipRgn, not a previous handle.
        return static_cast<HGDIOBJ>(SelectClipRgn(dcHandle, handle));
    case Kind::Bitmap: {
        auto* bitmap = static_cast<BitmapObject*>(object);
        // A bitmap lives in one memory DC at a time; only memory DCs draw into bitmaps.
        if (dc->dcKind != DCKind::Memory) return 0;
        // Selecting the bitmap again into the DC that already holds it is allowed.
        if (bitmap->selectedInto != 0 && bitmap->selectedInto != dcHandle) return 0;
        HGDIOBJ old = swapSelection(s.bitmap, handle, dcHandle);
        // Reads the handle that swapSelection has just stored, so the order matters.
        selectBitmapSurface(*dc);
        return old;
    }
    case Kind::Icon:
    case Kind::DC:
        return 0;
    }
    return 0;
}

BOOL DeleteObject(HGDIOBJ handle) {
    Object* object = findObject(handle);
    if (!object || object->kind == Kind::DC || object->kind == Kind::Icon) return FALSE;
    // Tested before the selections, so deleting a stock object reports success even while it is
    // selected somewhere.
    if (object->stock) return TRUE; // stock objects are shared and stay
    // Keeps the slots of a DC from naming an object that is gone. The caller has to select
    // something else first.
    if (object->selections > 0) return FALSE;
    removeObject(handle);
    return TRUE;
}

int GetObject(HGDIOBJ handle, int size, void* buffer) {
    Object* object = findObject(handle);
    if (!object) return 0;
    switch (object->kind) {
    case Kind::Pen:
        return copyOut(static_cast<PenObject*>(object)->log, size, buffer);
    case Kind::Brush:
        return copyOut(static_cast<BrushObject*>(object)->log, size, buffer);
    case Kind::Font:
        return copyOut(static_cast<FontObject*>(object)->log, size, buffer);
    case Kind::Bitmap: {
        auto* b = static_cast<BitmapObject*>(object);
        // Cleared, so that the bits pointer stays null: callers learn the shape of the bitmap but
        // get no access to its pixels.
        BITMAP info{};
        info.bmWidth = static_cast<int16_t>(b->surface.width);
        info.bmHeight = static_cast<int16_t>(b->surface.height);
        // Worked out from the depth the bitmap reports, not from the surface, which holds a full
        // Pixel for each dot even when the bitmap is monochrome.
        info.bmWidthBytes = static_cast<int16_t>(bitmapRowBytes(b->surface.width, b->bitsPixel));
        info.bmPlanes = 1;
        info.bmBitsPixel = static_cast<BYTE>(b->bitsPixel);
        return copyOut(info, size, buffer);
    }
    case Kind::Palette:
        // A palette answers with a WORD count of entries, here zero.
        return copyOut(WORD{0}, size, buffer);
    case Kind::Region:
    case Kind::Icon:
    case Kind::DC:
        return 0;
    }
    return 0;
}

BOOL IsGDIObject(HGDIOBJ handle) {
    Object* object = findObject(handle);
    // DCs and icons have handles in the same table but do not count as GDI objects here, just as
    // DeleteObject refuses them.
    return object && object->kind != Kind::DC && object->kind != Kind::Icon ? TRUE : FALSE;
}
