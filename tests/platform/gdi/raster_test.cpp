// Exact pixels of lines, rectangles, fills and pattern raster operations on a memory DC.
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;
using platform::testing::rows;

namespace {

TEST(Lines, EndPointIsExcludedInEveryDirection) {
    MemoryCanvas c(6, 6);
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 4, 0); // right
    // Each LineTo leaves the position on its undrawn end point, and the next line draws that pixel
    // as its first. That is how the corners get filled and the square closes.
    LineTo(c.dc(), 4, 4); // down
    LineTo(c.dc(), 0, 4); // left
    LineTo(c.dc(), 0, 0); // up
    EXPECT_EQ(c.picture(), rows("#####.", "#...#.", "#...#.", "#...#.", "#####.", "......"));
    EXPECT_EQ(GetCurrentPosition(c.dc()), MAKELONG(0, 0));
}

TEST(Lines, DiagonalAndShallowLinesFollowTheMidpointRule) {
    MemoryCanvas c(6, 4);
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 3, 3);
    MoveTo(c.dc(), 0, 3);
    LineTo(c.dc(), 6, 1); // two pixels per row, rising
    // The diagonal gives (0, 0), (1, 1) and (2, 2). The shallow line rises a third of a row per
    // column, so for x = 0 to 5 the rounded rows are 3, 3, 2, 2, 2 and 1. Both lines meet at (2,
    // 2).
    EXPECT_EQ(c.picture(), rows("#.....", ".#...#", "..###.", "##...."));
}

TEST(Lines, ZeroLengthLineDrawsNothingAndLinesFarOutsideTheRangeDoNotHang) {
    MemoryCanvas c(4, 4);
    MoveTo(c.dc(), 1, 1);
    // Start and excluded end are the same pixel, so nothing is left to draw.
    LineTo(c.dc(), 1, 1);
    MoveTo(c.dc(), -2000000000, 2);
    // The line spans 4000000000 columns, which overflows a signed 32-bit length and would take
    // very long to walk pixel by pixel. Only the four columns on the canvas may cost work.
    LineTo(c.dc(), 2000000000, 2);
    EXPECT_EQ(c.picture(), rows("....", "....", "####", "...."));
}

TEST(Lines, DottedPenAlternatesAndFillsGapsOnlyWhenOpaque) {
    MemoryCanvas c(12, 2);
    HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(c.dc(), dot);
    SetBkColor(c.dc(), RGB(255, 0, 0));
    // In transparent mode the gaps keep the white canvas; the second line, drawn in opaque mode,
    // fills them with the red background colour.
    SetBkMode(c.dc(), TRANSPARENT);
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 12, 0);
    SetBkMode(c.dc(), OPAQUE);
    MoveTo(c.dc(), 0, 1);
    LineTo(c.dc(), 12, 1);
    SelectObject(c.dc(), old);
    DeleteObject(dot);
    // The dot pattern is three pixels on and three off, so 12 pixels hold two full periods, and
    // both lines begin with ink at x = 0.
    EXPECT_EQ(c.picture(), rows("###...###...", "###rrr###rrr"));
}

TEST(Lines, XorModeDrawsAndErases) {
    MemoryCanvas c(4, 1);
    // A white pen combined by XOR inverts what it meets: white over white gives black, and the
    // same line again gives white. No copy of the background is needed to erase it.
    SetROP2(c.dc(), R2_XORPEN);
    HGDIOBJ old = SelectObject(c.dc(), GetStockObject(WHITE_PEN));
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 3, 0);
    EXPECT_EQ(c.picture(), rows("###."));
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 3, 0);
    EXPECT_EQ(c.picture(), rows("...."));
    SelectObject(c.dc(), old);
}

TEST(Rectangles, PenOutlinesAndBrushFillsWithRightAndBottomExcluded) {
    MemoryCanvas c(6, 5);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(c.dc(), red);
    // The outline takes columns 0 to 4 and rows 0 to 3, which leaves 3 x 2 pixels for the brush.
    // Column 5 and row 4 stay white.
    Rectangle(c.dc(), 0, 0, 5, 4);
    SelectObject(c.dc(), old);
    // The brush can be deleted only after the line above has deselected it.
    DeleteObject(red);
    EXPECT_EQ(c.picture(), rows("#####.", "#rrr#.", "#rrr#.", "#####.", "......"));
}

TEST(Rectangles, WithoutAPenTheFillIsOnePixelSmallerAndInvertedCornersAreOrdered) {
    MemoryCanvas c(5, 4);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(GRAY_BRUSH));
    // The corners are put in order as (0, 0) to (4, 3). Excluding the far edges leaves 4 x 3
    // pixels, and the missing pen takes one more column and row, so 3 x 2 are filled.
    Rectangle(c.dc(), 4, 3, 0, 0);
    EXPECT_EQ(c.picture(), rows("ggg..", "ggg..", ".....", "....."));
}

TEST(Rectangles, NullBrushLeavesTheInsideAndWidePensStayInside) {
    MemoryCanvas c(6, 6);
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    HPEN wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(c.dc(), wide);
    // The pen is 2 wide and the whole of it falls inside the rectangle, so a 6 x 6 box keeps a 2 x
    // 2 middle, which the null brush leaves white.
    Rectangle(c.dc(), 0, 0, 6, 6);
    SelectObject(c.dc(), old);
    DeleteObject(wide);
    EXPECT_EQ(c.picture(), rows("bbbbbb", "bbbbbb", "bb..bb", "bb..bb", "bbbbbb", "bbbbbb"));
}

