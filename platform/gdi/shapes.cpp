// Filled and outlined shapes and single pixels: Rectangle, PatBlt, FillRect, FrameRect, InvertRect,
// DrawFocusRect, SetPixel and GetPixel.
#include <algorithm>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

constexpr uint8_t kPatInvert = 0x5A;

// Goes from logical to surface coordinates in two steps: deviceBox applies the mapping of the DC,
// then fromDevice places the result on the surface.
Box surfaceBox(const DeviceContext& dc, const Canvas& canvas, int l, int t, int r, int b, bool normalize) {
    return canvas.fromDevice(deviceBox(dc.state, l, t, r, b, normalize));
}

// A rectangle passed to FillRect and its kin, whose sides are not put in order as those of Rectangle are.
Box rectBox(const DeviceContext& dc, const Canvas& canvas, const RECT& r) {
    return surfaceBox(dc, canvas, r.left, r.top, r.right, r.bottom, false);
}

// The four sides of a frame of the given thickness, drawn without overlapping at the corners.
template <class F> void eachSide(const Box& box, int thicknessX, int thicknessY, F&& side) {
    // The clamps keep the sides apart when the box is thinner than two borders. With a height of 3
    // and a thickness of 2, the top side takes two rows and the bottom side the one left. No pixel
    // is passed on twice, which matters when the raster operation inverts.
    int innerTop = std::min(box.top + thicknessY, box.bottom);
    int innerBottom = std::max(box.bottom - thicknessY, innerTop);
    side(Box{box.left, box.top, box.right, innerTop});
    side(Box{box.left, innerBottom, box.right, box.bottom});
    int innerLeft = std::min(box.left + thicknessX, box.right);
    side(Box{box.left, innerTop, innerLeft, innerBottom});
    side(Box{std::max(box.right - thicknessX, innerLeft), innerTop, box.right, innerBottom});
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

// The outline lies inside the rectangle whatever the pen's width. Without a pen the filled area is one
// pixel narrower and lower, as the original draws it, so that shapes drawn with and without a pen line up.
BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return FALSE;
    Canvas canvas(*dc);
    Box box = surfaceBox(*dc, canvas, left, top, right, bottom, true);
    if (box.isEmpty() || !canvas.canDraw()) return TRUE;
    uint8_t rop = ropOfMode(dc->state.rop2);
    int width = penWidth(*dc);
    // For a box from 0 to 10, no pen fills 0 to 9 and a one-pixel pen leaves 1 to 9, so both fills
    // end on pixel 8.
    Box inside = width == 0 ? Box{box.left, box.top, box.right - 1, box.bottom - 1}
                            : Box{box.left + width, box.top + width, box.right - width, box.bottom - width};
    if (std::optional<Pixel> brush = brushPixel(canvas, dc->state.brush))
        fillBox(canvas, inside, *brush, rop);
    // A width of 0 means there is no outline to draw. The code below uses the pen without testing
    // it, so any other width must come with a pen that can be found.
    if (width == 0) return TRUE;
    PenObject* pen = find<PenObject>(dc->state.pen);
    // Only one-pixel pens of a broken style are drawn as lines; wider ones become solid frames. A
    // box one pixel wide or high also takes the frame path, since its outline would run back over
    // itself.
    if (width == 1 && pen->log.lopnStyle != PS_SOLID && pen->log.lopnStyle != PS_INSIDEFRAME &&
        box.right - box.left > 1 && box.bottom - box.top > 1) {
        // strokeLine is given device coordinates, so the box is worked out again without the
        // canvas origin. The lines run clockwise, each starting where the last ended, and use
        // right - 1 and bottom - 1 because those sides are exclusive.
        Box d = deviceBox(dc->state, left, top, right, bottom, true);
        strokeLine(*dc, canvas, d.left, d.top, d.right - 1, d.top);
        strokeLine(*dc, canvas, d.right - 1, d.top, d.right - 1, d.bottom - 1);
        strokeLine(*dc, canvas, d.right - 1, d.bottom - 1, d.left, d.bottom - 1);
        strokeLine(*dc, canvas, d.left, d.bottom - 1, d.left, d.top);
        return TRUE;
    }
    Pixel color = canvas.pixelOf(pen->log.lopnColor);
    eachSide(box, width, width, [&](const Box& side) { fillBox(canvas, side, color, rop); });
    return TRUE;
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD ropCode) {
    DeviceContext* dc = findDC(handle);
    uint8_t rop = ropIndex(ropCode);
    // There is no source bitmap here, so an operation that reads one is refused.
    if (!dc || usesSource(rop)) return FALSE;
    Canvas canvas(*dc);
    // The far corner is added in 64 bits, so the sum cannot overflow before it is clamped. A
    // negative width is allowed: x = 10 with width -4 gives sides 10 and 6, which are then put in
    // order.
    Box box = surfaceBox(*dc, canvas, x, y, clampCoordinate(int64_t{x} + width),
                         clampCoordinate(int64_t{y} + height), true);
    Pixel pattern = 0;
    // The brush is looked up only if the operation uses it, so one that works on the destination
    // alone still runs with a null brush.
    if (usesPattern(rop)) {
        std::optional<Pixel> brush = brushPixel(canvas, dc->state.brush);
        if (!brush) return TRUE; // a null brush paints nothing
        pattern = *brush;
    }
    fillBox(canvas, box, pattern, rop);
    return TRUE;
}

