// GrayString: text, or whatever an output function draws, laid over the DC in the gray text colour.
#include <cstring>

#include "platform/api/look.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/realized_font.h"
#include "platform/gdi/surface_types.h"
#include "platform/gdi/text.h"

namespace platform::gdi {

namespace {

// Where and in which colour GrayString lays its ink: the brush's colour, or the gray text colour.
struct GrayInk {
    Pixel color = 0;
    int left = 0;
    int top = 0;
};

GrayInk grayInk(DeviceContext& dc, const Canvas& canvas, HBRUSH brush, int x, int y) {
    Pixel color = brushPixel(canvas, brush).value_or(canvas.pixelOf(GetSysColor(COLOR_GRAYTEXT)));
    return GrayInk{color, deviceX(dc.state, x) + dc.origin.x, deviceY(dc.state, y) + dc.origin.y};
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

// Without an output function the text is drawn in the gray text colour (or the brush's colour) over what
// is there. An output function draws black on white into a memory bitmap, which is then laid over the
// DC in gray with the darkness of each pixel as its coverage.
BOOL GrayString(HDC handle, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y,
                int width, int height) {
    DeviceContext* dc = findDC(handle);
    if (!dc || (!output && !data)) return FALSE;
    const char* text = reinterpret_cast<const char*>(data);
    if (count == 0 && (!output || text)) count = static_cast<int>(std::strlen(text));
    if (!output) {
        if (count < 0) return FALSE;
        Canvas canvas(*dc);
        GrayInk ink = grayInk(*dc, canvas, brush, x, y);
        if (canvas.canDraw())
            paintText(canvas, fontOf(*dc), ink.left, ink.top, text, count, nullptr, canvas.clipBounds(),
                      TextPaint{ink.color, 0, false});
        return TRUE;
    }
    if (width == 0 || height == 0) {
        if (!text || count < 0) return FALSE;
        RealizedFont& font = fontOf(*dc);
        width = textWidth(font, text, count);
        height = font.metrics().tmHeight;
    }
    HDC memory = CreateCompatibleDC(handle);
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    if (!memory || !bitmap) {
        DeleteDC(memory);
        DeleteObject(bitmap);
        return FALSE;
    }
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, dc->state.font);
    PatBlt(memory, 0, 0, width, height, WHITENESS);
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    BOOL drawn = output(memory, data, count);
    // The output function may have changed or ended either DC, so both are looked up again.
    dc = findDC(handle);
    BitmapObject* drawing = find<BitmapObject>(bitmap);
    if (drawn && dc && drawing) {
        Canvas canvas(*dc);
        GrayInk ink = grayInk(*dc, canvas, brush, x, y);
        const host::Surface& pixels = drawing->surface;
        Box box{ink.left, ink.top, ink.left + pixels.width, ink.top + pixels.height};
        canvas.forEachClipped(box, [&](const Box& part) {
            for (int row = part.top; row < part.bottom; ++row) {
                const Pixel* in = pixels.row(row - ink.top) - ink.left;
                Pixel* out = canvas.surface().row(row);
                for (int col = part.left; col < part.right; ++col) {
                    Pixel p = in[col];
                    unsigned light = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
                    out[col] = blendPixel(ink.color, out[col], 255 - light, canvas.mono());
                }
            }
        });
        canvas.touched(box);
    }
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return drawn;
}
