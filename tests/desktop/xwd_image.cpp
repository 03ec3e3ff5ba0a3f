// The dump starts with a header of big-endian 32-bit fields and the window's name, followed by the
// colour map entries (12 bytes each) and the image rows in the byte order the header gives.
#include "tests/desktop/xwd_image.h"

#include <bit>

namespace desktop {

namespace {

enum Field {
    // The values are field positions, not byte offsets: Width, field 4, starts at byte 16.
    // FieldCount gives the smallest header that can be read, 25 * 4 = 100 bytes.
    HeaderSize = 0,
    Version = 1,
    Format = 2,
    Width = 4,
    Height = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColorCount = 19,
    FieldCount = 25
};

constexpr uint32_t kVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr size_t kColorEntrySize = 12;

uint32_t bigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The caller must make sure that four bytes exist from at. The cast to unsigned char keeps a
    // byte above 0x7F from being sign-extended over the bytes already gathered.
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// One channel of a pixel, scaled to 8 bits.
uint32_t channel(uint32_t pixel, uint32_t mask) {
    // A zero mask would make the shift 32 and the divisor below 0, both undefined.
    if (!mask) return 0;
    int shift = std::countr_zero(mask);
    int bits = std::popcount(mask);
    uint32_t value = (pixel & mask) >> shift;
    // Wide channels drop their low bits, narrow ones are stretched so that full stays full: with
    // 10 bits 1023 >> 2 is 255, with 5 bits 31 * 255 / 31 is 255 and 16 gives 131.
    return bits >= 8 ? value >> (bits - 8) : value * 255 / ((1u << bits) - 1);
}

} // namespace

std::optional<Image> decodeXwd(std::string_view dump, std::string& error) {
    // This has to come before the first use of field, which reads without a bounds check of its
    // own.
    if (dump.size() < FieldCount * 4) {
        error = "the dump is shorter than its header";
        return std::nullopt;
    }
    auto field = [&](Field f) { return bigEndian(dump, static_cast<size_t>(f) * 4); };
    if (field(Version) != kVersion || field(Format) != kZPixmap) {
        error = "not a version 7 dump of a ZPixmap image";
        return std::nullopt;
    }
    uint32_t bits = field(BitsPerPixel);
    if (bits != 24 && bits != 32) {
        error = "a dump with " + std::to_string(bits) + " bits a pixel";
        return std::nullopt;
    }
    Image image;
    image.width = static_cast<int>(field(Width));
    image.height = static_cast<int>(field(Height));
    size_t stride = field(BytesPerLine);
    size_t start = field(HeaderSize) + static_cast<size_t>(field(ColorCount)) * kColorEntrySize;
    size_t bytesPerPixel = bits / 8;
    // A width or height above the range of int has turned negative by now and is refused here. The
    // stride may exceed the pixels of a row, since rows can be padded.
    if (image.width <= 0 || image.height <= 0 || stride < image.width * bytesPerPixel ||
        start + stride * image.height > dump.size()) {
        error = "the dump's image does not fit its size";
        return std::nullopt;
    }
    bool mostSignificantFirst = field(ByteOrder) == 1;
    uint32_t red = field(RedMask), green = field(GreenMask), blue = field(BlueMask);
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            size_t at = start + y * stride + x * bytesPerPixel;
            uint32_t pixel = 0;
            for (size_t i = 0; i < bytesPerPixel; ++i) {
                auto byte = static_cast<unsigned char>(dump[at + i]);
                // The bytes 11 22 33 give 0x112233 with the most significant byte first and
                // 0x332211 otherwise.
                pixel = mostSignificantFirst ? (pixel << 8) | byte : pixel | (uint32_t{byte} << (8 * i));
            }
            image.pixels.push_back(channel(pixel, red) << 16 | channel(pixel, green) << 8 |
                                   channel(pixel, blue));
        }
    }
    return image;
}

} // namespace desktop
