// The MDI client's children: creation (hidden or shown), activation with WM_MDIACTIVATE to both children,
// WM_MDINEXT cycling, destruction that hands the activation on, and the window menu's list as children
// come, go and change their captions.
#include "tests/platform/user/mdi_fixture.h"

namespace platform::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(MdiTest, NewChildrenAreListedInTheWindowMenuWithTheActiveOneChecked) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    HWND c = newChild("Gamma");
    EXPECT_EQ(active(), c);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(GetDlgCtrlID(a), 1000);
    EXPECT_EQ(GetDlgCtrlID(b), 1001);
    EXPECT_EQ(GetDlgCtrlID(c), 1002);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha", "&2 Beta", "&3 Gamma (checked)"}));
    // By position the menu holds &Cascade at 0, the separator at 1 and Alpha at 2, so 3 is Beta,
    // whose command equals its id, 1001.
    EXPECT_EQ(GetMenuItemID(windowMenu, 3), 1001);
}

TEST_F(MdiTest, AFrameCanCreateItsClientWithoutTheClassRegisteredBeforehand) {
    // A class cannot be unregistered while a window of it exists. Destroying the frame takes the
    // client with it, and the stored handle is cleared because it no longer names a window.
    DestroyWindow(frame);
    client = 0;
    ASSERT_TRUE(UnregisterClass("MDICLIENT", 0));
    // The frame's creation messages reach DefFrameProc without a client, as a frame's procedure gives them.
    frame = CreateWindow("MdiTestFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 0, nullptr);
    CLIENTCREATESTRUCT create{0, kFirstChildId};
    client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, 1, 0, &create);
    EXPECT_NE(client, 0);
}

TEST_F(MdiTest, ActivationTellsTheChildLosingItAndThenTheChildGainingIt) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    seen.clear();
    SendMessage(client, WM_MDIACTIVATE, a, 0);
    std::vector<MdiSeen> activations = seenOf(WM_MDIACTIVATE);
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].window, b);
    EXPECT_EQ(activations[0].wParam, FALSE);
    // Both messages carry the same pair, the child gaining the activation in the low word and the
    // one losing it in the high word; wParam tells the receiver which of the two it is.
    EXPECT_EQ(activations[0].lParam, MAKELPARAM(a, b));
    EXPECT_EQ(activations[1].window, a);
    EXPECT_EQ(activations[1].wParam, TRUE);
    EXPECT_EQ(activations[1].lParam, MAKELPARAM(a, b));
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetWindow(client, GW_CHILD), a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha (checked)", "&2 Beta"}));

    seen.clear();
    SendMessage(client, WM_MDIACTIVATE, a, 0);
    EXPECT_TRUE(seenOf(WM_MDIACTIVATE).empty()) << "activating the active child again changes nothing";
}

