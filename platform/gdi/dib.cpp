// Device-independent bitmaps: reading their headers and colour tables, converting their rows to and
// from bitmaps, CreateDIBitmap, SetDIBits, GetDIBits, SetDIBitsToDevice, and bitmaps and icons from
// packed DIBs. Formats: 1, 4, 8, 24 and 32 bits per pixel, uncompressed, bottom-up or top-down.
#include "platform/gdi/dib.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// Reads DIB headers into a DibFormat and moves pixels between the DIB's padded rows and a bitmap
// or device surface. The functions that touch pixels rely on parseDib to refuse sizes and depths
// the loops cannot handle, then work from the DibFormat it returns. dibPixel decodes one pixel for
// the copies out of a DIB; GetDIBits encodes the other way. Scan lines count in storage order and
// image rows from the top, so each copy converts one to the other. A new bitmap stays in a
// unique_ptr until addNew gives it a handle, so a failure before that frees it.
constexpr size_t kUnknownSize = std::numeric_limits<size_t>::max();
constexpr size_t kHeaderSize = sizeof(BITMAPINFOHEADER);

// The header in checked form: parseDib fills it only after the ranges hold, so width and height
// lie between 1 and 32767. colors stays empty for 24 and 32 bits, and also when the colour table
// was not asked for.
struct DibFormat {
    int width = 0;
    int height = 0; // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    std::vector<Pixel> colors;
    size_t stride = 0;      // bytes per row, padded to 4
    size_t headerBytes = 0; // header and colour table
    // At the limits, 32767 by 32767 at 32 bits, this is 131068 * 32767 = 4294705156 bytes, which
    // still fits in 32 unsigned bits.
    size_t imageBytes() const { return stride * static_cast<size_t>(height); }
    // The image row (0 = top) that scan line s holds.
    int imageRow(int scan) const { return topDown ? scan : height - 1 - scan; }
};

// Rounds the row's bits up to whole 32-bit words. Five pixels at 24 bits are 120 bits: (120 + 31)
// / 32 = 4 words, so 16 bytes, one of them padding.
size_t dibStride(int width, int bitCount) {
    return (static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
}

// available: the bytes readable from the header on, or kUnknownSize when the caller vouches for them.
// Without withColors only the header is read (a header given apart from its colour table).
std::optional<DibFormat> parseDib(const void* data, size_t available, UINT usage, bool withColors = true) {
    // This also covers a null info from the API functions. Only RGB colour tables are read;
    // palette indices are refused.
    if (!data || available < kHeaderSize || usage != DIB_RGB_COLORS) return std::nullopt;
    BITMAPINFOHEADER h;
    // Copied out, because packed data need not be aligned for the structure.
    std::memcpy(&h, data, kHeaderSize);
    // A longer header is accepted as long as it fits in the available bytes; its extra fields are
    // ignored and the colour table starts after biSize.
    if (h.biSize < kHeaderSize || h.biSize > available || h.biPlanes != 1 || h.biCompression != BI_RGB)
        return std::nullopt;
    // Widened so that the range test and the negation below work even for the lowest 32-bit value.
    int64_t height = h.biHeight;
    if (h.biWidth <= 0 || h.biWidth > 32767 || height == 0 || height < -32767 || height > 32767)
        return std::nullopt;
    if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 &&
        h.biBitCount != 32)
        return std::nullopt;
    size_t maxColors = h.biBitCount <= 8 ? size_t{1} << h.biBitCount : 256;
    // A count of 0 means a full table for indexed formats, 16 entries at 4 bits, and no table for
    // 24 and 32 bits.
    size_t colorCount = h.biClrUsed != 0 ? h.biClrUsed : (h.biBitCount <= 8 ? maxColors : 0);
    if (colorCount > maxColors) return std::nullopt;
    DibFormat f;
    f.width = h.biWidth;
    f.height = static_cast<int>(height < 0 ? -height : height);
    f.topDown = height < 0;
    f.bitCount = h.biBitCount;
    f.stride = dibStride(f.width, f.bitCount);
    // The pixels of a packed DIB start here. With a 40-byte header and 16 colours that is 40 + 16
    // * 4 = 104.
    f.headerBytes = h.biSize + colorCount * sizeof(RGBQUAD);
    if (!withColors) return f;
    // Callers subtract headerBytes from their size afterwards; this check keeps that unsigned
    // subtraction from wrapping.
    if (f.headerBytes > available) return std::nullopt;
    const auto* table = static_cast<const uint8_t*>(data) + h.biSize;
    // A table supplied with 24 or 32 bits counts in headerBytes, so the pixels are still found
    // behind it, but its entries are not needed.
    for (size_t i = 0; i < colorCount && h.biBitCount <= 8; ++i) {
        RGBQUAD q;
        std::memcpy(&q, table + i * sizeof(RGBQUAD), sizeof q);
        f.colors.push_back((Pixel{q.rgbRed} << 16) | (Pixel{q.rgbGreen} << 8) | q.rgbBlue);
    }
    return f;
}

