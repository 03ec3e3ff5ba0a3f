// Device contexts of windows: a class's own DC keeps its attributes, the window DC reaches the frame, and
// a system-modal window shuts the others out of input.
#include "platform/api/check.h"
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using DeviceContexts = UserTest;

TEST_F(DeviceContexts, AnOwnDCIsHandedOutAgainWithItsAttributes) {
    registerClass("OwnDC", CS_OWNDC);
    HWND w = CreateWindow("OwnDC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    HDC first = GetDC(w);
    SetTextColor(first, RGB(1, 2, 3));
    EXPECT_EQ(ReleaseDC(w, first), 0) << "an own DC is not released";
    HDC second = GetDC(w);
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetTextColor(second), RGB(1, 2, 3));
    PAINTSTRUCT ps;
    InvalidateRect(w, nullptr, TRUE);
    EXPECT_EQ(BeginPaint(w, &ps), first);
    EndPaint(w, &ps);
    DestroyWindow(w);
    UnregisterClass("OwnDC", 0);
    // Ordinary DCs are new each time and are released once.
    HWND plain = topLevel("Plain", WS_POPUP | WS_VISIBLE);
    HDC dc = GetDC(plain);
    EXPECT_EQ(WindowFromDC(dc), plain);
    EXPECT_EQ(ReleaseDC(plain, dc), 1);
}

// Giving back a DC twice, or one never handed out, is a fault of the caller: the call fails, and the
// sanitizer build stops at it, naming the call.
TEST_F(DeviceContexts, ReleasingAnUnknownDCFailsAndStopsTheCheckedBuild) {
    HWND plain = topLevel("Plain", WS_POPUP | WS_VISIBLE);
    HDC dc = GetDC(plain);
    ASSERT_EQ(ReleaseDC(plain, dc), 1);
    if (TESSARAL_CHECKS_ON) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(ReleaseDC(plain, dc), "ReleaseDC was given a context");
        EXPECT_DEATH(ReleaseDC(plain, 0), "ReleaseDC was given a context");
    } else {
        EXPECT_EQ(ReleaseDC(plain, dc), 0);
        EXPECT_EQ(ReleaseDC(plain, 0), 0);
    }
}

TEST_F(DeviceContexts, TheWindowDCDrawsOnTheFrameAndTheClientDCDoesNot) {
    HWND w = topLevel("Framed", WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{0, 0, 50, 50});
    pump();
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HDC client = GetDC(w);
    // Larger than the 50 x 50 window on every side, so only the clipping of each DC decides which
    // pixels turn blue.
    RECT everything{-10, -10, 100, 100};
    FillRect(client, &everything, blue);
    ReleaseDC(w, client);
    // Pixels count from the window's corner: (0, 0) is on the one-pixel border and (1, 1) is the
    // first client pixel.
    EXPECT_NE(pixel(w, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(pixel(w, 1, 1), RGB(0, 0, 255));
    HDC whole = GetWindowDC(w);
    FillRect(whole, &everything, blue);
    ReleaseDC(w, whole);
    EXPECT_EQ(pixel(w, 0, 0), RGB(0, 0, 255));
    DeleteObject(blue);
}

TEST_F(DeviceContexts, DCsFollowTheirWindowWhenItMoves) {
    HWND top = topLevel("Top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    HWND kid = child(top, 1, RECT{0, 0, 20, 20});
    pump();
    HDC dc = GetDC(kid);
    // The DC was taken before the move. Its origin must follow the child to (50, 50), so that
    // drawing at (1, 1) lands on the parent's (51, 51).
    MoveWindow(kid, 50, 50, 20, 20, FALSE);
    SetPixel(dc, 1, 1, RGB(9, 9, 9));
    ReleaseDC(kid, dc);
    EXPECT_EQ(pixel(top, 51, 51), RGB(9, 9, 9));
    EXPECT_NE(pixel(top, 1, 1), RGB(9, 9, 9));
}

TEST_F(DeviceContexts, ASystemModalWindowAloneTakesInput) {
    HWND other = topLevel("Other", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    HWND modal = topLevel("Modal", WS_POPUP | WS_VISIBLE, RECT{200, 0, 300, 100});
    SetSysModalWindow(modal);
    seen.clear();
    mouse(host::EventKind::MouseDown, 50, 50);
    pump();
    EXPECT_EQ(count(other, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(SetFocus(other), 0);
    DestroyWindow(modal);
    mouse(host::EventKind::MouseDown, 50, 50);
    pump();
    EXPECT_EQ(count(other, WM_LBUTTONDOWN), 1);
}

} // namespace
} // namespace platform::testing