TEST_F(MdiTest, TheFocusGivenToTheFrameReachesTheActiveChild) {
    newChild("Alpha");
    HWND b = newChild("Beta");
    SetFocus(frame);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(MdiTest, ClickingAnInactiveChildActivatesIt) {
    HWND a = newChild("Alpha", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 150);
    // The children stand side by side, Alpha's width of 200 ending before Beta starts at 300, so a
    // click 50 across and 60 down from Alpha's corner cannot hit the active Beta.
    newChild("Beta", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 0, 200, 150);
    RECT r;
    GetWindowRect(a, &r);
    play("click " + std::to_string(r.left + 50) + " " + std::to_string(r.top + 60));
    EXPECT_EQ(active(), a);
}

TEST_F(MdiTest, AChildCreatedHiddenStaysHiddenUntilShown) {
    HWND a = newChild("Alpha");
    seen.clear();
    // As a program does that shows its document only once it is filled: created hidden, shown later.
    SendMessage(client, WM_SETREDRAW, FALSE, 0);
    // Without WS_VISIBLE the child exists and has a handle, but it is neither listed nor activated
    // until it is shown.
    HWND b = newChild("Beta", WS_OVERLAPPEDWINDOW);
    SendMessage(client, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(client, nullptr, TRUE);
    UpdateWindow(client);
    ASSERT_NE(b, 0);
    EXPECT_FALSE(IsWindowVisible(b));
    EXPECT_EQ(active(), a);
    EXPECT_TRUE(seenOf(WM_MDIACTIVATE).empty());
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha (checked)"}));

    SendMessage(client, WM_MDIACTIVATE, b, 0);
    EXPECT_EQ(active(), a) << "a hidden child cannot take the activation";

    // Showing and activating are separate: this puts Beta into the list and leaves the check mark
    // on Alpha.
    ShowWindow(b, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(IsWindowVisible(b));
    EXPECT_EQ(active(), a);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha (checked)", "&2 Beta"}));

    // Beta is visible by now, so it is hidden first to make the next call a real change from
    // hidden to shown, which does activate it.
    ShowWindow(b, SW_HIDE);
    ShowWindow(b, SW_SHOWNORMAL);
    EXPECT_EQ(active(), b);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha", "&2 Beta (checked)"}));
}

TEST_F(MdiTest, HidingTheActiveChildActivatesAnother) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(active(), a);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha (checked)"}));
}

TEST_F(MdiTest, WmMdiNextCyclesThroughEveryChildAndBack) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    HWND c = newChild("Gamma");
    std::vector<HWND> order;
    for (int i = 0; i < 3; ++i) {
        // With c on top of b and a, next moves the active child to the bottom: c b a becomes b a
        // c, then a c b, then c b a. The three steps visit b, a, c and restore the order.
        SendMessage(client, WM_MDINEXT, 0, 0);
        order.push_back(active());
    }
    EXPECT_EQ(order, (std::vector<HWND>{b, a, c}));
    order.clear();
    for (int i = 0; i < 3; ++i) {
        // A nonzero lParam goes the other way and raises the bottom child: c b a becomes a c b,
        // then b a c, then c b a.
        SendMessage(client, WM_MDINEXT, 0, 1);
        order.push_back(active());
    }
    EXPECT_EQ(order, (std::vector<HWND>{a, b, c}));
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Alpha", "&2 Beta", "&3 Gamma (checked)"}));
}

TEST_F(MdiTest, DestroyingTheActiveChildActivatesTheNextAndRenumbersTheList) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    HWND c = newChild("Gamma");
    // Activating a and then c stacks the children c, a, b, so that the one below c is not b, its
    // neighbour in creation order.
    SendMessage(client, WM_MDIACTIVATE, a, 0);
    SendMessage(client, WM_MDIACTIVATE, c, 0);
    SendMessage(client, WM_MDIDESTROY, c, 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(active(), a) << "the child below the destroyed one in the stacking order";
    EXPECT_EQ(GetFocus(), a);

    // Closing goes through the client too, and the children after it move up in the list.
    SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(active(), b);
    // Beta had 1001 and takes over 1000 when Alpha closes, so a child's id must not be kept across
    // a destruction.
    EXPECT_EQ(GetDlgCtrlID(b), 1000);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Beta (checked)"}));

    DestroyWindow(b);
    EXPECT_EQ(active(), 0);
    // The separator goes with the last entry, leaving the menu as the program made it.
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade"}));
}

// Children's ids, which are their entries' commands, keep clear of the commands of the frame's menus (here
// the window menu's own "Next" and an item of another pop-up, at ids that children would otherwise take):
// the window menu keeps "Next" as children come and go, and its command activates no child.
TEST_F(MdiTest, ChildIdsPassOverTheCommandsOfTheFramesMenus) {
    constexpr UINT kNext = kFirstChildId + 1;
    AppendMenu(windowMenu, MF_STRING, kNext, "&Next");
    HMENU more = CreatePopupMenu();
    AppendMenu(more, MF_STRING, kFirstChildId + 3, "&Later");
    AppendMenu(bar, MF_POPUP, more, "&More");
    HWND a = newChild("Alpha"), b = newChild("Beta"), c = newChild("Gamma");
    // Ids count up from 1000 and skip 1001 and 1003, which the menus use, giving 1000, 1002 and
    // 1004.
    EXPECT_EQ(GetDlgCtrlID(a), 1000);
    EXPECT_EQ(GetDlgCtrlID(b), 1002);
    EXPECT_EQ(GetDlgCtrlID(c), 1004);
    EXPECT_EQ(windowMenuItems(),
              (Strings{"&Cascade", "&Next", "-", "&1 Alpha", "&2 Beta", "&3 Gamma (checked)"}));

    DestroyWindow(a);
    EXPECT_EQ(GetDlgCtrlID(b), 1000);
    EXPECT_EQ(GetDlgCtrlID(c), 1002);
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "&Next", "-", "&1 Beta", "&2 Gamma (checked)"}));

    SendMessage(client, WM_MDIACTIVATE, b, 0);
    SendMessage(frame, WM_COMMAND, kNext, 0);
    EXPECT_EQ(active(), b) << "the program's command activates no child";

    // Past nine children, the entry of More Windows keeps clear of them too.
    for (int i = 0; i < 9; ++i)
        newChild("Doc");
    // The two children left and nine more make eleven, so the last item is More Windows.
    UINT moreWindows = GetMenuItemID(windowMenu, static_cast<UINT>(GetMenuItemCount(windowMenu) - 1));
    EXPECT_NE(moreWindows, kNext);
    EXPECT_NE(moreWindows, kFirstChildId + 3);
    EXPECT_EQ(windowMenuItems()[1], "&Next");
}

