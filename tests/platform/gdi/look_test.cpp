// The look table and the mapping of logical coordinates: Windows 3.1 colours and metrics, the screen's
// capabilities, and the mapping modes as drawing sees them.
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;
using platform::testing::rows;

namespace {

// An index of the look table or the screen's capabilities with the value it gives.
struct Entry {
    int index;
    long value;
};

TEST(Look, ColoursAndMetricsOfTheDefaultScheme) {
    for (Entry e : {Entry{COLOR_BTNFACE, RGB(192, 192, 192)}, Entry{COLOR_BTNSHADOW, RGB(128, 128, 128)},
                    Entry{COLOR_WINDOW, RGB(255, 255, 255)}, Entry{COLOR_HIGHLIGHT, RGB(0, 0, 128)},
                    Entry{COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, Entry{COLOR_COUNT, 0}})
        EXPECT_EQ(GetSysColor(e.index), static_cast<COLORREF>(e.value)) << "colour " << e.index;
    // No host: the default virtual screen.
    for (Entry e : {Entry{SM_CXSCREEN, 1024}, Entry{SM_CYSCREEN, 768}, Entry{SM_CYCAPTION, 20},
                    Entry{SM_CXVSCROLL, 17}, Entry{SM_CXICON, 32}, Entry{SM_CMETRICS, 0}})
        EXPECT_EQ(GetSystemMetrics(e.index), e.value) << "metric " << e.index;
    MemoryCanvas c(1, 1);
    for (Entry e : {Entry{LOGPIXELSY, 96}, Entry{HORZRES, 1024}, Entry{HORZSIZE, 271}, Entry{VERTSIZE, 203}})
        EXPECT_EQ(GetDeviceCaps(c.dc(), e.index), e.value) << "capability " << e.index;
}

TEST(Look, SystemColourBrushesAreSharedAndOwnedByTheSystem) {
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_EQ(face, GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_TRUE(DeleteObject(face));
    EXPECT_TRUE(IsGDIObject(face)); // owned by the system: still there
}

TEST(Mapping, WindowOriginMovesTheDrawing) {
    MemoryCanvas c(4, 3);
    SetWindowOrg(c.dc(), 10, 20);
    SetPixel(c.dc(), 11, 21, RGB(0, 0, 0));
    POINT p{1, 1};
    DPtoLP(c.dc(), &p, 1);
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 21);
    SetWindowOrg(c.dc(), 0, 0);
    EXPECT_EQ(c.picture(), rows("....", ".#..", "...."));
}

TEST(Mapping, AnisotropicScalesAndTextModeIgnoresExtents) {
    MemoryCanvas c(8, 4);
    EXPECT_EQ(SetWindowExt(c.dc(), 2, 2), MAKELONG(1, 1)); // MM_TEXT keeps 1:1
    EXPECT_EQ(SetMapMode(c.dc(), MM_ANISOTROPIC), MM_TEXT);
    SetWindowExt(c.dc(), 1, 1);
    SetViewportExt(c.dc(), 2, 2);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    PatBlt(c.dc(), 1, 0, 2, 1, PATCOPY);
    SetMapMode(c.dc(), MM_TEXT);
    EXPECT_EQ(c.picture(), rows("..####..", "..####..", "........", "........"));
}

// The raised bevel of the tool buttons, drawn as the framework draws it, lands on the pixels it names: light
// on the top row and left column inside the border, shadow on the two rows and columns at the far sides.
// Because every line stops short of its end point, the light row reaches the far column and the inner
// shadow stops one pixel below the light row.
TEST(Mapping, BevelLinesLandWhereTheButtonsExpectThem) {
    MemoryCanvas c(24, 22, RGB(192, 192, 192));
    SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(c.dc(), 0, 0, 24, 22);
    int L = 1, T = 1, R = 23, B = 21;
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN shadow = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(c.dc(), light);
    MoveTo(c.dc(), R - 1, T);
    LineTo(c.dc(), L, T);
    LineTo(c.dc(), L, B);
    SelectObject(c.dc(), shadow);
    MoveTo(c.dc(), L + 1, B - 1);
    LineTo(c.dc(), R - 1, B - 1);
    LineTo(c.dc(), R - 1, T);
    MoveTo(c.dc(), L + 1, B - 2);
    LineTo(c.dc(), R - 2, B - 2);
    LineTo(c.dc(), R - 2, T + 1);
    SelectObject(c.dc(), old);
    DeleteObject(light);
    DeleteObject(shadow);
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128), face = RGB(192, 192, 192);
    for (Pixel p : {Pixel{1, 1, white}, Pixel{21, 1, white}, Pixel{22, 1, white}, Pixel{22, 2, grey},
                    Pixel{1, 20, white}, Pixel{2, 20, grey}, Pixel{22, 20, grey}, Pixel{21, 19, grey},
                    Pixel{21, 3, grey}, Pixel{21, 2, face}, Pixel{2, 2, face}, Pixel{23, 21, RGB(0, 0, 0)}})
        EXPECT_EQ(c.at(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(c.countOf(RGB(255, 255, 255)), 21 + 20);
}

TEST(MonoBitmaps, ColoursBecomeTheNearerOfBlackAndWhite) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP mono = CreateBitmap(3, 1, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, mono);
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(192, 192, 192)), RGB(255, 255, 255));
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(120, 120, 120)), RGB(0, 0, 0));
    uint8_t bits[2] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof bits, bits), 2);
    EXPECT_EQ(bits[0] >> 5, 0b100);
    SelectObject(dc, old);
    DeleteObject(mono);
    DeleteDC(dc);
}

} // namespace
