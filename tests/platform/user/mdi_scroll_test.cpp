// The MDI client's scroll bars: they appear when a child reaches past the client's edges, scrolling
// moves the children, and they go again when everything fits or a child is maximised.
#include "tests/platform/user/mdi_fixture.h"

namespace platform::testing {
namespace {

bool hasBar(HWND window, DWORD bar) {
    return (GetWindowLong(window, GWL_STYLE) & bar) != 0;
}

TEST_F(MdiTest, ScrollBarsAppearWhileAChildReachesPastTheEdges) {
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));
    EXPECT_FALSE(hasBar(client, WS_VSCROLL));
    HWND child = newChild("Alpha", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150);
    RECT view;
    GetClientRect(client, &view);
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));

    MoveWindow(child, view.right - 100, 20, 200, 150, TRUE);
    ASSERT_TRUE(hasBar(client, WS_HSCROLL));
    EXPECT_FALSE(hasBar(client, WS_VSCROLL));
    int minimum = 0, maximum = 0;
    GetScrollRange(client, SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 100);
    EXPECT_EQ(GetScrollPos(client, SB_HORZ), 0);

    // Scrolling to the end brings the child's right edge to the client's; then everything is in view.
    SendMessage(client, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(GetScrollPos(client, SB_HORZ), 100);
    SendMessage(client, WM_HSCROLL, SB_ENDSCROLL, 0);
    RECT r = rectInClient(child);
    EXPECT_EQ(r.right, view.right);
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));

    // A child past the left edge: the range reaches below 0, and a line up brings it a step back.
    MoveWindow(child, -150, 20, 200, 150, TRUE);
    GetScrollRange(client, SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(minimum, -150);
    EXPECT_EQ(maximum, 0);
    SendMessage(client, WM_HSCROLL, SB_LINEUP, 0);
    int line = GetScrollPos(client, SB_HORZ);
    EXPECT_LT(line, 0);
    EXPECT_EQ(rectInClient(child).left, -150 - line);
    SendMessage(client, WM_HSCROLL, SB_ENDSCROLL, 0);
    GetScrollRange(client, SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(minimum, -150 - line);
    EXPECT_EQ(GetScrollPos(client, SB_HORZ), 0);

    MoveWindow(child, 10, 10, 200, 150, TRUE);
    EXPECT_FALSE(hasBar(client, WS_HSCROLL)) << "everything fits again";
}

TEST_F(MdiTest, AMaximisedChildLeavesNothingToScroll) {
    HWND a = newChild("Alpha", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 300, 200);
    EXPECT_TRUE(hasBar(client, WS_HSCROLL));
    EXPECT_TRUE(hasBar(client, WS_VSCROLL));
    pump();
    writeShot("mdi_client_scroll_bars.png");
    SendMessage(client, WM_MDIMAXIMIZE, a, 0);
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));
    EXPECT_FALSE(hasBar(client, WS_VSCROLL));
    RECT inside, space;
    GetClientRect(a, &inside);
    GetClientRect(client, &space);
    EXPECT_EQ(inside.right, space.right) << "the maximised child fills the client without the bars";
    EXPECT_EQ(inside.bottom, space.bottom);
}

// A hidden child shown maximised is not yet the active one while it takes its place (as a program shows a
// new document window maximised): its frame outside the client brings no bars all the same.
TEST_F(MdiTest, AChildShownMaximisedBringsNoBarsBeforeItIsActive) {
    HWND hidden = newChild("Alpha", WS_OVERLAPPEDWINDOW);
    ShowWindow(hidden, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(hidden));
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));
    EXPECT_FALSE(hasBar(client, WS_VSCROLL));
}

// The bars go as soon as every child fits the client again, although the bars that are shown leave a
// smaller view than that.
TEST_F(MdiTest, BarsThatCameWithASmallerClientGoWhenItGrowsBack) {
    for (const char* title : {"Alpha", "Beta", "Gamma"})
        newChild(title);
    SendMessage(client, WM_MDITILE, 0, 0);
    RECT whole;
    GetWindowRect(client, &whole);
    MapWindowPoints(0, frame, reinterpret_cast<POINT*>(&whole), 2);
    MoveWindow(client, whole.left, whole.top, (whole.right - whole.left) / 2, (whole.bottom - whole.top) / 2,
               TRUE);
    ASSERT_TRUE(hasBar(client, WS_HSCROLL));
    ASSERT_TRUE(hasBar(client, WS_VSCROLL));
    MoveWindow(client, whole.left, whole.top, whole.right - whole.left, whole.bottom - whole.top, TRUE);
    EXPECT_FALSE(hasBar(client, WS_HSCROLL));
    EXPECT_FALSE(hasBar(client, WS_VSCROLL));
}

} // namespace
} // namespace platform::testing
