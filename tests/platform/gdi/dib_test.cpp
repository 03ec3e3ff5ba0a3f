// Device-independent bitmaps and icons: every supported format in both row orders, the round trip
// through GetDIBits, malformed packed DIBs from resources, and icons drawn through their masks.
#include <cstring>

#include "platform/gdi/dib.h"
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;
using platform::testing::rows;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A packed DIB (header, colour table, bits) of the picture, rows given top first.
std::vector<uint8_t> packedDib(const std::vector<std::vector<COLORREF>>& picture, int bitCount,
                               const std::vector<COLORREF>& palette, bool topDown) {
    // The picture needs at least one row, and its rows must be equally long, because the width is
    // taken from the first.
    int width = static_cast<int>(picture[0].size());
    int height = static_cast<int>(picture.size());
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives
    // 3 words, so 12 bytes.
    size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = topDown ? -height : height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    // The true palette size is stated, so the bits follow right after these entries instead of
    // after a full table of 16 or 256.
    h.biClrUsed = static_cast<DWORD>(palette.size());
    // The zero fill matters: palette indexes are ORed into the bytes below, and row padding and
    // the fourth byte of 32-bit pixels are never written.
    std::vector<uint8_t> out(sizeof h + palette.size() * 4 + stride * height);
    std::memcpy(out.data(), &h, sizeof h);
    for (size_t i = 0; i < palette.size(); ++i) {
        RGBQUAD q{GetBValue(palette[i]), GetGValue(palette[i]), GetRValue(palette[i]), 0};
        std::memcpy(out.data() + sizeof h + i * 4, &q, 4);
    }
    uint8_t* bits = out.data() + sizeof h + palette.size() * 4;
    for (int y = 0; y < height; ++y) {
        // In a bottom-up DIB, picture row 0 of 2 lands in stored row 1.
        uint8_t* row = bits + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            COLORREF c = picture[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (bitCount <= 8) {
                // The colour must be in the palette; a missing one would give an index past its
                // end.
                int index = static_cast<int>(std::find(palette.begin(), palette.end(), c) - palette.begin());
                // The leftmost pixel sits in the highest bits: at 4 bits, x 0 shifts by 4 and x 1
                // by 0; at 1 bit, x 2 shifts by 5.
                int shift = 8 - bitCount - (x * bitCount) % 8;
                row[x * bitCount / 8] = static_cast<uint8_t>(row[x * bitCount / 8] | (index << shift));
            } else {
                uint8_t* p = row + static_cast<size_t>(x) * static_cast<size_t>(bitCount / 8);
                p[0] = GetBValue(c);
                p[1] = GetGValue(c);
                p[2] = GetRValue(c);
            }
        }
    }
    return out;
}

// Flipped or mirrored, this picture reads differently, and its width of 3 makes rows of 4, 8 and
// 24 bits need padding.
const std::vector<std::vector<COLORREF>> kPicture = {{kRed, kWhite, kBlue}, {kBlack, kRed, kWhite}};

