// BitBlt between memory DCs: the source raster operations, the documented mono and colour conversions,
// copies within one bitmap, and the text runs that a copy carries along.
#include "platform/gdi/handle_table.h"
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;
using platform::testing::rows;

namespace {

struct RopCase {
    DWORD rop;
    COLORREF expected; // source red over a destination of yellow, brush blue
};

TEST(BitBlt, SourceRasterOperations) {
    // The expected colours follow from bitwise logic. SRCINVERT is source XOR destination, so red
    // with yellow leaves green; MERGECOPY is source AND brush, so red with blue is black;
    // MERGEPAINT is inverted source OR destination, so cyan with yellow is white.
    const RopCase cases[] = {
        {SRCCOPY, RGB(255, 0, 0)},     {SRCPAINT, RGB(255, 255, 0)}, {SRCAND, RGB(255, 0, 0)},
        {SRCINVERT, RGB(0, 255, 0)},   {SRCERASE, RGB(0, 0, 0)},     {NOTSRCCOPY, RGB(0, 255, 255)},
        {NOTSRCERASE, RGB(0, 0, 255)}, {MERGECOPY, RGB(0, 0, 0)},    {MERGEPAINT, RGB(255, 255, 255)},
    };
    for (const RopCase& k : cases) {
        // Both canvases are made anew for each case, since the blit overwrites the destination
        // that the next operation would combine with.
        MemoryCanvas source(2, 2, RGB(255, 0, 0));
        MemoryCanvas dest(3, 2, RGB(255, 255, 0));
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(dest.dc(), blue);
        // The 2x1 copy starts at (1, 0) in a 3x2 destination, so (0, 0) to its left and (1, 1)
        // below it must stay yellow.
        EXPECT_TRUE(BitBlt(dest.dc(), 1, 0, 2, 1, source.dc(), 0, 0, k.rop));
        EXPECT_EQ(dest.at(1, 0), k.expected) << std::hex << k.rop;
        EXPECT_EQ(dest.at(0, 0), RGB(255, 255, 0)) << std::hex << k.rop;
        EXPECT_EQ(dest.at(1, 1), RGB(255, 255, 0)) << std::hex << k.rop;
        SelectObject(dest.dc(), old);
        DeleteObject(blue);
    }
}

// A 1 bit takes the destination DC's background colour and a 0 bit its text colour, so 1 0 1 0
// becomes blue, red, blue, red.
TEST(BitBlt, MonochromeToColourUsesTextAndBackgroundColours) {
    const uint8_t bits[] = {0xA0, 0x00}; // one row: 1 0 1 0
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
    HDC monoDC = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(monoDC, mono);
    MemoryCanvas dest(4, 1);
    SetTextColor(dest.dc(), RGB(255, 0, 0));
    SetBkColor(dest.dc(), RGB(0, 0, 255));
    BitBlt(dest.dc(), 0, 0, 4, 1, monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(dest.picture(), rows("brbr"));
    SelectObject(monoDC, old);
    DeleteDC(monoDC);
    DeleteObject(mono);
}

// The background colour that decides is the source DC's: pixels equal to it turn white, others
// black. Green, red, green therefore gives white, black, white.
TEST(BitBlt, ColourToMonochromeMakesTheSourceBackgroundWhite) {
    MemoryCanvas source(3, 1, RGB(0, 255, 0));
    SetPixel(source.dc(), 1, 0, RGB(255, 0, 0));
    SetBkColor(source.dc(), RGB(0, 255, 0));
    HDC monoDC = CreateCompatibleDC(0);
    HBITMAP mono = CreateCompatibleBitmap(monoDC, 3, 1); // compatible with a new memory DC: monochrome
    BITMAP info{};
    GetObject(mono, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    HGDIOBJ old = SelectObject(monoDC, mono);
    BitBlt(monoDC, 0, 0, 3, 1, source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(monoDC, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(monoDC, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(monoDC, 2, 0), RGB(255, 255, 255));
    SelectObject(monoDC, old);
    DeleteObject(mono);
    DeleteDC(monoDC);
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapMovesTheOriginalPixels) {
    MemoryCanvas c(5, 1);
    SetPixel(c.dc(), 0, 0, RGB(255, 0, 0));
    SetPixel(c.dc(), 1, 0, RGB(0, 0, 255));
    // Columns 0 to 2 go to columns 1 to 3. Copying in place from the left would read back the red
    // just written and give "rrrr." instead.
    BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(c.picture(), rows("rrb.."));
}

TEST(BitBlt, PixelsOutsideTheSourceBitmapAreNotCopied) {
    MemoryCanvas source(2, 2, RGB(0, 0, 0));
    MemoryCanvas dest(4, 2);
    // Destination column x reads source column x - 1: columns 1 and 2 get black pixels, while 0
    // and 3 fall outside the source and stay white.
    BitBlt(dest.dc(), 0, 0, 4, 2, source.dc(), -1, 0, SRCCOPY);
    EXPECT_EQ(dest.picture(), rows(".##.", ".##."));
    // An empty area counts as success, but SRCCOPY without a source DC fails.
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 0, 5, source.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 1, 1, 0, 0, 0, SRCCOPY));
}

TEST(BitBlt, TextDrawnOffScreenIsRecordedWhereItIsCopiedWhole) {
    MemoryCanvas off(200, 40);
    TextOut(off.dc(), 10, 5, "Hello", 5);
    MemoryCanvas shown(200, 40);
    BitBlt(shown.dc(), 0, 0, 200, 40, off.dc(), 0, 0, SRCCOPY);
    auto* bitmap = platform::gdi::find<platform::gdi::BitmapObject>(shown.bitmap());
    ASSERT_EQ(bitmap->surface.textRuns.size(), 1u);
    EXPECT_EQ(bitmap->surface.textRuns[0].text, "Hello");
    EXPECT_EQ(bitmap->surface.textRuns[0].rect.left, 10);
    // A copy of none of the run carries nothing, and cuts the run that was there to what it leaves seen.
    BitBlt(shown.dc(), 0, 0, 12, 40, off.dc(), 100, 0, SRCCOPY);
    // The copy overwrote columns 0 to 11, so the run's left edge moves from 10 to 12.
    ASSERT_EQ(bitmap->surface.textRuns.size(), 1u);
    EXPECT_EQ(bitmap->surface.textRuns[0].text, "Hello") << "the rest of the H is still seen";
    EXPECT_EQ(bitmap->surface.textRuns[0].rect.left, 12);
    // A copy of part of the run carries the characters it holds some of.
    const std::vector<int> edges = bitmap->surface.textRuns[0].edges;
    // Five characters have six edges, and edges[2] is the x where the second one ends, so a copy
    // from x 10 up to there holds exactly H and e.
    ASSERT_EQ(edges.size(), 6u);
    BitBlt(shown.dc(), 100, 0, edges[2] - 10, 40, off.dc(), 10, 0, SRCCOPY);
    ASSERT_EQ(bitmap->surface.textRuns.size(), 2u);
    EXPECT_EQ(bitmap->surface.textRuns[1].text, "He");
    EXPECT_EQ(bitmap->surface.textRuns[1].rect.left, 100);
    EXPECT_EQ(bitmap->surface.textRuns[1].rect.right, 100 + edges[2] - 10);
}

} // namespace
