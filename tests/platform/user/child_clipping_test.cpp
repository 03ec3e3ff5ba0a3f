#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using ChildClipping = UserTest;

// A child that reaches past its parent's client area takes nothing from the parent's frame and scroll bar:
// they look as they do in the same window without the child.
TEST_F(ChildClipping, AChildPastTheClientAreaLeavesTheFrameAndScrollBarDrawn) {
    DWORD style = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_CLIPCHILDREN;
    HWND plain = topLevel("Plain", style, RECT{0, 0, 120, 100});
    HWND withChild = topLevel("With child", style, RECT{200, 0, 320, 100});
    child(withChild, 1, RECT{40, 20, 200, 60});
    // The frame and the bar are drawn again with the child in place.
    for (HWND w : {plain, withChild}) {
        SetScrollRange(w, SB_VERT, 0, 10, TRUE);
        SetScrollPos(w, SB_VERT, 5, TRUE);
        RedrawWindow(w, nullptr, 0, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    }
    RECT client;
    GetClientRect(plain, &client);
    int barX = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2; // inside the bar, right of the client
    for (int y : {30, 40, 50}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pixel(withChild, barX, y), pixel(plain, barX, y));
        EXPECT_EQ(pixel(withChild, 119, y), pixel(plain, 119, y)) << "the right border";
    }
}

} // namespace
} // namespace platform::testing
