/*
 * Turns a square palette picture into an RGBA image of any requested size. It first repeats every
 * pixel by a whole factor and then averages whole blocks, so no fractional positions arise. Both
 * steps write rows from the top, four bytes a pixel.
 */
#include "tools/icongen/icon_image.h"

#include <numeric>

#include "platform/api/check.h"

namespace icongen {

namespace {

RgbaImage enlarged(const rescomp::Picture& picture, int factor) {
    RgbaImage image{picture.width * factor, picture.height * factor, {}};
    image.rgba.reserve(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Integer division maps each block of factor by factor pixels back to one source
            // pixel.
            uint16_t index = picture.pixels[static_cast<size_t>(y / factor) * picture.width + x / factor];
            const rescomp::Rgb& colour = picture.palette[index];
            bool clear = picture.transparent[index];
            image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, uint8_t(clear ? 0 : 255)});
        }
    return image;
}

// Averages with the colours weighted by their opacity, so transparent pixels lend no colour to the edge.
RgbaImage reduced(const RgbaImage& source, int factor) {
    // This happens when the size is a multiple of the picture's width, as from 16 to 32.
    if (factor == 1) return source;
    RgbaImage image{source.width / factor, source.height / factor, {}};
    image.rgba.reserve(static_cast<size_t>(image.width) * image.height * 4);
    int count = factor * factor;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The weighted sums fit into 32 bits up to a factor of 256.
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p =
                        &source.rgba[(static_cast<size_t>(y * factor + dy) * source.width + x * factor + dx) *
                                     4];
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            // One opaque red pixel among four gives red 65025 / 255 = 255 and alpha (255 + 2) / 4
            // = 64. A fully clear block has no weight and becomes black.
            auto channel = [&](uint32_t sum) { return static_cast<uint8_t>(a ? (sum + a / 2) / a : 0); };
            image.rgba.insert(image.rgba.end(), {channel(r), channel(g), channel(b),
                                                 static_cast<uint8_t>((a + count / 2) / count)});
        }
    return image;
}

} // namespace

RgbaImage scaledIcon(const rescomp::Picture& picture, int size) {
    TESSARAL_CHECK(picture.width == picture.height && size > 0,
                   "a picture that is not square (the caller checks it)");
    // From 32 to 48 the divisor is 16: enlarging by 3 gives 96, and reducing by 2 gives 48.
    int common = std::gcd(size, picture.width);
    return reduced(enlarged(picture, size / common), picture.width / common);
}

} // namespace icongen
