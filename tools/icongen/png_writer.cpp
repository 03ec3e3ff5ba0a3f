/*
 * Hands the image to the platform's PNG writer through a callback that copies row y out of the
 * RGBA buffer, starting at byte y * width * 4.
 */
#include "tools/icongen/png_writer.h"

#include <cstring>

#include "platform/host/headless/png_writer.h"

namespace icongen {

bool writePng(const RgbaImage& image, const std::string& path, std::string& error) {
    size_t rowBytes = static_cast<size_t>(image.width) * 4;
    return platform::host::writePngRows(
        path, image.width, image.height, true,
        [&](int y, uint8_t* row) {
            std::memcpy(row, image.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
        },
        error);
}

} // namespace icongen