// The caller keeps x within the DIB's width. Indexed formats go through the colour table, and an
// index past a shortened table gives 0, black.
Pixel dibPixel(const DibFormat& f, const uint8_t* row, int x) {
    size_t index = 0;
    switch (f.bitCount) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        index = (row[x >> 3] >> (7 - (x & 7))) & 1;
        break;
    case 4:
        // Even columns are in the high half of the byte, odd ones in the low half.
        index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
        break;
    case 8:
        index = row[x];
        break;
    case 24: {
        const uint8_t* p = row + 3 * static_cast<size_t>(x);
        // Bytes are stored blue, green, red, while a Pixel has red in its high byte.
        return (Pixel{p[2]} << 16) | (Pixel{p[1]} << 8) | p[0];
    }
    default: {
        const uint8_t* p = row + 4 * static_cast<size_t>(x);
        return (Pixel{p[2]} << 16) | (Pixel{p[1]} << 8) | p[0];
    }
    }
    return index < f.colors.size() ? f.colors[index] : 0;
}

// Writes the scan lines [start, start + lines) of the DIB into the bitmap; returns the lines written.
int writeScans(BitmapObject& bitmap, const DibFormat& f, const void* bits, int start, int lines) {
    host::Surface& s = bitmap.surface;
    int first = std::max(start, 0);
    int end = std::min(start + std::max(lines, 0), f.height);
    // Neither side is stretched: columns and rows beyond the smaller of the two are left out.
    int width = std::min(f.width, s.width);
    for (int scan = first; scan < end; ++scan) {
        int y = f.imageRow(scan);
        // A line that falls below the bitmap is skipped but still counted in the result.
        if (y >= s.height) continue;
        const uint8_t* row = static_cast<const uint8_t*>(bits) + f.stride * static_cast<size_t>(scan - start);
        Pixel* out = s.row(y);
        for (int x = 0; x < width; ++x) {
            Pixel p = dibPixel(f, row, x);
            out[x] = bitmap.mono() ? monoPixel(p) : p;
        }
    }
    int written = std::max(end - first, 0);
    // The surface's text runs are dropped as a whole, even when only a few lines were written.
    if (written > 0) s.textRuns.clear();
    return written;
}

} // namespace

HBITMAP createBitmapFromPackedDib(const void* data, size_t size) {
    std::optional<DibFormat> f = parseDib(data, size, DIB_RGB_COLORS);
    // The pixels must be there in full; bytes left over after them are accepted.
    if (!f || size - f->headerBytes < f->imageBytes()) return 0;
    std::unique_ptr<BitmapObject> bitmap = makeBitmap(f->width, f->height, 32);
    if (!bitmap) return 0;
    writeScans(*bitmap, *f, static_cast<const uint8_t*>(data) + f->headerBytes, 0, f->height);
    return addNew(std::move(bitmap));
}

