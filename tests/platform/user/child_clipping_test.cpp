#include <string>
#include <vector>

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

// Drawing into a window that a sibling covers in part neither draws over the sibling nor forgets the text
// on record there, although the drawing's box reaches across it.
TEST_F(ChildClipping, DrawingBelowASiblingKeepsTheSiblingsTextOnRecord) {
    HWND top = topLevel("Top", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 200, 150});
    HWND below = child(top, 1, RECT{10, 10, 190, 140}, WS_VISIBLE | WS_CLIPSIBLINGS);
    HWND above = child(top, 2, RECT{120, 50, 190, 90}, WS_VISIBLE | WS_CLIPSIBLINGS);
    SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pump();
    HDC dc = GetDC(above);
    TextOut(dc, 2, 2, "above", 5);
    ReleaseDC(above, dc);
    dc = GetDC(below);
    RECT all;
    GetClientRect(below, &all);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    TextOut(dc, 0, 45, "below and behind", 16);
    ReleaseDC(below, dc);
    pump();

    std::vector<std::string> texts;
    for (const host::TextRun& run : fakeHost().presented.at(hostIdOf(top)).textRuns)
        texts.push_back(run.text);
    // The last letter below lies under the sibling, where the screen does not show it.
    EXPECT_EQ(texts, (std::vector<std::string>{"above", "below and behin"}));
    EXPECT_NE(pixel(top, 150, 80), RGB(0, 0, 0)) << "the sibling is not drawn over";
}

} // namespace
} // namespace platform::testing