TEST(Fills, FillRectFrameRectAndInvertRect) {
    MemoryCanvas c(6, 4);
    RECT all{0, 0, 6, 4};
    RECT inner{1, 1, 5, 3};
    FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    FrameRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The inner rectangle is exactly what the one-pixel frame leaves free, so the black border is
    // not inverted.
    InvertRect(c.dc(), &inner);
    // Light grey 192 inverted is 63, shown as '?'.
    EXPECT_EQ(c.picture(), rows("######", "#????#", "#????#", "######"));
    EXPECT_EQ(c.at(2, 1), RGB(63, 63, 63));
}

TEST(Fills, SystemColourPlusOneStandsForItsBrushAndEmptyRectanglesDrawNothing) {
    MemoryCanvas c(3, 2);
    RECT r{0, 0, 2, 1};
    // The added one keeps colour index 0 apart from a zero handle.
    EXPECT_TRUE(FillRect(c.dc(), &r, static_cast<HBRUSH>(COLOR_BTNSHADOW + 1)));
    // Unlike Rectangle, FillRect and FrameRect do not reorder corners. Put in order, this one
    // would cover the whole canvas, so a mistaken fill could not go unseen.
    RECT inverted{3, 2, 0, 0};
    RECT empty{1, 1, 1, 2};
    FillRect(c.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(c.dc(), &empty, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FrameRect(c.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.picture(), rows("gg.", "..."));
}

TEST(Fills, FocusRectangleIsDottedAndASecondCallRemovesIt) {
    MemoryCanvas c(5, 4);
    RECT r{0, 0, 5, 4};
    DrawFocusRect(c.dc(), &r);
    // Along the border the pixels whose x + y is even are inverted: (0, 0), (2, 0) and (4, 0) on
    // top, (0, 2) and (4, 2) at the sides, (1, 3) and (3, 3) below.
    EXPECT_EQ(c.picture(), rows("#.#.#", ".....", "#...#", ".#.#."));
    // The drawing inverts pixels, so a second call with the same rectangle restores them. A
    // different rectangle would leave traces.
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.picture(), rows(".....", ".....", ".....", "....."));
}

struct PatCase {
    DWORD rop;
    COLORREF expected; // over white with a red brush
};

TEST(PatBlt, RasterOperationsCombineBrushAndDestination) {
    // Over white, PATINVERT and DPna agree: FFFFFF XOR red and FFFFFF AND NOT red both give cyan.
    // DSTINVERT, BLACKNESS and WHITENESS give results that do not depend on the brush.
    const PatCase cases[] = {
        {PATCOPY, RGB(255, 0, 0)},
        {PATINVERT, RGB(0, 255, 255)},
        {DSTINVERT, RGB(0, 0, 0)},
        {BLACKNESS, RGB(0, 0, 0)},
        {WHITENESS, RGB(255, 255, 255)},
        {0x000A0329 /* DPna: destination and not pattern */, RGB(0, 255, 255)},
    };
    for (const PatCase& k : cases) {
        // Every case needs a fresh white canvas, because the result depends on what was there
        // before.
        MemoryCanvas c(3, 2);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(c.dc(), red);
        EXPECT_TRUE(PatBlt(c.dc(), 1, 0, 2, 1, k.rop));
        EXPECT_EQ(c.at(1, 0), k.expected) << std::hex << k.rop;
        EXPECT_EQ(c.at(2, 0), k.expected) << std::hex << k.rop;
        // The neighbours to the left and below must stay white, which holds the operation to its 2
        // x 1 rectangle.
        EXPECT_EQ(c.at(0, 0), RGB(255, 255, 255)) << std::hex << k.rop;
        EXPECT_EQ(c.at(1, 1), RGB(255, 255, 255)) << std::hex << k.rop;
        SelectObject(c.dc(), old);
        DeleteObject(red);
    }
}

TEST(PatBlt, NegativeExtentsFillTowardsTheOriginAndSourceRopsAreRefused) {
    MemoryCanvas c(4, 2);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    // From (3, 2) the extents run back over columns 1 and 2 and row 1; the starting column and row
    // are not painted themselves.
    EXPECT_TRUE(PatBlt(c.dc(), 3, 2, -2, -1, PATCOPY));
    // SRCCOPY needs a source bitmap, which PatBlt has no argument for, so the call fails and the
    // picture keeps only the first fill.
    EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(c.picture(), rows("....", ".##."));
}

TEST(Pixels, SetPixelReturnsTheColourSetAndOutsideIsInvalid) {
    MemoryCanvas c(2, 2);
    EXPECT_EQ(SetPixel(c.dc(), 1, 0, RGB(0, 0, 255)), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(0, 0, 255));
    // On a canvas 2 wide, x = 2 is the first column outside.
    EXPECT_EQ(SetPixel(c.dc(), 2, 0, RGB(0, 0, 0)), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc(), -1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc(), 40000, 0), CLR_INVALID);
}

} // namespace
