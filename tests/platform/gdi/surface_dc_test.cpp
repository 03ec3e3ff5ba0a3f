// Device contexts on a window's part of a surface, as the window manager makes them: origin, visible
// region, clip regions, what is marked for presenting, and surfaces that go away.
#include "platform/gdi/surface_dc.h"

#include "tests/platform/gdi/gdi_fixture.h"

using platform::gdi::Region;

namespace {

class SurfaceDC : public ::testing::Test {
protected:
    void SetUp() override {
        surface.resize(8, 6);
        std::fill(surface.pixels.begin(), surface.pixels.end(), 0xFFFFFF);
        // Taking the dirty area here clears whatever the setup marked, so a later call reports
        // only what the test itself has drawn.
        surface.takeDirty();
    }
    void TearDown() override {
        // Runs while the surface member still exists. A test that releases its DC itself must set
        // dc to 0, or it would be released a second time here.
        if (dc) platform::gdi::releaseSurfaceDC(dc);
    }
    std::string picture() const {
        std::string out;
        for (int y = 0; y < surface.height; ++y) {
            // Surface pixels are stored in another layout than COLORREF, so they are converted
            // before a symbol is looked up.
            for (int x = 0; x < surface.width; ++x)
                out += platform::testing::symbolOf(platform::host::colorFromPixel(surface.row(y)[x]));
            out += '\n';
        }
        return out;
    }
    void fillAll() {
        // Far larger than the surface but within the 16-bit fields of RECT, so only clipping
        // decides which pixels turn black.
        RECT huge{-30000, -30000, 30000, 30000};
        FillRect(dc, &huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    platform::host::Surface surface;
    HDC dc = 0;
};

TEST_F(SurfaceDC, DrawsAtItsOriginInsideItsVisibleRegionOnly) {
    // The visible region is given in surface coordinates, while drawing calls use device
    // coordinates counted from the origin passed below.
    Region visible(RECT{2, 1, 7, 5});
    visible.subtract(RECT{4, 2, 5, 3}); // a sibling covers one pixel
    dc = platform::gdi::createSurfaceDC(7, &surface, POINT{2, 1}, visible);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(platform::gdi::windowFromDC(dc), 7);
    fillAll();
    EXPECT_EQ(picture(), platform::testing::rows("........", "..#####.", "..##.##.", "..#####.", "..#####.",
                                                 "........"));
    // The dirty area is one bounding rectangle, so it includes the covered pixel (4, 2) that was
    // not drawn.
    RECT dirty = surface.takeDirty();
    EXPECT_EQ(dirty.left, 2);
    EXPECT_EQ(dirty.top, 1);
    EXPECT_EQ(dirty.right, 7);
    EXPECT_EQ(dirty.bottom, 5);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0)); // device (0, 0) is surface (2, 1)
    // Device (2, 1) plus the origin (2, 1) is surface (4, 2), the pixel subtracted above.
    EXPECT_EQ(GetPixel(dc, 2, 1), CLR_INVALID);  // covered by the sibling
}

TEST_F(SurfaceDC, ClipRegionsAreInDeviceCoordinatesAndNarrowTheVisibleRegion) {
    dc = platform::gdi::createSurfaceDC(1, &surface, POINT{1, 1}, Region(RECT{0, 0, 8, 6}));
    HRGN clip = CreateRectRgn(0, 0, 3, 2);
    EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
    DeleteObject(clip); // the DC keeps its own copy
    // Device (1, 0) is surface (2, 1), which becomes the gap in the first black row.
    ExcludeClipRect(dc, 1, 0, 2, 1);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    // The box is in device coordinates as well and still measures 3 x 2, because the excluded
    // pixel does not reach across a whole edge.
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 2);
    fillAll();
    EXPECT_EQ(picture(), platform::testing::rows("........", ".#.#....", ".###....", "........", "........",
                                                 "........"));
    // A region of 0 drops the clip, so the next rectangle narrows the full visible region again
    // and not the old 3 x 2 clip.
    SelectClipRgn(dc, 0);
    // Device (6, 4) is surface (7, 5), the last pixel of the 8 x 6 surface, so one pixel is added
    // to the earlier picture.
    IntersectClipRect(dc, 6, 4, 100, 100);
    fillAll();
    EXPECT_EQ(picture(), platform::testing::rows("........", ".#.#....", ".###....", "........", "........",
                                                 ".......#"));
}