// Reads the bitmap through a memory DC of its own, into the text form that rows() gives. The
// bitmap must not be selected into another DC meanwhile; it is deselected at the end so that the
// caller can delete it.
std::string pictureOf(HBITMAP bitmap) {
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    std::string out;
    for (int y = 0; y < info.bmHeight; ++y) {
        for (int x = 0; x < info.bmWidth; ++x)
            out += platform::testing::symbolOf(GetPixel(dc, x, y));
        out += '\n';
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return out;
}

TEST(Dib, EveryFormatInBothRowOrdersGivesThePicture) {
    const std::vector<COLORREF> palette = {kRed, kWhite, kBlue, kBlack};
    struct Format {
        int bits;
        std::vector<COLORREF> palette;
    };
    const Format formats[] = {{4, palette}, {8, palette}, {24, {}}, {32, {}}};
    for (const Format& f : formats)
        for (bool topDown : {false, true}) {
            std::vector<uint8_t> dib = packedDib(kPicture, f.bits, f.palette, topDown);
            HBITMAP bitmap = platform::gdi::createBitmapFromPackedDib(dib.data(), dib.size());
            ASSERT_NE(bitmap, 0) << f.bits << topDown;
            EXPECT_EQ(pictureOf(bitmap), rows("r.b", "#r.")) << f.bits << " bits, top-down " << topDown;
            DeleteObject(bitmap);
        }
    // One bit per pixel gets its own picture, as kPicture has colours that a two-entry palette
    // lacks. With black as 0 and white as 1, the top row is stored as 0x40.
    std::vector<std::vector<COLORREF>> mono = {{kBlack, kWhite, kBlack}, {kWhite, kWhite, kBlack}};
    std::vector<uint8_t> dib = packedDib(mono, 1, {kBlack, kWhite}, false);
    HBITMAP bitmap = platform::gdi::createBitmapFromPackedDib(dib.data(), dib.size());
    EXPECT_EQ(pictureOf(bitmap), rows("#.#", "..#"));
    DeleteObject(bitmap);
}

TEST(Dib, CreateDIBitmapSetDIBitsAndGetDIBitsRoundTrip) {
    std::vector<uint8_t> dib = packedDib(kPicture, 24, {}, false);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib.data() + sizeof(BITMAPINFOHEADER),
                                    info, DIB_RGB_COLORS);
    ASSERT_NE(bitmap, 0);
    EXPECT_EQ(pictureOf(bitmap), rows("r.b", "#r."));

    // Room for two colours is needed behind the header, because the 1-bit query below writes a
    // two-entry colour table there.
    std::vector<uint8_t> buffer(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD));
    auto* query = reinterpret_cast<BITMAPINFO*>(buffer.data());
    query->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // Without a bits pointer and with a bit count of 0, GetDIBits only describes the bitmap in the
    // header.
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 2, nullptr, query, DIB_RGB_COLORS), 2);
    EXPECT_EQ(query->bmiHeader.biWidth, 3);
    EXPECT_EQ(query->bmiHeader.biBitCount, 32);
    query->bmiHeader.biBitCount = 32;
    std::vector<uint8_t> bits(3 * 4 * 2);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 2, bits.data(), query, DIB_RGB_COLORS), 2);
    // Pixels are stored blue, green, red, unused, so byte 2 is the first pixel's red and byte 6 (4
    // + 2) the second's.
    EXPECT_EQ(bits[2], 0);   // bottom row first: black at (0, 1)
    EXPECT_EQ(bits[6], 255); // red at (1, 1)
    query->bmiHeader.biBitCount = 1;
    std::vector<uint8_t> monoBits(4 * 2);
    GetDIBits(screen, bitmap, 0, 2, monoBits.data(), query, DIB_RGB_COLORS);
    // Each 1-bit row takes 4 bytes, so byte 4 starts the second stored row; the shift by 5 keeps
    // its three leading pixels.
    EXPECT_EQ(monoBits[4] >> 5, 0b010); // top row: red, white, blue as the nearest of black and white

    // A DIB of the bitmap's height of which only scan line 1 is handed over.
    std::vector<uint8_t> blue = packedDib({{kBlue, kBlue, kBlue}, {kBlue, kBlue, kBlue}}, 32, {}, false);
    EXPECT_EQ(SetDIBits(screen, bitmap, 1, 1, blue.data() + sizeof(BITMAPINFOHEADER) + 12,
                        reinterpret_cast<const BITMAPINFO*>(blue.data()), DIB_RGB_COLORS),
              1);
    EXPECT_EQ(pictureOf(bitmap), rows("bbb", "#r.")); // scan line 1 of a bottom-up DIB is the top row
    EXPECT_EQ(SetDIBits(screen, bitmap, 0, 1, blue.data(), reinterpret_cast<const BITMAPINFO*>(blue.data()),
                        DIB_PAL_COLORS),
              0);
    DeleteObject(bitmap);
    DeleteDC(screen);
}

TEST(Dib, SetDIBitsToDeviceCountsSourceRowsFromTheBottom) {
    std::vector<uint8_t> dib = packedDib(kPicture, 24, {}, false);
    MemoryCanvas c(4, 2);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    // Columns 1 and 2 of the top row are white and blue, and only the blue shows on the white
    // canvas. Counted from the top, row 1 would put red in column 1 instead.
    SetDIBitsToDevice(c.dc(), 1, 0, 2, 1, 1, 1, 0, 2, dib.data() + sizeof(BITMAPINFOHEADER), info,
                      DIB_RGB_COLORS);
    // One row from source row 1 counted from the bottom (the top row), columns 1 and 2.
    EXPECT_EQ(c.picture(), rows("..b.", "...."));
}

