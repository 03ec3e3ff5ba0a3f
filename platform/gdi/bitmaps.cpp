// Device-dependent bitmaps: creation, the bitmap compatible with a DC, and the bits in the layout of
// the original's device-dependent formats (rows padded to an even length, top row first).
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// The largest bitmap the layer makes: every side within 16 bits, 128 MB of pixels at most.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 25;

// Applied to planes times bits per pixel. The code below treats every depth other than 1 as whole
// bytes per pixel, so a new depth needs work in encodeBits and decodeBits too.
bool supportedDepth(int bitsPixel) {
    return bitsPixel == 1 || bitsPixel == 24 || bitsPixel == 32;
}

// The buffer starts out zeroed, so only what differs from zero needs writing: the padding at the
// end of a row and the fourth byte of a 32-bit pixel simply stay 0.
std::vector<uint8_t> encodeBits(const BitmapObject& bitmap) {
    const host::Surface& s = bitmap.surface;
    size_t stride = static_cast<size_t>(bitmapRowBytes(s.width, bitmap.bitsPixel));
    std::vector<uint8_t> bits(stride * static_cast<size_t>(s.height), 0);
    for (int y = 0; y < s.height; ++y) {
        uint8_t* out = bits.data() + stride * static_cast<size_t>(y);
        const Pixel* row = s.row(y);
        for (int x = 0; x < s.width; ++x) {
            Pixel p = row[x];
            if (bitmap.bitsPixel == 1) {
                // The leftmost pixel of a byte is its highest bit: x = 10 lands in byte 1 under
                // the mask 0x80 >> 2 = 0x20.
                if (p != 0) out[x / 8] = static_cast<uint8_t>(out[x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            uint8_t* px = out + static_cast<size_t>(x) * static_cast<size_t>(bitmap.bitsPixel / 8);
            // Lowest byte first, so the pixel 0x112233 is stored as 33 22 11; decodeBits puts it
            // together again in the same order.
            px[0] = static_cast<uint8_t>(p & 0xFF);
            px[1] = static_cast<uint8_t>((p >> 8) & 0xFF);
            px[2] = static_cast<uint8_t>((p >> 16) & 0xFF);
        }
    }
    return bits;
}

// No length is passed: the caller must supply stride * height readable bytes, with stride matching
// the bitmap's own width and depth.
void decodeBits(BitmapObject& bitmap, const uint8_t* bits, size_t stride) {
    host::Surface& s = bitmap.surface;
    for (int y = 0; y < s.height; ++y) {
        const uint8_t* in = bits + stride * static_cast<size_t>(y);
        Pixel* row = s.row(y);
        for (int x = 0; x < s.width; ++x) {
            if (bitmap.bitsPixel == 1) {
                row[x] = (in[x / 8] & (0x80 >> (x % 8))) ? kWhitePixel : 0;
                continue;
            }
            const uint8_t* px = in + static_cast<size_t>(x) * static_cast<size_t>(bitmap.bitsPixel / 8);
            // A 32-bit pixel's fourth byte is dropped, so it does not come back from encodeBits.
            row[x] = (Pixel{px[2]} << 16) | (Pixel{px[1]} << 8) | px[0];
        }
    }
}

// Null bits leave the new bitmap black, and stride is then unused, which is why
// CreateCompatibleBitmap can pass 0.
HBITMAP createBitmapWithBits(int width, int height, int bitsPixel, const void* bits, size_t stride) {
    // Tested before makeBitmap, which refuses a zero side. The result is a 1 x 1 monochrome bitmap
    // whatever depth was asked for, and the bits are not read.
    if (width == 0 || height == 0) return addNew(makeBitmap(1, 1, 1));
    std::unique_ptr<BitmapObject> bitmap = makeBitmap(width, height, bitsPixel);
    if (!bitmap) return 0;
    if (bits) decodeBits(*bitmap, static_cast<const uint8_t*>(bits), stride);
    return addNew(std::move(bitmap));
}

} // namespace

int bitmapRowBytes(int width, int bitsPixel) {
    // Rounds the row up to whole 16-bit words: 17 pixels at 1 bit give (17 + 15) / 16 * 2 = 4
    // bytes, and 3 pixels at 24 bits give (72 + 15) / 16 * 2 = 10 bytes for 9 bytes of pixels.
    return (width * bitsPixel + 15) / 16 * 2;
}

std::unique_ptr<BitmapObject> makeBitmap(int width, int height, int bitsPixel) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !supportedDepth(bitsPixel))
        return nullptr;
    // The limit itself is allowed: 8192 x 4096 is exactly 1 << 25 pixels and passes, while 8192 x
    // 4097 does not.
    if (int64_t{width} * height > kMaxBitmapPixels) return nullptr;
    auto bitmap = std::unique_ptr<BitmapObject>(new (std::nothrow) BitmapObject);
    if (!bitmap) return nullptr;
    // Running out of memory for the pixels becomes a null result like the other failures, so
    // callers need to test only the pointer.
    try {
        bitmap->surface.resize(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The depth does not change how the surface is sized; it decides the layout that encodeBits
    // and decodeBits use.
    bitmap->bitsPixel = bitsPixel;
    return bitmap;
}

bool compatibleBitmapIsMono(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc && dc->dcKind == DCKind::Memory && dc->mono;
}

} // namespace platform::gdi

using namespace platform::gdi;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    int depth = static_cast<int>(planes) * static_cast<int>(bitsPerPixel);
    // The depth is checked before the zero-size case, so a 0 x 0 request with an unsupported depth
    // fails instead of yielding the 1 x 1 bitmap.
    if (width < 0 || height < 0 || !supportedDepth(depth)) return 0;
    return createBitmapWithBits(width, height, depth, bits,
                                static_cast<size_t>(bitmapRowBytes(width, depth)));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (!findDC(dc) || width < 0 || height < 0) return 0;
    // A memory DC that still holds its first bitmap is monochrome, and so is what it is compatible with.
    return createBitmapWithBits(width, height, compatibleBitmapIsMono(dc) ? 1 : 32, nullptr, 0);
}

LONG GetBitmapBits(HBITMAP handle, LONG size, void* bits) {
    BitmapObject* bitmap = find<BitmapObject>(handle);
    if (!bitmap || !bits || size <= 0) return 0;
    std::vector<uint8_t> encoded = encodeBits(*bitmap);
    // A buffer smaller than the bitmap receives the topmost rows and may end in the middle of one;
    // a larger one is filled only as far as the bits reach. The count returned is what was copied.
    size_t n = std::min(encoded.size(), static_cast<size_t>(size));
    std::memcpy(bits, encoded.data(), n);
    return static_cast<LONG>(n);
}