int FillRect(HDC handle, LPCRECT rect, HBRUSH brushHandle) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect) return FALSE;
    Canvas canvas(*dc);
    std::optional<Pixel> brush = brushPixel(canvas, brushHandle);
    if (!brush) return FALSE;
    fillBox(canvas, rectBox(*dc, canvas, *rect), *brush, kPatCopy);
    return TRUE;
}

int FrameRect(HDC handle, LPCRECT rect, HBRUSH brushHandle) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect) return FALSE;
    Canvas canvas(*dc);
    std::optional<Pixel> brush = brushPixel(canvas, brushHandle);
    if (!brush) return FALSE;
    Box box = rectBox(*dc, canvas, *rect);
    if (box.isEmpty()) return TRUE;
    // The border is one logical unit thick, but at least one pixel, so it does not vanish under a
    // mapping that shrinks a unit to nothing.
    int thickX = std::max(1, deviceWidth(dc->state, 1));
    int thickY = std::max(1, deviceHeight(dc->state, 1));
    eachSide(box, thickX, thickY, [&](const Box& side) { fillBox(canvas, side, *brush, kPatCopy); });
    return TRUE;
}

void InvertRect(HDC handle, LPCRECT rect) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect) return;
    Canvas canvas(*dc);
    // DSTINVERT depends on the destination alone, so the pattern value of 0 has no effect.
    fillBox(canvas, rectBox(*dc, canvas, *rect), 0, ropIndex(DSTINVERT));
}

// Inverts every other pixel of the outline, so that a second call removes it again.
void DrawFocusRect(HDC handle, LPCRECT rect) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect) return;
    Canvas canvas(*dc);
    Box box = rectBox(*dc, canvas, *rect);
    if (box.isEmpty() || !canvas.canDraw()) return;
    // Parity is counted from the canvas origin, so the dots keep their place relative to the DC:
    // device points (0, 0) and (1, 1) are inverted, (1, 0) is not.
    auto dot = [&](int x, int y) {
        if (((x - canvas.originX() + y - canvas.originY()) & 1) == 0)
            plot(canvas, x, y, kWhitePixel, kPatInvert);
    };
    Box visible = box.intersect(canvas.clipBounds());
    for (int x = std::max(box.left, visible.left); x < std::min(box.right, visible.right); ++x) {
        dot(x, box.top);
        // In a box one pixel high both edges are the same row, and inverting it twice would erase
        // it.
        if (box.bottom - 1 > box.top) dot(x, box.bottom - 1);
    }
    // The corners belong to the horizontal edges above, so this loop leaves out the first and last
    // rows; inverting a corner again would undo it.
    for (int y = std::max(box.top + 1, visible.top); y < std::min(box.bottom - 1, visible.bottom); ++y) {
        dot(box.left, y);
        if (box.right - 1 > box.left) dot(box.right - 1, y);
    }
    canvas.touched(box);
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return CLR_INVALID;
    Canvas canvas(*dc);
    int sx = deviceX(dc->state, x) + canvas.originX();
    int sy = deviceY(dc->state, y) + canvas.originY();
    if (!canvas.contains(sx, sy)) return CLR_INVALID;
    Pixel p = canvas.pixelOf(color);
    canvas.surface().row(sy)[sx] = p;
    // The pixel was written straight into the row, so the change has to be reported here, as a box
    // of one pixel.
    canvas.touched(Box{sx, sy, sx + 1, sy + 1});
    // The colour is converted back from the stored pixel, so the caller sees what pixelOf made of
    // the request.
    return host::colorFromPixel(p);
}

COLORREF GetPixel(HDC handle, int x, int y) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return CLR_INVALID;
    Canvas canvas(*dc);
    int sx = deviceX(dc->state, x) + canvas.originX();
    int sy = deviceY(dc->state, y) + canvas.originY();
    if (!canvas.contains(sx, sy)) return CLR_INVALID;
    return host::colorFromPixel(canvas.surface().row(sy)[sx]);
}
