// The desktop icons made from a pixel-art picture: whole-factor scaling, the PNG file and the SVG.
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>

#include "tests/support/TempFolder.h"
#include "tools/icongen/icon_image.h"
#include "tools/icongen/png_writer.h"
#include "tools/icongen/svg_writer.h"

namespace {

using Pixel = std::array<uint8_t, 4>;

// 2 x 2: red, green / blue, transparent (its colour white must not show anywhere).
rescomp::Picture fixture() {
    rescomp::Picture picture;
    picture.width = picture.height = 2;
    // Each entry of pixels is an index into palette and transparent, row by row from the top left,
    // so index 3 at the bottom right is the one pixel without opacity.
    picture.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    picture.transparent = {false, false, false, true};
    picture.pixels = {0, 1, 2, 3};
    return picture;
}

// The bytes lie row by row, four to a pixel in the order red, green, blue, alpha: in an image 6
// wide, pixel (1, 2) begins at byte (2 * 6 + 1) * 4 = 52. There is no range check, so callers
// assert the size first.
Pixel at(const icongen::RgbaImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

TEST(IconImage, EnlargingMakesBlocksOfEqualPixels) {
    icongen::RgbaImage image = icongen::scaledIcon(fixture(), 6);
    ASSERT_EQ(image.width, 6);
    ASSERT_EQ(image.height, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Six over two is a factor of three, so columns and rows 0 to 2 belong to the first
            // source pixel. The transparent block keeps its palette colour under alpha 0.
            Pixel expected = y < 3 ? (x < 3 ? red : green) : (x < 3 ? blue : Pixel{255, 255, 255, 0});
            EXPECT_EQ(at(image, x, y), expected) << x << "," << y;
        }
}

TEST(IconImage, ReducingAveragesByOpacity) {
    // Three of four pixels opaque: three quarters of the alpha, and the colour of the opaque three only.
    icongen::RgbaImage one = icongen::scaledIcon(fixture(), 1);
    ASSERT_EQ(one.width, 1);
    // The alpha is 255 * 3 / 4 = 191.25, stored as 191. Each colour channel is 255 in one of three
    // opaque pixels, so 255 / 3 = 85; dividing by all four would darken it to 63.
    EXPECT_EQ(at(one, 0, 0), (Pixel{85, 85, 85, 191}));

    // 1.5 times: enlarged three times, then reduced by two; the corners stay pure, the middle mixes all.
    icongen::RgbaImage three = icongen::scaledIcon(fixture(), 3);
    ASSERT_EQ(three.width, 3);
    EXPECT_EQ(at(three, 0, 0), red);
    EXPECT_EQ(at(three, 2, 0), green);
    EXPECT_EQ(at(three, 0, 2), blue);
    // No opaque pixel contributes here, so just the alpha is compared.
    EXPECT_EQ(at(three, 2, 2)[3], 0);
    // This pixel covers columns 2 and 3 of the enlarged top rows, half red and half green: 127.5
    // rounds up to 128.
    EXPECT_EQ(at(three, 1, 0), (Pixel{128, 128, 0, 255}));
    EXPECT_EQ(at(three, 1, 1), (Pixel{85, 85, 85, 191}));
}

TEST(IconImage, PngReadsBackAsWritten) {
    icongen::RgbaImage image = icongen::scaledIcon(fixture(), 4);
    test_support::TempFolder temp{"tessaral-icon"};
    std::filesystem::path path = temp.file("icon.png");
    std::string error;
    ASSERT_TRUE(icongen::writePng(image, path.string(), error)) << error;

    png_image read{};
    // libpng's simplified reader refuses a structure whose version is not set, and expects the
    // rest zeroed.
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
    // The format must be chosen between the two read calls: the first fills in the file's own, and
    // PNG_IMAGE_SIZE below computes the buffer from the one set here.
    read.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(read.width, 4u);
    EXPECT_EQ(read.height, 4u);
    // The comparison includes the white under alpha 0, so a writer that cleared or premultiplied
    // hidden colours would fail.
    EXPECT_EQ(pixels, image.rgba);
}

TEST(IconImage, PngToAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(icongen::writePng(icongen::scaledIcon(fixture(), 2), "/nonexistent-folder/icon.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos);
}

TEST(IconImage, SvgHasOneRectanglePerRunAndNoneForTransparentPixels) {
    rescomp::Picture picture = fixture();
    // The pixel list must shrink with the size, since it holds width * height indices; the palette
    // stays as it was.
    picture.width = 3;
    picture.height = 1;
    picture.pixels = {0, 0, 3};
    std::string svg = icongen::pixelArtSvg(picture);
    EXPECT_NE(svg.find("viewBox=\"0 0 3 1\""), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"#FF0000\"/>"),
              std::string::npos);
    EXPECT_EQ(svg.find("#FFFFFF"), std::string::npos);
    // The second search starts just past the first rectangle, so finding nothing proves that the
    // two red pixels share one.
    EXPECT_EQ(svg.find("<rect", svg.find("<rect") + 1), std::string::npos);
}

} // namespace