TEST(Dib, MalformedPackedDibsGiveNoBitmap) {
    std::vector<uint8_t> good = packedDib(kPicture, 8, {kRed, kWhite, kBlue, kBlack}, false);
    // Copies the good DIB with one header field changed and everything behind the header kept, so
    // each such case differs in that field alone.
    auto header = [&](auto change) {
        BITMAPINFOHEADER h;
        std::memcpy(&h, good.data(), sizeof h);
        change(h);
        std::vector<uint8_t> bad(reinterpret_cast<const uint8_t*>(&h),
                                 reinterpret_cast<const uint8_t*>(&h + 1));
        bad.insert(bad.end(), good.begin() + sizeof h, good.end());
        return bad;
    };
    // Several cases aim at the size arithmetic: INT32_MIN cannot be negated in 32 bits, 100000
    // rows of 4 bytes exceed the data, 8 bits cannot index 257 colours, and 0x40000000 colours of
    // 4 bytes make 2^32, which wraps to 0 in 32 bits.
    std::vector<std::vector<uint8_t>> cases = {
        std::vector<uint8_t>(good.begin(), good.begin() + 20), // truncated header
        std::vector<uint8_t>(good.begin(), good.end() - 1),    // bits cut short
        header([](BITMAPINFOHEADER& h) { h.biSize = 4000; }),  // header longer than the data
        header([](BITMAPINFOHEADER& h) { h.biSize = 12; }),    // an older header form
        header([](BITMAPINFOHEADER& h) { h.biWidth = 0; }),
        header([](BITMAPINFOHEADER& h) { h.biWidth = -3; }),
        header([](BITMAPINFOHEADER& h) { h.biHeight = 0; }),
        header([](BITMAPINFOHEADER& h) { h.biHeight = INT32_MIN; }),
        header([](BITMAPINFOHEADER& h) { h.biHeight = 100000; }),
        header([](BITMAPINFOHEADER& h) { h.biBitCount = 16; }),
        header([](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }),
        header([](BITMAPINFOHEADER& h) { h.biPlanes = 2; }),
        header([](BITMAPINFOHEADER& h) { h.biClrUsed = 257; }),
        header([](BITMAPINFOHEADER& h) { h.biClrUsed = 0x40000000; }),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(platform::gdi::createBitmapFromPackedDib(cases[i].data(), cases[i].size()), 0)
            << "case " << i;
        EXPECT_EQ(platform::gdi::createIconFromPackedDib(cases[i].data(), cases[i].size()), 0)
            << "case " << i;
    }
    EXPECT_EQ(platform::gdi::createBitmapFromPackedDib(nullptr, 100), 0);
    // The unchanged DIB is accepted, which shows that the cases above fail because of their
    // changes.
    HBITMAP ok = platform::gdi::createBitmapFromPackedDib(good.data(), good.size());
    EXPECT_NE(ok, 0);
    DeleteObject(ok);
}

// An icon image as in a resource: the colour rows, then the mask rows, both bottom-up.
std::vector<uint8_t> iconDib(const std::vector<std::vector<COLORREF>>& image,
                             const std::vector<std::string>& mask) {
    std::vector<uint8_t> dib = packedDib(image, 32, {}, false);
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib.data(), sizeof h);
    // An icon's header height counts the image and the mask rows together, so 2 picture rows are
    // stated as 4.
    h.biHeight *= 2;
    std::memcpy(dib.data(), &h, sizeof h);
    // Walks the mask from its last row to its first; testing before decrementing lets the unsigned
    // r stop after row 0.
    for (size_t r = mask.size(); r-- > 0;) {
        uint8_t row[4] = {};
        for (size_t x = 0; x < mask[r].size(); ++x)
            if (mask[r][x] == '1') row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
        dib.insert(dib.end(), row, row + 4);
    }
    return dib;
}

TEST(Icons, DrawIconLeavesTheScreenWhereTheMaskIsSetAndInvertsItWithWhite) {
    std::vector<uint8_t> dib = iconDib({{kRed, kWhite, kWhite}, {kBlue, kBlack, kBlack}}, {"010", "011"});
    HICON icon = platform::gdi::createIconFromPackedDib(dib.data(), dib.size());
    ASSERT_NE(icon, 0);
    MemoryCanvas c(4, 3, RGB(0, 255, 0));
    // On the green canvas the top row's middle pixel has mask 1 and white, so it inverts to
    // magenta; the bottom row's last two have mask 1 and black, so they stay green.
    EXPECT_TRUE(DrawIcon(c.dc(), 1, 1, icon));
    // Mask 0 shows the image; mask 1 keeps the screen, inverted where the image is white.
    EXPECT_EQ(c.picture(), rows("GGGG", "Grm.", "GbGG"));
    EXPECT_FALSE(DeleteObject(icon)); // icons go with DestroyIcon
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(c.dc(), 0, 0, icon));
}

TEST(Icons, CreateIconTakesDeviceDependentRows) {
    // These rows run top first and are padded to 2 bytes, unlike the bottom-up, 4-byte rows of
    // iconDib. 0x40 masks pixel (1, 0), whose image is black, so the black canvas stays there.
    const uint8_t mask[] = {0x40, 0, 0x00, 0}; // rows of 2 bytes: .1 / ..
    const uint8_t image[] = {0x00, 0x00, 0xFF, 0, 0x00, 0x00, 0x00, 0,
                             0xFF, 0x00, 0x00, 0, 0xFF, 0xFF, 0xFF, 0};
    HICON icon = CreateIcon(0, 2, 2, 1, 32, mask, image);
    ASSERT_NE(icon, 0);
    MemoryCanvas c(2, 2, kBlack);
    DrawIcon(c.dc(), 0, 0, icon);
    EXPECT_EQ(c.picture(), rows("r#", "b."));
    DestroyIcon(icon);
    EXPECT_EQ(CreateIcon(0, 2, 2, 1, 8, mask, image), 0);
    EXPECT_EQ(CreateIcon(0, 0, 2, 1, 32, mask, image), 0);
}

} // namespace
