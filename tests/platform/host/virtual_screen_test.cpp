/*
 * Tests how a virtual screen stacks, clips and stores windows handed to it as pixel surfaces.
 * Solid-coloured windows are put on an 8 by 6 screen, the screen is composed into one flat array,
 * and single points just inside or outside an edge are compared. Hit testing and the keyboard
 * window are checked after the same raising and hiding as the picture, since they follow the same
 * stacking order and visibility.
 */
#include <gtest/gtest.h>

#include "platform/host/headless/virtual_screen.h"

using namespace platform::host;

namespace {

constexpr Pixel desktop = 0x808080;

RECT rect(int l, int t, int r, int b) {
    return RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
                static_cast<int16_t>(b)};
}

Surface filled(int w, int h, Pixel p) {
    Surface s;
    s.resize(w, h);
    std::fill(s.pixels.begin(), s.pixels.end(), p);
    return s;
}

// A shown window of one colour.
WindowId window(VirtualScreen& screen, const RECT& r, Pixel p) {
    WindowId id = screen.create(r, "w");
    screen.present(id, filled(r.right - r.left, r.bottom - r.top, p),
                   rect(0, 0, r.right - r.left, r.bottom - r.top));
    screen.show(id, true);
    return id;
}

// Reads a row-major picture with the width fixed at 8, so a screen of another width would be
// misread; (3, 3) is element 27.
Pixel at(const std::vector<Pixel>& screen, int x, int y) {
    return screen[static_cast<size_t>(y) * 8 + x];
}

} // namespace

TEST(VirtualScreen, ComposesShownWindowsTopDownOverTheDesktop) {
    VirtualScreen screen(SIZE{8, 6});
    WindowId a = window(screen, rect(0, 0, 4, 4), 0xAA0000);
    // The windows share x and y 2 to 3, so the colour at (3, 3) tells which of them is in front.
    WindowId b = window(screen, rect(2, 2, 6, 6), 0x00BB00);
    auto shot = screen.compose(desktop);
    EXPECT_EQ(at(shot, 1, 1), 0xAA0000u);
    EXPECT_EQ(at(shot, 3, 3), 0x00BB00u); // the newer window is on top
    EXPECT_EQ(at(shot, 7, 0), desktop);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(screen.pixelAt(x, y, desktop), at(shot, x, y)) << x << "," << y;

    screen.raise(a);
    EXPECT_EQ(at(screen.compose(desktop), 3, 3), 0xAA0000u);
    EXPECT_EQ(screen.windowAt(3, 3), a);
    EXPECT_EQ(screen.keyboardWindow(), a);

    screen.show(a, false);
    EXPECT_EQ(at(screen.compose(desktop), 1, 1), desktop);
    EXPECT_EQ(screen.windowAt(3, 3), b);
    EXPECT_EQ(screen.keyboardWindow(), b); // the hidden window has lost the keyboard
    screen.show(b, false);
    EXPECT_EQ(screen.windowAt(3, 3), 0u);
    EXPECT_EQ(screen.keyboardWindow(), 0u);
}

TEST(VirtualScreen, PresentCopiesOnlyTheDirtyRectangle) {
    VirtualScreen screen(SIZE{8, 6});
    WindowId w = window(screen, rect(0, 0, 4, 4), 0x111111);
    // Right and bottom are exclusive: the rectangle covers x 1 to 2 of row 1, so (3, 1) and (1, 2)
    // keep the old colour although the whole surface passed in is new.
    screen.present(w, filled(4, 4, 0x222222), rect(1, 1, 3, 2));
    auto shot = screen.compose(desktop);
    EXPECT_EQ(at(shot, 1, 1), 0x222222u);
    EXPECT_EQ(at(shot, 2, 1), 0x222222u);
    EXPECT_EQ(at(shot, 3, 1), 0x111111u);
    EXPECT_EQ(at(shot, 1, 2), 0x111111u);
}

TEST(VirtualScreen, WindowsPartlyOrWhollyOffScreenAreClipped) {
    VirtualScreen screen(SIZE{8, 6});
    // Of this 5 by 4 window, the last two columns and rows reach the screen, so (1, 1) is its last
    // visible pixel and (2, 0) is already desktop.
    window(screen, rect(-3, -2, 2, 2), 0x0000CC);
    window(screen, rect(6, 4, 40, 30), 0x00CC00);
    window(screen, rect(-32768, -32768, -32000, -32000), 0xCC0000);
    // A window without area, shown with nothing presented, must leave the desktop at (3, 3) as it
    // was.
    WindowId empty = screen.create(rect(3, 3, 3, 3), "");
    screen.show(empty, true);
    auto shot = screen.compose(desktop);
    EXPECT_EQ(at(shot, 0, 0), 0x0000CCu);
    EXPECT_EQ(at(shot, 2, 0), desktop);
    EXPECT_EQ(at(shot, 7, 5), 0x00CC00u);
    EXPECT_EQ(at(shot, 3, 3), desktop);
}

TEST(VirtualScreen, ResizingKeepsTheOverlapUntilTheNextPresent) {
    VirtualScreen screen(SIZE{8, 6});
    WindowId w = window(screen, rect(0, 0, 4, 4), 0x333333);
    // Kept pixels move with the window's corner: its old columns 0 to 3 now lie at screen x 1 to
    // 4, and columns 4 to 5 are new and read 0. The height shrinks to 2, which uncovers the
    // desktop at (1, 2).
    screen.setRect(w, rect(1, 0, 7, 2));
    auto shot = screen.compose(desktop);
    EXPECT_EQ(at(shot, 1, 0), 0x333333u);
    EXPECT_EQ(at(shot, 4, 1), 0x333333u);
    EXPECT_EQ(at(shot, 5, 1), 0u); // new area not yet presented
    EXPECT_EQ(at(shot, 1, 2), desktop);
}

TEST(VirtualScreen, KeepsTheTextRunsOfThePresentedSurface) {
    VirtualScreen screen(SIZE{8, 6});
    WindowId w = screen.create(rect(0, 0, 4, 4), "w");
    Surface s = filled(4, 4, 0);
    s.addText(rect(0, 0, 3, 1), "abc");
    // The dirty rectangle is empty, yet the text runs must still be taken over: they come with the
    // surface, not with the copied area.
    screen.present(w, s, rect(0, 0, 0, 0));
    ASSERT_EQ(screen.find(w)->textRuns.size(), 1u);
    EXPECT_EQ(screen.find(w)->textRuns[0].text, "abc");
    screen.destroy(w);
    EXPECT_EQ(screen.find(w), nullptr);
    screen.present(w, s, rect(0, 0, 4, 4)); // a window that is gone is ignored
}
