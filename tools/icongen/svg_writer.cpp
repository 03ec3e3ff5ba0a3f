/*
 * Builds the SVG as one string, scanning the picture row by row and joining neighbouring pixels of
 * equal palette index into rectangles one unit high, in a viewBox measured in picture pixels.
 */
#include "tools/icongen/svg_writer.h"

#include <cstdio>

namespace icongen {

std::string pixelArtSvg(const rescomp::Picture& picture) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(picture.width) + " " + std::to_string(picture.height) +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height; ++y) {
        const uint16_t* row = &picture.pixels[static_cast<size_t>(y) * picture.width];
        for (int x = 0; x < picture.width;) {
            // Runs compare palette indices, not colours: 5 5 5 2 gives a width of 3, then 1.
            int end = x + 1;
            while (end < picture.width && row[end] == row[x])
                ++end;
            if (!picture.transparent[row[x]]) {
                const rescomp::Rgb& c = picture.palette[row[x]];
                // The fixed text and colour take 53 characters and three ten-digit numbers 30, so
                // 96 suffices.
                char rect[96];
                std::snprintf(rect, sizeof rect,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02X%02X%02X\"/>\n",
                              x, y, end - x, c.r, c.g, c.b);
                svg += rect;
            }
            x = end;
        }
    }
    return svg + "</svg>\n";
}

} // namespace icongen