HICON createIconFromPackedDib(const void* data, size_t size) {
    std::optional<DibFormat> f = parseDib(data, size, DIB_RGB_COLORS);
    // The height covers the colour image and the mask, so it has to be even.
    if (!f || f->height % 2 != 0) return 0;
    int height = f->height / 2;
    size_t imageBytes = f->stride * static_cast<size_t>(height);
    size_t maskStride = dibStride(f->width, 1);
    size_t maskBytes = maskStride * static_cast<size_t>(height);
    // The second subtraction is reached only when the image fits, so it cannot wrap. A 32 by 32
    // icon at 4 bits needs 16 * 32 = 512 image bytes and 4 * 32 = 128 mask bytes.
    if (size - f->headerBytes < imageBytes || size - f->headerBytes - imageBytes < maskBytes) return 0;
    const uint8_t* image = static_cast<const uint8_t*>(data) + f->headerBytes;
    const uint8_t* mask = image + imageBytes;
    std::vector<Pixel> pixels(static_cast<size_t>(f->width) * static_cast<size_t>(height));
    std::vector<uint8_t> keep(pixels.size());
    for (int scan = 0; scan < height; ++scan) {
        // imageRow would count from the doubled height, so the row is worked out from the icon's
        // own height.
        int y = f->topDown ? scan : height - 1 - scan;
        const uint8_t* row = image + f->stride * static_cast<size_t>(scan);
        const uint8_t* maskRow = mask + maskStride * static_cast<size_t>(scan);
        for (int x = 0; x < f->width; ++x) {
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(f->width) + static_cast<size_t>(x);
            pixels[i] = dibPixel(*f, row, x);
            // A set mask bit marks a pixel to keep from what lies beneath the icon.
            keep[i] = (maskRow[x >> 3] >> (7 - (x & 7))) & 1;
        }
    }
    return makeIcon(f->width, height, std::move(pixels), std::move(keep));
}

} // namespace platform::gdi

using namespace platform::gdi;

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header || (dc != 0 && !findDC(dc))) return 0;
    // Only the header may be read here, so biSize must be exactly kHeaderSize.
    std::optional<DibFormat> shape = parseDib(header, kHeaderSize, DIB_RGB_COLORS, false);
    if (!shape) return 0;
    std::unique_ptr<BitmapObject> bitmap =
        makeBitmap(shape->width, shape->height, compatibleBitmapIsMono(dc) ? 1 : 32);
    if (!bitmap) return 0;
    // Without CBM_INIT, or with bits or info missing, the bitmap is returned without DIB pixels
    // written to it.
    if ((init & CBM_INIT) && bits && info) {
        // info describes the layout of bits and may differ in size from header, which sets the
        // bitmap's size; writeScans copies the part they share.
        std::optional<DibFormat> f = parseDib(info, kUnknownSize, usage);
        if (!f) return 0;
        writeScans(*bitmap, *f, bits, 0, f->height);
    }
    return addNew(std::move(bitmap));
}

int SetDIBits(HDC, HBITMAP handle, UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
    BitmapObject* bitmap = find<BitmapObject>(handle);
    if (!bitmap || !bits) return 0;
    std::optional<DibFormat> f = parseDib(info, kUnknownSize, usage);
    if (!f) return 0;
    return writeScans(*bitmap, *f, bits, startScan, scanLines);
}