TEST_F(SurfaceDC, SaveAndRestoreBringBackTheClipAndAttributes) {
    dc = platform::gdi::createSurfaceDC(1, &surface, POINT{0, 0}, Region(RECT{0, 0, 8, 6}));
    int level = SaveDC(dc);
    IntersectClipRect(dc, 0, 0, 1, 1);
    SetTextColor(dc, RGB(1, 2, 3));
    // Restoring a level also uses it up, so the second attempt with the same number fails.
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(dc, level)); // that level is gone
    fillAll();
    std::string all = picture();
    // All 8 x 6 = 48 pixels turn black only if the one-pixel clip set after SaveDC is gone.
    EXPECT_EQ(std::count(all.begin(), all.end(), '#'), 48);
}

TEST_F(SurfaceDC, AForgottenSurfaceIsNeverTouchedAndTheDCCanStillBeReleased) {
    dc = platform::gdi::createSurfaceDC(1, &surface, POINT{0, 0}, Region(RECT{0, 0, 8, 6}));
    // This cuts the link from the DC to the surface. The handle stays valid, but drawing through
    // it has no effect until it is given a new surface.
    platform::gdi::forgetSurface(&surface);
    fillAll();
    TextOut(dc, 0, 0, "x", 1);
    std::string all = picture();
    EXPECT_EQ(std::count(all.begin(), all.end(), '#'), 0);
    EXPECT_FALSE(DeleteDC(dc)); // window DCs end through the window manager
    platform::host::Surface other;
    other.resize(2, 2);
    // The region is 50 x 50 on a 2 x 2 surface, so the fill must be held to the surface as well as
    // to the region.
    platform::gdi::setSurfaceDCArea(dc, &other, POINT{0, 0}, Region(RECT{0, 0, 50, 50}));
    fillAll();
    EXPECT_EQ(other.pixels[3], 0u);
    // The local surface ends with this test, so the DC that points to it is released first. A
    // second release is refused.
    EXPECT_TRUE(platform::gdi::releaseSurfaceDC(dc));
    EXPECT_FALSE(platform::gdi::releaseSurfaceDC(dc));
    EXPECT_EQ(platform::gdi::windowFromDC(dc), 0);
    dc = 0;
}

TEST_F(SurfaceDC, DrawingOverTextRemovesItsRunAndTextOutRecordsTheVisiblePart) {
    dc = platform::gdi::createSurfaceDC(1, &surface, POINT{0, 0}, Region(RECT{0, 0, 8, 6}));
    surface.resize(300, 40);
    // The surface was resized after the DC was made, so the DC has to be told its area again. Only
    // 100 of the 300 columns are visible.
    platform::gdi::setSurfaceDCArea(dc, &surface, POINT{0, 0}, Region(RECT{0, 0, 100, 40}));
    TextOut(dc, 10, 5, "Visible text", 12);
    ASSERT_EQ(surface.textRuns.size(), 1u);
    EXPECT_EQ(surface.textRuns[0].text, "Visible text");
    EXPECT_EQ(surface.textRuns[0].rect.left, 10);
    EXPECT_EQ(surface.textRuns[0].rect.top, 5);
    EXPECT_LE(surface.textRuns[0].rect.right, 100); // the part outside the visible region is not on record
    SetPixel(dc, 50, 30, RGB(0, 0, 0));             // beside the text
    EXPECT_EQ(surface.textRuns.size(), 1u);
    // The recorded rectangle starts at (10, 5), so this pixel falls inside it. One changed pixel
    // is enough to drop the run, since the record no longer matches what is shown.
    SetPixel(dc, 12, 8, RGB(0, 0, 0)); // on it
    EXPECT_TRUE(surface.textRuns.empty());
}

} // namespace

namespace {

TEST(SurfaceDCContract, ASurfaceThatShrankUnannouncedIsNeverWrittenPastItsEnd) {
    platform::host::Surface surface;
    surface.resize(20, 20);
    HDC dc = platform::gdi::createSurfaceDC(1, &surface, POINT{0, 0}, Region(RECT{0, 0, 20, 20}));
    // The DC is not told about this and still has a 20 x 20 visible region, so each drawing call
    // has to check the surface's present size.
    surface.resize(4, 4);
    RECT all{0, 0, 20, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Exactly the 4 x 4 pixels that are left have been painted.
    EXPECT_EQ(std::count(surface.pixels.begin(), surface.pixels.end(), 0u), 16);
    // Under the address sanitizer any write past the 16 pixels would end the test.
    TextOut(dc, 0, 0, "overrun", 7);
    // Inside the region the DC was given but outside the surface as it is now, so the pixel counts
    // as invalid.
    EXPECT_EQ(SetPixel(dc, 10, 10, RGB(0, 0, 0)), CLR_INVALID);
    platform::gdi::releaseSurfaceDC(dc);
}

} // namespace
