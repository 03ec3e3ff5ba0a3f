/*
 * Writes a small image with writePng and reads it back through libpng, so the pixels are compared
 * after a round trip through a file on disk. The refusals cover a folder that does not exist, too
 * few pixels for the size, and an image with no size.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/host/headless/png_writer.h"

using platform::host::Pixel;
using platform::host::writePng;

namespace {

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// Reads a PNG back as 0x00RRGGBB pixels through libpng's simplified reader.
std::vector<Pixel> readPng(const std::string& path, int& width, int& height) {
    png_image image{};
    // libpng refuses to read unless the version is set first and the rest of the structure is
    // zero.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // This must come before PNG_IMAGE_SIZE, which works out the buffer from the format: three
    // bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<Pixel> pixels;
    for (size_t i = 0; i + 2 < bytes.size(); i += 3)
        pixels.push_back((Pixel(bytes[i]) << 16) | (Pixel(bytes[i + 1]) << 8) | bytes[i + 2]);
    return pixels;
}

} // namespace

TEST(PngWriter, WritesExactPixelsRowByRow) {
    // The six colours all differ, so swapped channels, rows or columns would show in the
    // comparison.
    std::vector<Pixel> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF, 0x123456};
    std::string path = tempPath("tessaral_png_writer_test.png");
    std::string error;
    ASSERT_TRUE(writePng(path, 3, 2, pixels, error)) << error;
    int width = 0, height = 0;
    EXPECT_EQ(readPng(path, width, height), pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    std::filesystem::remove(path);
}

TEST(PngWriter, ReportsWhatCannotBeWritten) {
    std::string error;
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 1, 1, {0}, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    // A 2 by 2 image needs four pixels and gets one. The 0 by 0 image is refused although its
    // empty list matches its size.
    EXPECT_FALSE(writePng(tempPath("tessaral_png_empty.png"), 2, 2, {0}, error));
    EXPECT_FALSE(writePng(tempPath("tessaral_png_empty.png"), 0, 0, {}, error));
}
