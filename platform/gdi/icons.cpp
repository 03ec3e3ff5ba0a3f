// Icons: CreateIcon from mask and colour bits, DestroyIcon, and DrawIcon, which leaves the screen where
// the mask is set and then inverts it by the colour image: screen = (screen AND mask) XOR image. Shared
// icons are marked as stock objects: they outlive every DestroyIcon.
#include <algorithm>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shared_icon.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

// Returns 0 for a side outside 1 to 256. Both vectors must hold width * height entries, row by row
// from the top, because DrawIcon indexes them by the icon's size without checking their length.
HICON makeIcon(int width, int height, std::vector<Pixel> image, std::vector<uint8_t> mask) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256) return 0;
    auto icon = std::make_unique<IconObject>();
    icon->width = width;
    icon->height = height;
    icon->image = std::move(image);
    icon->mask = std::move(mask);
    return addNew(std::move(icon));
}

// The stock flag makes DestroyIcon report success yet keep the object, so one user of a shared
// icon cannot end it for the others. A handle that names no icon is ignored.
void shareIcon(HICON icon) {
    if (IconObject* object = find<IconObject>(icon)) object->stock = true;
}

} // namespace platform::gdi

using namespace platform::gdi;

HICON CreateIcon(HINSTANCE, int width, int height, BYTE planes, BYTE bitsPerPixel, const void* andBits,
                 const void* xorBits) {
    int depth = planes * bitsPerPixel;
    if (!andBits || !xorBits || (depth != 1 && depth != 24 && depth != 32)) return 0;
    // makeIcon tests the same limits, but here they must hold before the sizes are computed: a
    // negative side cast to size_t would ask for an enormous vector.
    if (width <= 0 || height <= 0 || width > 256 || height > 256) return 0;
    auto* andRows = static_cast<const uint8_t*>(andBits);
    auto* xorRows = static_cast<const uint8_t*>(xorBits);
    // The mask has 1 bit per pixel whatever the depth of the image, so each needs its own row
    // length.
    size_t maskStride = static_cast<size_t>(bitmapRowBytes(width, 1));
    size_t imageStride = static_cast<size_t>(bitmapRowBytes(width, depth));
    std::vector<Pixel> image(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::vector<uint8_t> mask(image.size());
    for (int y = 0; y < height; ++y) {
        const uint8_t* maskRow = andRows + maskStride * static_cast<size_t>(y);
        const uint8_t* imageRow = xorRows + imageStride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // The leftmost pixel is the highest bit of its byte. For x = 10 that is byte 1,
            // shifted right by 5.
            mask[i] = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            if (depth == 1) {
                image[i] = ((imageRow[x / 8] >> (7 - x % 8)) & 1) ? kWhitePixel : 0;
            } else {
                const uint8_t* p = imageRow + static_cast<size_t>(x) * static_cast<size_t>(depth / 8);
                // The bytes lie in the order blue, green, red: 0x10, 0x20, 0x30 become 0x302010.
                // At depth 32 the fourth byte is skipped.
                image[i] = (Pixel{p[2]} << 16) | (Pixel{p[1]} << 8) | p[0];
            }
        }
    }
    return makeIcon(width, height, std::move(image), std::move(mask));
}

BOOL DestroyIcon(HICON icon) {
    IconObject* object = find<IconObject>(icon);
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    removeObject(icon);
    return TRUE;
}

BOOL DrawIcon(HDC handle, int x, int y, HICON iconHandle) {
    DeviceContext* dc = findDC(handle);
    IconObject* icon = find<IconObject>(iconHandle);
    if (!dc || !icon) return FALSE;
    Canvas canvas(*dc);
    int left = deviceX(dc->state, x) + canvas.originX();
    int top = deviceY(dc->state, y) + canvas.originY();
    Box box{left, top, left + icon->width, top + icon->height};
    // The parts lie within box, so row - top and col - left stay inside the icon even when it is
    // partly off the surface.
    canvas.forEachClipped(box, [&](const Box& part) {
        for (int row = part.top; row < part.bottom; ++row) {
            Pixel* out = canvas.surface().row(row);
            size_t base = static_cast<size_t>(row - top) * static_cast<size_t>(icon->width);
            for (int col = part.left; col < part.right; ++col) {
                size_t i = base + static_cast<size_t>(col - left);
                Pixel image = canvas.mono() ? monoPixel(icon->image[i]) : icon->image[i];
                // A clear mask bit replaces the screen pixel with the image. With the bit set, a
                // black image pixel leaves the screen as it is and a white one inverts it:
                // 0x123456 XOR 0xFFFFFF is 0xEDCBA9. On a monochrome canvas the image is reduced
                // first, so that the result stays black or white.
                out[col] = ((icon->mask[i] ? out[col] : 0) ^ image) & kPixelMask;
            }
        }
    });
    canvas.touched(box);
    return TRUE;
}