int GetDIBits(HDC, HBITMAP handle, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info, UINT usage) {
    BitmapObject* bitmap = find<BitmapObject>(handle);
    if (!bitmap || !info || info->bmiHeader.biSize < kHeaderSize || usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    const host::Surface& s = bitmap->surface;
    // With no buffer this is a query: it fills in the header, from which the caller can size the
    // buffer for a second call.
    if (!bits) {
        // A depth of 0 asks for the bitmap's own; any other depth is kept and used for the image
        // size. 100 by 50 at 24 bits gives 300 * 50 = 15000.
        if (h.biBitCount == 0) h.biBitCount = static_cast<WORD>(bitmap->mono() ? 1 : 32);
        h.biWidth = s.width;
        h.biHeight = s.height;
        h.biPlanes = 1;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(dibStride(s.width, h.biBitCount) * static_cast<size_t>(s.height));
        return s.height;
    }
    // The 4 and 8 bit formats would need a colour table made from the pixels, so they are turned
    // down.
    if (h.biBitCount != 1 && h.biBitCount != 24 && h.biBitCount != 32) return 0;
    // The caller's header decides the size and row order of the output, which need not match the
    // bitmap's.
    std::optional<DibFormat> f = parseDib(&h, kHeaderSize, DIB_RGB_COLORS, false);
    if (!f) return 0;
    if (h.biBitCount == 1) {
        // Entry 0 is black and entry 1 white, matching the bits set below.
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    // Clamped before narrowing to int, so a huge start becomes the height and yields no lines.
    int first = static_cast<int>(std::min<UINT>(startScan, static_cast<UINT>(f->height)));
    // Added in 64 bits, so a line count such as 0xFFFFFFFF means "up to the end" instead of
    // wrapping.
    int end = static_cast<int>(std::min<int64_t>(int64_t{startScan} + scanLines, f->height));
    for (int scan = first; scan < end; ++scan) {
        int y = f->imageRow(scan);
        auto* row = static_cast<uint8_t*>(bits) + f->stride * static_cast<size_t>(scan - first);
        // Clearing first matters: the 1-bit case only sets bits, and the padding, the fourth byte
        // of 32-bit pixels and the parts outside the bitmap stay 0.
        std::memset(row, 0, f->stride);
        if (y >= s.height) continue;
        const Pixel* in = s.row(y);
        for (int x = 0; x < std::min(f->width, s.width); ++x) {
            Pixel p = in[x];
            if (f->bitCount == 1) {
                if (monoPixel(p)) row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | (0x80 >> (x & 7)));
                continue;
            }
            uint8_t* out = row + static_cast<size_t>(x) * static_cast<size_t>(f->bitCount / 8);
            out[0] = static_cast<uint8_t>(p & 0xFF);
            out[1] = static_cast<uint8_t>((p >> 8) & 0xFF);
            out[2] = static_cast<uint8_t>((p >> 16) & 0xFF);
        }
    }
    return std::max(end - first, 0);
}

// (sourceX, sourceY) is measured from the DIB's lower-left corner for bottom-up DIBs and from its upper-left
// corner for top-down ones; only the scan lines [startScan, startScan + scanLines) are in bits.
int SetDIBitsToDevice(HDC handle, int x, int y, int width, int height, int sourceX, int sourceY,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !bits) return 0;
    std::optional<DibFormat> f = parseDib(info, kUnknownSize, usage);
    if (!f || width <= 0 || height <= 0) return 0;
    Canvas canvas(*dc);
    int destX = deviceX(dc->state, x) + canvas.originX();
    int destY = deviceY(dc->state, y) + canvas.originY();
    // The extents are limited before being added to the position; the scan arithmetic below still
    // uses the full height.
    Box box{destX, destY, destX + std::min(width, kCoordinateLimit),
            destY + std::min(height, kCoordinateLimit)};
    int64_t scanEnd = int64_t{startScan} + scanLines;
    canvas.forEachClipped(box, [&](const Box& part) {
        for (int row = part.top; row < part.bottom; ++row) {
            int fromTop = row - destY; // 0 = the top row of the destination
            int64_t scan =
                f->topDown ? int64_t{sourceY} + fromTop : int64_t{sourceY} + (height - 1 - fromTop);
            // Rows whose line is not in bits leave the destination as it was, so an image can be
            // sent in bands over several calls.
            if (scan < startScan || scan >= scanEnd || scan >= f->height) continue;
            const uint8_t* in =
                static_cast<const uint8_t*>(bits) + f->stride * static_cast<size_t>(scan - startScan);
            Pixel* out = canvas.surface().row(row);
            for (int col = part.left; col < part.right; ++col) {
                // Taken from destX rather than part.left, so clipping does not shift the picture.
                int64_t sx = int64_t{sourceX} + (col - destX);
                if (sx < 0 || sx >= f->width) continue;
                Pixel p = dibPixel(*f, in, static_cast<int>(sx));
                out[col] = canvas.mono() ? monoPixel(p) : p;
            }
        }
    });
    canvas.touched(box);
    return static_cast<int>(scanLines);
}