TEST_F(MdiTest, CaptionsInTheListFollowTheChildrenAndShowAmpersands) {
    HWND a = newChild("Alpha");
    SetWindowText(a, "Fish & Chips");
    // A single ampersand in a menu text marks a mnemonic, so the caption's own is doubled to be
    // shown.
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade", "-", "&1 Fish && Chips (checked)"}));
}

TEST_F(MdiTest, ChoosingAChildFromTheWindowMenuActivatesIt) {
    HWND a = newChild("Alpha");
    newChild("Beta");
    SendMessage(frame, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(a)), 0);
    EXPECT_EQ(active(), a);

    ShowWindow(a, SW_MINIMIZE);
    EXPECT_NE(active(), a) << "a minimised child hands the activation to an open one";
    SendMessage(frame, WM_COMMAND, 1000, 0);
    EXPECT_EQ(active(), a);
    EXPECT_FALSE(IsIconic(a)) << "a minimised child chosen from the list is restored";
}

TEST_F(MdiTest, PastNineChildrenMoreWindowsOpensAListOfEveryChild) {
    std::vector<HWND> children;
    for (int i = 1; i <= 11; ++i)
        children.push_back(newChild(("Doc " + std::to_string(i)).c_str()));
    Strings items = windowMenuItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[2], "&1 Doc 1");
    EXPECT_EQ(items[9], "&8 Doc 8");
    // Nine places are numbered. Docs 1 to 8 keep theirs, and the active Doc 11 takes the ninth in
    // place of Doc 9; with &Cascade, the separator and More Windows that makes 12 items.
    EXPECT_EQ(items[10], "&9 Doc 11 (checked)") << "the active child is always listed";
    EXPECT_EQ(items[11], "&More Windows...");
    UINT more = GetMenuItemID(windowMenu, 11);
    for (HWND child : children)
        EXPECT_NE(static_cast<UINT>(GetDlgCtrlID(child)), more);

    // The box opens on the active child; Home and Enter choose the first.
    const char* shots = std::getenv("TESSARAL_SHOTS");
    // The keys are queued beforehand because the command does not return until the box is closed.
    host.feed(
        (shots ? "shot " + (std::filesystem::path(shots) / "mdi_more_windows.png").string() + "\n" : "") +
        "key Home\nkey Return\n");
    SendMessage(frame, WM_COMMAND, more, 0);
    EXPECT_EQ(active(), children[0]);
    EXPECT_EQ(FindWindow("MdiSelectWindow", nullptr), 0) << "the box is gone";
    EXPECT_TRUE(IsWindowEnabled(frame));

    host.feed("key Down\nkey Escape\n");
    SendMessage(frame, WM_COMMAND, more, 0);
    EXPECT_EQ(active(), children[0]) << "Escape leaves the activation as it was";
}

TEST_F(MdiTest, ANewWindowMenuTakesTheList) {
    newChild("Alpha");
    HMENU other = CreatePopupMenu();
    AppendMenu(other, MF_STRING, 300, "&Tile");
    AppendMenu(bar, MF_POPUP, other, "&Other");
    // The high word names the new window menu; a low word of 0 leaves the frame's menu bar as it
    // is.
    SendMessage(client, WM_MDISETMENU, FALSE, MAKELPARAM(0, other));
    EXPECT_EQ(windowMenuItems(), (Strings{"&Cascade"}));
    // The program's own item, a separator and Alpha make three, so Alpha is at position 2 and
    // keeps its id.
    EXPECT_EQ(GetMenuItemCount(other), 3);
    EXPECT_EQ(GetMenuItemID(other, 2), 1000);
}

TEST_F(MdiTest, CtrlF6AndCtrlF4ReachTheActiveChildThroughTranslateMdiSysAccel) {
    HWND a = newChild("Alpha");
    HWND b = newChild("Beta");
    play("key Ctrl+F6");
    EXPECT_EQ(active(), a);
    // Ctrl+F6 has just made Alpha active, so closing hits Alpha and hands the activation back to
    // Beta.
    play("key Ctrl+F4");
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(active(), b);

    MSG plainF4{b, WM_KEYDOWN, VK_F4, 0, 0, POINT{0, 0}};
    EXPECT_FALSE(TranslateMDISysAccel(client, &plainF4)) << "F4 without Ctrl is no MDI key";
}

} // namespace
} // namespace platform::testing
