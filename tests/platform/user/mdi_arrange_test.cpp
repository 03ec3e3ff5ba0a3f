// Arranging MDI children: cascading, tiling in both directions, icons along the bottom of the client,
// and maximised children that fill the client, join the frame's title and put their boxes into the
// frame's menu bar.
#include "tests/platform/user/mdi_fixture.h"

namespace platform::testing {
namespace {

int area(const RECT& r) {
    return (r.right - r.left) * (r.bottom - r.top);
}

// IntersectRect returns zero when the common part is empty, so rectangles that just touch do not
// overlap: 0 to 10 beside 10 to 20 gives false.
bool overlap(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

// Adds measuring helpers to the MDI fixture, whose frame, client and menu bar the tests share.
// Rectangles come in two systems: clientArea starts at 0,0 in the client, screenClient is in
// screen coordinates, so the two must not be compared with each other.
class MdiArrangeTest : public MdiTest {
protected:
    // A braced list is evaluated from left to right, so Alpha is created first and Gamma last; a
    // new visible child takes the activation, which leaves children[2] active and on top.
    std::vector<HWND> threeChildren() { return {newChild("Alpha"), newChild("Beta"), newChild("Gamma")}; }
    RECT clientArea() {
        RECT r;
        GetClientRect(client, &r);
        return r;
    }
    // The client area of a window on the screen.
    RECT screenClient(HWND window) {
        RECT r;
        GetClientRect(window, &r);
        // The RECT is passed as two points, its corners, and window 0 as the target stands for the
        // screen.
        MapWindowPoints(window, 0, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    std::string barItem(int position) {
        char text[100];
        // Items are read by position because pop-ups have no command id to look them up by, and a
        // maximised child shifts the positions.
        GetMenuString(bar, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        return text;
    }
};

TEST_F(MdiArrangeTest, CascadeStepsTheChildrenDownWithTheActiveOneInFront) {
    std::vector<HWND> children = threeChildren();
    SendMessage(client, WM_MDICASCADE, 0, 0);
    RECT whole = clientArea();
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    for (size_t i = 0; i < children.size(); ++i) {
        RECT r = rectInClient(children[i]);
        int offset = static_cast<int>(i) * step;
        EXPECT_EQ(r.left, offset) << i;
        EXPECT_EQ(r.top, offset) << i;
        // Each child is two steps smaller than the client in both directions. With three children
        // the last offset is also two steps, so Gamma's right edge is whole.right - 2 * step + 2 *
        // step, the client's own edge.
        EXPECT_EQ(r.right, whole.right - 2 * step + offset) << i;
        EXPECT_EQ(r.bottom, whole.bottom - 2 * step + offset) << i;
    }
    EXPECT_EQ(GetWindow(client, GW_CHILD), children[2]);
    EXPECT_EQ(active(), children[2]);
}

// One tiling request and the shape expected from it. A false flag means that the span is not
// checked, not that it must be absent.
struct TileCase {
    int children;
    UINT flags;
    bool fullHeight; // each window spans the client from top to bottom
    bool fullWidth;
};

TEST_F(MdiArrangeTest, TilingFillsTheClientWithoutOverlaps) {
    // Three windows form plain columns or rows; with four or five the spans are left open and the
    // checks on bounds, overlap and area carry the case.
    const TileCase cases[] = {
        {3, MDITILE_VERTICAL, true, false},
        {3, MDITILE_HORIZONTAL, false, true},
        {4, MDITILE_VERTICAL, false, false},
        {5, MDITILE_HORIZONTAL, false, false},
    };
    for (const TileCase& c : cases) {
        std::vector<HWND> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(newChild("Doc"));
        SendMessage(client, WM_MDITILE, c.flags, 0);
        RECT whole = clientArea();
        // Sum of the tile areas. Tiles that stay inside the client, do not overlap and add up to
        // its area can leave no gap.
        int covered = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            RECT r = rectInClient(children[i]);
            covered += area(r);
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, whole.right);
            EXPECT_LE(r.bottom, whole.bottom);
            if (c.fullHeight) {
                EXPECT_EQ(r.bottom - r.top, whole.bottom) << c.children;
            }
            if (c.fullWidth) {
                EXPECT_EQ(r.right - r.left, whole.right) << c.children;
            }
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(r, rectInClient(children[j])))
                    << c.children << ": " << i << " and " << j;
        }
        EXPECT_EQ(covered, area(whole)) << c.children;
        RECT first = rectInClient(children.back());
        EXPECT_EQ(first.left, 0) << "the active child takes the top left";
        EXPECT_EQ(first.top, 0);
        // The client is emptied through its own message so that the next case tiles just its own
        // windows.
        for (HWND child : children)
            SendMessage(client, WM_MDIDESTROY, child, 0);
    }
}

TEST_F(MdiArrangeTest, IconsLineUpAlongTheBottomAndTilingLeavesTheirRowFree) {
    std::vector<HWND> children = threeChildren();
    HWND open = newChild("Delta");
    ShowWindow(children[0], SW_MINIMIZE);
    RECT minimised = rectInClient(children[0]);
    ShowWindow(children[1], SW_MINIMIZE);
    // Moves the second icon out of the row, so that arranging has something to put back.
    SetWindowPos(children[1], 0, 200, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    RECT whole = clientArea();
    int spacingX = GetSystemMetrics(SM_CXICONSPACING), spacingY = GetSystemMetrics(SM_CYICONSPACING);
    RECT first = rectInClient(children[0]), second = rectInClient(children[1]);
    // Arranged icons stand where minimising put the first one, inside the client: no scroll bar comes.
    EXPECT_TRUE(EqualRect(&first, &minimised));
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(second.left - first.left, spacingX);
    EXPECT_GT(first.top, whole.bottom - spacingY);
    EXPECT_LE(first.bottom, whole.bottom);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

    SendMessage(client, WM_MDITILE, MDITILE_HORIZONTAL, 0);
    EXPECT_LE(rectInClient(open).bottom, whole.bottom - spacingY);
    EXPECT_TRUE(IsIconic(children[0])) << "tiling leaves icons as they are";
}

TEST_F(MdiArrangeTest, AMaximisedChildFillsTheClientAndJoinsTheFrame) {
    std::vector<HWND> children = threeChildren();
    // Beta is not the active child at this point, so the maximise message has to activate it as
    // well.
    HWND beta = children[1];
    RECT restored;
    GetWindowRect(beta, &restored);
    SendMessage(client, WM_MDIMAXIMIZE, beta, 0);
    EXPECT_TRUE(IsZoomed(beta));
    EXPECT_EQ(active(), beta);
    // The reply packs two values: the active child's handle in the low word and 1 in the high word
    // when that child is maximised.
    EXPECT_EQ(HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 1);
    RECT inside = screenClient(beta), space = screenClient(client);
    EXPECT_TRUE(EqualRect(&inside, &space));
    EXPECT_EQ(text(frame), "Frame - [Beta]");
    // The bar's own three items gain the child's system menu at position 0 and the restore box at
    // the end, 3 + 2 = 5, so &File moves from 0 to 1.
    ASSERT_EQ(GetMenuItemCount(bar), 5);
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(beta, FALSE));
    EXPECT_EQ(GetMenuItemID(bar, 4), SC_RESTORE);
    EXPECT_EQ(barItem(1), "&File");
    // The 2 in the reply's high word tells the menu code to choose an item, and the low word gives
    // its position, 0, where the child's system menu stands.
    EXPECT_EQ(SendMessage(frame, WM_MENUCHAR, '-', MAKELPARAM(0, bar)), MAKELONG(0, 2))
        << "Alt+Minus in the frame's menu opens the child's system menu from the bar";

    // The program's own title stays its own while the child's caption is shown with it.
    SetWindowText(frame, "Viewer");
    EXPECT_EQ(text(frame), "Viewer - [Beta]");
    SetWindowText(beta, "Beta 2");
    EXPECT_EQ(text(frame), "Viewer - [Beta 2]");

    // The client changing its size takes the maximised child with it, and a layout that moves every
    // child does not move it out of its place.
    MoveWindow(client, 0, 0, 300, 200, TRUE);
    inside = screenClient(beta);
    space = screenClient(client);
    EXPECT_TRUE(EqualRect(&inside, &space));
    MoveWindow(beta, 0, 0, 500, 400, TRUE);
    inside = screenClient(beta);
    EXPECT_TRUE(EqualRect(&inside, &space));

    SendMessage(client, WM_MDIRESTORE, beta, 0);
    EXPECT_FALSE(IsZoomed(beta));
    RECT now;
    GetWindowRect(beta, &now);
    EXPECT_TRUE(EqualRect(&now, &restored));
    EXPECT_EQ(text(frame), "Viewer");
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(barItem(0), "&File");
}

TEST_F(MdiArrangeTest, TheMaximisedStatePassesToEachChildAsTheyCycle) {
    std::vector<HWND> children = threeChildren();
    SendMessage(client, WM_MDIMAXIMIZE, children[2], 0);
    std::vector<std::string> titles;
    // Gamma starts active over Beta and Alpha. Each step sends the active child to the bottom, so
    // the titles run Beta, Alpha, Gamma, and the third step is back at the start.
    for (int i = 0; i < 3; ++i) {
        HWND before = active();
        SendMessage(client, WM_MDINEXT, 0, 0);
        HWND now = active();
        EXPECT_TRUE(IsZoomed(now));
        EXPECT_FALSE(IsZoomed(before));
        EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(now, FALSE));
        EXPECT_EQ(GetMenuItemCount(bar), 5);
        titles.push_back(text(frame));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Frame - [Beta]", "Frame - [Alpha]", "Frame - [Gamma]"}));
    EXPECT_EQ(windowMenuItems(),
              (std::vector<std::string>{"&Cascade", "-", "&1 Alpha", "&2 Beta", "&3 Gamma (checked)"}));

    SendMessage(client, WM_MDICASCADE, 0, 0);
    EXPECT_FALSE(IsZoomed(children[2])) << "cascading restores the maximised child";
    EXPECT_EQ(GetMenuItemCount(bar), 3);
}

// An icon that takes the activation from a maximised child comes back maximised, whether the user goes to
// it with Next Window (Ctrl+F6), Previous or from the window menu's list.
TEST_F(MdiArrangeTest, AnIconActivatedBesideAMaximisedChildComesBackMaximised) {
    enum class Way { Next, Previous, Activate, WindowMenu };
    // With two children, next and previous both lead from the maximised one to the icon, so the
    // four ways share one expected result.
    auto goTo = [&](Way way, HWND icon) {
        switch (way) {
        case Way::Next:
            SendMessage(client, WM_MDINEXT, 0, 0);
            break;
        case Way::Previous:
            SendMessage(client, WM_MDINEXT, 0, 1);
            break;
        case Way::Activate:
            SendMessage(client, WM_MDIACTIVATE, icon, 0);
            break;
        case Way::WindowMenu:
            // A child's id doubles as the command of its entry in the window menu, so sending it
            // to the frame is the same as choosing the entry.
            SendMessage(frame, WM_COMMAND, static_cast<WPARAM>(GetWindowWord(icon, GWW_ID)), 0);
            break;
        }
    };
    for (Way way : {Way::Next, Way::Previous, Way::Activate, Way::WindowMenu}) {
        SCOPED_TRACE(static_cast<int>(way));
        HWND alpha = newChild("Alpha"), beta = newChild("Beta");
        ShowWindow(alpha, SW_MINIMIZE);
        SendMessage(client, WM_MDIMAXIMIZE, beta, 0);
        ASSERT_EQ(active(), beta);
        goTo(way, alpha);
        EXPECT_EQ(active(), alpha);
        EXPECT_FALSE(IsIconic(alpha));
        EXPECT_TRUE(IsZoomed(alpha));
        EXPECT_FALSE(IsZoomed(beta));
        EXPECT_EQ(text(frame), "Frame - [Alpha]");
        RECT inside = screenClient(alpha), space = screenClient(client);
        EXPECT_TRUE(EqualRect(&inside, &space));
        // Both children go before the next way is tried, so that each pass starts from an empty
        // client without a maximised child.
        DestroyWindow(alpha);
        DestroyWindow(beta);
    }
}

TEST_F(MdiArrangeTest, TheBarsBoxesSendTheMaximisedChildItsSystemCommands) {
    std::vector<HWND> children = threeChildren();
    SendMessage(client, WM_MDIMAXIMIZE, children[2], 0);
    // Chosen from the frame's bar, the child's system menu items arrive at the frame as commands.
    SendMessage(frame, WM_COMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(children[2]));
    HWND next = active();
    ASSERT_NE(next, 0);
    EXPECT_TRUE(IsZoomed(next)) << "the next child takes the maximised state";
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(next, FALSE));
    EXPECT_EQ(GetMenuItemCount(bar), 5);

    SendMessage(frame, WM_COMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(next));
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(text(frame), "Frame");
}

// Chosen with the mouse from the box at the left end of the frame's bar, Minimize acts on the child alone.
TEST_F(MdiArrangeTest, MinimizeFromTheBarsSystemBoxMinimisesTheChildNotTheFrame) {
    std::vector<HWND> children = threeChildren();
    SendMessage(client, WM_MDIMAXIMIZE, children[2], 0);
    POINT barStart{0, 0};
    ClientToScreen(frame, &barStart);
    // The frame's client area starts right under the menu bar. Half a menu height above it and 6
    // pixels in from the left falls on the first item, the child's system menu, and N then picks
    // Minimize.
    int x = barStart.x + 6, y = barStart.y - GetSystemMetrics(SM_CYMENU) / 2;
    play("click " + std::to_string(x) + " " + std::to_string(y) + "\nkey N\n");
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_TRUE(IsIconic(children[2]));
    EXPECT_FALSE(IsZoomed(children[2]));
    EXPECT_EQ(GetMenuItemCount(bar), 3) << "the boxes leave the bar with the maximised state";
}

TEST_F(MdiArrangeTest, PictureOfAFrameWithAMaximisedChild) {
    std::vector<HWND> children = threeChildren();
    SendMessage(client, WM_MDIMAXIMIZE, children[1], 0);
    pump();
    writeShot("mdi_maximized_child.png");
    // The child's background reaches the client's far corner: it fills the client.
    RECT space = screenClient(client);
    EXPECT_EQ(host.pixel(space.right - 2, space.bottom - 2),
              host::pixelFromColor(GetSysColor(COLOR_BTNFACE)));
    EXPECT_NE(host.dump().find("Frame - [Beta]"), std::string::npos);
}

TEST_F(MdiArrangeTest, PictureOfCascadedChildrenAndIcons) {
    std::vector<HWND> children = threeChildren();
    HWND delta = newChild("Delta");
    ShowWindow(delta, SW_MINIMIZE);
    // Delta took the activation when it was created, so Gamma is activated explicitly to be the
    // front child of the cascade.
    SendMessage(client, WM_MDIACTIVATE, children[2], 0);
    SendMessage(client, WM_MDICASCADE, 0, 0);
    pump();
    writeShot("mdi_cascaded_children.png");
    // The active child's caption is drawn active, the one behind it inactive.
    auto captionPixel = [&](HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        // The sample point lies in the caption to the left of the boxes at its right end: two box
        // widths and 10 pixels in, 3 pixels below the top frame.
        return host.pixel(r.right - 2 * GetSystemMetrics(SM_CXSIZE) - 10,
                          r.top + GetSystemMetrics(SM_CYFRAME) + 3);
    };
    EXPECT_EQ(captionPixel(children[2]), host::pixelFromColor(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(captionPixel(children[1]), host::pixelFromColor(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(MdiArrangeTest, ANewChildBesideAMaximisedOneIsMaximisedInItsPlace) {
    HWND alpha = newChild("Alpha");
    SendMessage(client, WM_MDIMAXIMIZE, alpha, 0);
    HWND beta = newChild("Beta");
    EXPECT_EQ(active(), beta);
    EXPECT_TRUE(IsZoomed(beta));
    EXPECT_FALSE(IsZoomed(alpha));
    EXPECT_EQ(text(frame), "Frame - [Beta]");
    EXPECT_EQ(GetMenuItemCount(bar), 5);
}

} // namespace
} // namespace platform::testing
