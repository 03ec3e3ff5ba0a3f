// Bitmaps and icons as packed device-independent bitmaps, from the palette-indexed pictures of XPM files.
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/encoders.h"

namespace rescomp {
namespace {

// The colours a DIB gives its pixels: the picture's opaque colours that pixels use, each once, in palette
// order; transparent pixels take black, which is added when no pixel is black.
struct DibColours {
    std::vector<Rgb> palette;
    // Entries that no pixel uses stay 0, which does not mean they have the first DIB colour.
    std::vector<uint16_t> indexOf; // per picture palette entry
    int bitsPerPixel = 0;
};

// Searches before appending, so palette entries with equal colours share one index.
int indexOfColour(std::vector<Rgb>& palette, Rgb colour) {
    for (size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == colour) return static_cast<int>(i);
    palette.push_back(colour);
    return static_cast<int>(palette.size() - 1);
}

DibColours dibColours(const Picture& picture) {
    // Pixels index this vector unchecked: each value must be below the palette's size.
    std::vector<bool> used(picture.palette.size(), false);
    for (uint16_t p : picture.pixels)
        used[p] = true;
    DibColours colours;
    colours.indexOf.assign(picture.palette.size(), 0);
    for (size_t i = 0; i < picture.palette.size(); ++i)
        if (used[i] && !picture.transparent[i])
            colours.indexOf[i] = indexOfColour(colours.palette, picture.palette[i]);
    // A second pass, so opaque colours keep their palette order and a used opaque black is shared.
    // Several transparent entries also end up on the one black.
    for (size_t i = 0; i < picture.palette.size(); ++i)
        if (used[i] && picture.transparent[i])
            colours.indexOf[i] = indexOfColour(colours.palette, Rgb{0, 0, 0});
    size_t n = colours.palette.size();
    // Transparency can raise the depth: sixteen opaque colours without black plus a transparent
    // pixel make 17, hence 8 bits.
    colours.bitsPerPixel = n <= 2 ? 1 : n <= 16 ? 4 : n <= 256 ? 8 : 24;
    return colours;
}

// Rounds the row's bits up to whole 32-bit words: 10 pixels at 24 bits are 240 bits, 8 words, 32
// bytes.
uint32_t rowBytes(int width, int bitsPerPixel) {
    return (static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

void writeInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageSize) {
    out.u32(40);
    out.u32(width);
    // A positive height tells readers that the rows run bottom-up, as writeColourBits stores them.
    out.u32(height);
    out.u16(1); // planes
    out.u16(bitsPerPixel);
    out.u32(0); // BI_RGB
    out.u32(imageSize);
    out.u32(0); // pixels per metre, x and y
    out.u32(0);
    out.u32(0); // every colour of the depth is in the palette
    out.u32(0);
}

void writePalette(ByteWriter& out, const DibColours& colours) {
    if (colours.bitsPerPixel > 8) return;
    // The header's zero colour count promises a full palette, so five colours at 4 bits are
    // followed by eleven fillers; a shorter table would shift the pixel data.
    for (size_t i = 0; i < (size_t{1} << colours.bitsPerPixel); ++i) {
        Rgb c = i < colours.palette.size() ? colours.palette[i] : Rgb{};
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
}

// Colour rows, bottom row first, each padded to 32 bits.
void writeColourBits(ByteWriter& out, const Picture& picture, const DibColours& colours) {
    uint32_t stride = rowBytes(picture.width, colours.bitsPerPixel);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < picture.width; ++x) {
            uint16_t entry = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            uint16_t index = colours.indexOf[entry];
            switch (colours.bitsPerPixel) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 10 lands in byte 1, bit 5.
                row[x / 8] |= static_cast<uint8_t>(index << (7 - x % 8));
                break;
            case 4:
                // Even x takes the high half of the byte, odd x the low half.
                row[x / 2] |= static_cast<uint8_t>(index << (x % 2 ? 0 : 4));
                break;
            case 8:
                row[x] = static_cast<uint8_t>(index);
                break;
            default: {
                // Without a palette the colours themselves are stored, in blue, green, red order.
                Rgb c = picture.transparent[entry] ? Rgb{} : picture.palette[entry];
                row[3 * x] = c.b;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.r;
            }
            }
        }
        out.raw(row);
    }
}

} // namespace

std::vector<uint8_t> encodeBitmap(const Picture& picture) {
    DibColours colours = dibColours(picture);
    ByteWriter out;
    writeInfoHeader(out, picture.width, picture.height, colours.bitsPerPixel,
                    rowBytes(picture.width, colours.bitsPerPixel) * picture.height);
    writePalette(out, colours);
    writeColourBits(out, picture, colours);
    return std::move(out.bytes);
}

std::vector<uint8_t> encodeIconImage(const Picture& picture) {
    DibColours colours = dibColours(picture);
    uint32_t colourSize = rowBytes(picture.width, colours.bitsPerPixel) * picture.height;
    uint32_t maskStride = rowBytes(picture.width, 1);
    ByteWriter out;
    // The doubled height counts colour and mask rows together. For 32 x 32 at 4 bits the size is
    // 16 * 32 + 4 * 32 = 640 bytes.
    writeInfoHeader(out, picture.width, 2 * picture.height, colours.bitsPerPixel,
                    colourSize + maskStride * picture.height);
    writePalette(out, colours);
    writeColourBits(out, picture, colours);
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < picture.width; ++x)
            if (picture.transparent[picture.pixels[static_cast<size_t>(y) * picture.width + x]])
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.raw(row);
    }
    return std::move(out.bytes);
}

std::vector<uint8_t> encodeIconGroup(const Picture& picture, uint16_t imageNumber, uint32_t imageSize) {
    // Derived again from the picture, so it is sure to agree with the depth encodeIconImage chose
    // only when both get the same picture.
    int bitsPerPixel = dibColours(picture).bitsPerPixel;
    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // icons, not cursors
    out.u16(1); // one image
    // A side of 256 becomes 0, the directory's way to write 256.
    out.u8(picture.width & 0xFF);
    out.u8(picture.height & 0xFF);
    // Counts of 256 and more do not fit the byte and are written as 0.
    out.u8(bitsPerPixel < 8 ? 1 << bitsPerPixel : 0);
    out.u8(0);
    out.u16(1); // planes
    out.u16(bitsPerPixel);
    out.u32(imageSize);
    out.u16(imageNumber);
    return std::move(out.bytes);
}

} // namespace rescomp
