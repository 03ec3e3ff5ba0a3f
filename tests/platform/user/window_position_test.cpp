// Positions and states: SetWindowPos and its messages, client rectangles inside frames, ShowWindow's
// commands, coordinate mapping, finding windows by point, and the host window that follows.
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using WindowPosition = UserTest;

// A client rectangle starts at 0,0, so its right and bottom are the width and height; a window
// rectangle is in screen coordinates.
RECT rectOf(HWND w, bool client) {
    RECT r;
    if (client) {
        GetClientRect(w, &r);
    } else {
        GetWindowRect(w, &r);
    }
    return r;
}

// Each window is 300 x 200 at 10,20. With WS_OVERLAPPEDWINDOW the client area must be 300 - 2 * cx
// wide and 200 - 2 * cy - caption high, and its origin must lie at 10 + cx, 20 + cy + caption.
// Expectations are built from the system metrics, so they hold for other frame sizes.
TEST_F(WindowPosition, ClientRectanglesLeaveRoomForTheFrame) {
    int cx = GetSystemMetrics(SM_CXFRAME), cy = GetSystemMetrics(SM_CYFRAME);
    int caption = GetSystemMetrics(SM_CYCAPTION), border = GetSystemMetrics(SM_CXBORDER);
    struct Case {
        DWORD style;
        int left, top, right, bottom; // the frame's thickness on each side
    } cases[] = {
        {WS_POPUP, 0, 0, 0, 0},
        {WS_POPUP | WS_BORDER, border, border, border, border},
        {WS_OVERLAPPEDWINDOW, cx, cy + caption, cx, cy},
        {WS_POPUP | WS_CAPTION, border, border + caption, border, border},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, GetSystemMetrics(SM_CXVSCROLL),
         GetSystemMetrics(SM_CYHSCROLL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND w = topLevel("W", c.style, RECT{10, 20, 310, 220});
        RECT client = rectOf(w, true);
        EXPECT_EQ(client.right, 300 - c.left - c.right);
        EXPECT_EQ(client.bottom, 200 - c.top - c.bottom);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(origin.x, 10 + c.left);
        EXPECT_EQ(origin.y, 20 + c.top);
        RECT adjusted{0, 0, 100, 100};
        // AdjustWindowRect does not account for scroll bars, so their styles are masked out. The
        // scroll bar case therefore expects no growth, although its client area is smaller than
        // the window.
        AdjustWindowRect(&adjusted, c.style & ~(WS_VSCROLL | WS_HSCROLL), FALSE);
        EXPECT_EQ(adjusted.right - adjusted.left - 100, (c.style & WS_VSCROLL) ? 0 : c.left + c.right);
        DestroyWindow(w);
    }
}

TEST_F(WindowPosition, SetWindowPosSendsItsMessagesAndSizeAndMoveWhenTheyChange) {
    HWND w = topLevel("W", WS_POPUP, RECT{0, 0, 100, 100});
    seen.clear();
    SetWindowPos(w, 0, 10, 20, 150, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    // The move comes before the size, as on the original.
    std::vector<UINT> expected{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE};
    EXPECT_EQ(messagesOf(w), expected);
    auto size = only({WM_SIZE});
    // WM_SIZE carries the client size; a bare WS_POPUP has no frame, so it equals the window's 150
    // x 50.
    EXPECT_EQ(LOWORD(size[0].lParam), 150);
    EXPECT_EQ(HIWORD(size[0].lParam), 50);
    EXPECT_EQ(size[0].wParam, SIZE_RESTORED);
    seen.clear();
    // Only x differs from the last call, 10 to 30, so a move without a size is due.
    MoveWindow(w, 30, 20, 150, 50, TRUE);
    EXPECT_EQ(count(w, WM_SIZE), 0) << "the size did not change";
    EXPECT_EQ(count(w, WM_MOVE), 1);
    seen.clear();
    MoveWindow(w, 30, 20, 150, 50, TRUE);
    EXPECT_EQ(messagesOf(w), std::vector<UINT>{WM_WINDOWPOSCHANGING}) << "nothing changed, nothing more";
    // A handler of WM_WINDOWPOSCHANGING may change the position.
    answer = [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 77;
        return std::nullopt;
    };
    // The call asks for a width of 10, but the handler writes 77 into the WINDOWPOS, so the right
    // edge is 30 + 77 = 107.
    MoveWindow(w, 30, 20, 10, 10, TRUE);
    EXPECT_EQ(rectOf(w, false).right, 107);
    EXPECT_EQ(fakeHost().rects[hostIdOf(w)].right, 107) << "the host window follows";
}

// The steps run on one window, each starting from the state the one before left, so their order
// matters: SW_RESTORE gives SIZE_RESTORED only because the window was maximised just before.
TEST_F(WindowPosition, ShowCommandsChangeStateWithTheDocumentedSizeTypes) {
    HWND w = topLevel("W", WS_OVERLAPPEDWINDOW, RECT{50, 60, 350, 260});
    struct Step {
        int command;
        bool visible, iconic, zoomed;
        WPARAM sizeType; // 0xFF: no WM_SIZE expected
    } steps[] = {
        {SW_SHOWNORMAL, true, false, false, 0xFF},
        {SW_SHOWMAXIMIZED, true, false, true, SIZE_MAXIMIZED},
        {SW_RESTORE, true, false, false, SIZE_RESTORED},
        {SW_SHOWMINIMIZED, true, true, false, SIZE_MINIMIZED},
        {SW_SHOWNORMAL, true, false, false, SIZE_RESTORED},
        {SW_HIDE, false, false, false, 0xFF},
        {SW_SHOWNA, true, false, false, 0xFF},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        // Cleared for each step, so a WM_SIZE found below belongs to this command alone.
        seen.clear();
        ShowWindow(w, s.command);
        EXPECT_EQ(IsWindowVisible(w) != 0, s.visible);
        EXPECT_EQ(IsIconic(w) != 0, s.iconic);
        EXPECT_EQ(IsZoomed(w) != 0, s.zoomed);
        auto sizes = only({WM_SIZE});
        if (s.sizeType == 0xFF) {
            EXPECT_TRUE(sizes.empty());
        } else {
            ASSERT_EQ(sizes.size(), 1u);
            EXPECT_EQ(sizes[0].wParam, s.sizeType);
        }
    }
    // Restored, the window has its old place again.
    RECT r = rectOf(w, false);
    // The last step leaves the window in its normal state, so the rectangle from creation must
    // have survived both maximising and minimising.
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.bottom, 260);
    // Maximised, the frame lies just outside the screen.
    ShowWindow(w, SW_SHOWMAXIMIZED);
    r = rectOf(w, false);
    EXPECT_EQ(r.left, -GetSystemMetrics(SM_CXFRAME));
    // 800 is the width FakeHost reports for the screen.
    EXPECT_EQ(r.right, 800 + GetSystemMetrics(SM_CXFRAME));
    ShowWindow(w, SW_MINIMIZE);
    EXPECT_EQ(fakeHost().minimized.back(), hostIdOf(w));
    // Plays a desktop that has hidden the minimised window; the value can turn true again only if
    // ShowWindow calls the host.
    fakeHost().shown[hostIdOf(w)] = false;
    ShowWindow(w, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(fakeHost().shown[hostIdOf(w)]) << "the host window comes back from the task bar";
}

// Minimised, a top-level window is its icon in the first icon place of the screen, where the user finds it
// with or without a window manager to bring the window back; one minimised from maximised comes back
// maximised, whichever way it is restored, and painted.
TEST_F(WindowPosition, AWindowMinimisedFromMaximisedComesBackMaximisedFromItsIcon) {
    // Restore and ShowNormal go through the API; the other two arrive as host events and take
    // effect in the pump after the switch.
    enum class Way { Restore, ShowNormal, DesktopRestore, DoubleClickOnIcon };
    for (Way way : {Way::Restore, Way::ShowNormal, Way::DesktopRestore, Way::DoubleClickOnIcon}) {
        SCOPED_TRACE(static_cast<int>(way));
        HWND w = topLevel("W", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 60, 350, 260});
        ShowWindow(w, SW_SHOWMAXIMIZED);
        ShowWindow(w, SW_MINIMIZE);
        // Settles the painting still due from creating and maximising, so the WM_PAINT counted
        // later comes from the restore.
        pump();
        RECT icon = rectOf(w, false);
        // The icon is centred in its place: with a spacing of 100 and an icon 36 wide, left would
        // be (100 - 36) / 2 = 32.
        EXPECT_EQ(icon.left, (GetSystemMetrics(SM_CXICONSPACING) - (icon.right - icon.left)) / 2);
        // The screen is 600 high, so the icon must sit near the bottom edge.
        EXPECT_GT(icon.top, 500);
        RECT hostRect = fakeHost().rects[hostIdOf(w)];
        EXPECT_TRUE(EqualRect(&hostRect, &icon)) << "the host window shows the icon";
        POINT middle{static_cast<int16_t>((icon.left + icon.right) / 2),
                     static_cast<int16_t>((icon.top + icon.bottom) / 2)};
        EXPECT_EQ(WindowFromPoint(middle), w);

        seen.clear();
        switch (way) {
        case Way::Restore:
            ShowWindow(w, SW_RESTORE);
            break;
        case Way::ShowNormal:
            ShowWindow(w, SW_SHOWNORMAL);
            break;
        case Way::DesktopRestore: {
            host::Event restored;
            restored.kind = host::EventKind::Restored;
            restored.window = hostIdOf(w);
            event(restored);
            break;
        }
        case Way::DoubleClickOnIcon:
            // A double click is a press with a count of 1, then one with a count of 2. The
            // window's class lacks CS_DBLCLKS, so the icon must react without that style.
            for (int clicks : {1, 2}) {
                mouse(host::EventKind::MouseDown, middle.x, middle.y, 1, 0, clicks);
                mouse(host::EventKind::MouseUp, middle.x, middle.y);
            }
            break;
        }
        pump();
        EXPECT_TRUE(IsZoomed(w));
        EXPECT_FALSE(IsIconic(w));
        EXPECT_EQ(count(w, WM_PAINT), 1);
        const host::Surface& shown = fakeHost().presented.at(hostIdOf(w));
        EXPECT_EQ(shown.width, 800 + 2 * GetSystemMetrics(SM_CXFRAME)) << "presented whole after the restore";
        // The first restore led back to maximised; a second one from there must reach the normal
        // rectangle.
        ShowWindow(w, SW_RESTORE);
        EXPECT_EQ(rectOf(w, false).left, 50) << "and from there to its normal place";
        // The next round needs an empty desktop, so that its icon takes the first place again.
        DestroyWindow(w);
    }
}

TEST_F(WindowPosition, OwnedPopupsHideWhileTheirOwnerIsMinimised) {
    HWND owner = topLevel("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND popup = topLevel("Popup", WS_POPUP | WS_VISIBLE, RECT{10, 10, 50, 50}, owner);
    // Created without WS_VISIBLE, so the minimising has nothing to hide here and the restore must
    // not show it.
    HWND hiddenBefore = topLevel("Hidden", WS_POPUP, RECT{10, 10, 50, 50}, owner);
    seen.clear();
    ShowWindow(owner, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(popup));
    auto shows = only({WM_SHOWWINDOW});
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows[0].window, popup);
    // This value marks a hide caused by the owner being minimised; a direct ShowWindow call sends
    // 0 instead.
    EXPECT_EQ(shows[0].lParam, SW_PARENTCLOSING);
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_FALSE(IsWindowVisible(hiddenBefore)) << "only what the minimising hid comes back";
}

TEST_F(WindowPosition, ShowWindowReportsThePreviousVisibilityAndSendsShowWindow) {
    HWND w = topLevel("W", WS_POPUP);
    // The return value is the visibility before the call: false for the new hidden window, then
    // true for the repeated SW_SHOW.
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_TRUE(fakeHost().shown[hostIdOf(w)]);
    EXPECT_TRUE(ShowWindow(w, SW_SHOW));
    seen.clear();
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    auto shows = only({WM_SHOWWINDOW});
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].wParam, FALSE);
    EXPECT_FALSE(fakeHost().shown[hostIdOf(w)]);
    // A child window is shown only where its parent is.
    HWND kid = child(w, 1, RECT{0, 0, 10, 10});
    // The parent was hidden just above. IsWindowVisible takes the ancestors into account, while
    // the child's own WS_VISIBLE bit stays set, so it would appear along with its parent.
    EXPECT_FALSE(IsWindowVisible(kid));
    EXPECT_TRUE(GetWindowLong(kid, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(WindowPosition, WindowsCanBeCreatedMinimisedOrMaximised) {
    struct Case {
        DWORD style;
        bool iconic, zoomed, visible;
    } cases[] = {{WS_MAXIMIZE, false, true, false},
                 {WS_MINIMIZE, true, false, false},
                 {WS_MAXIMIZE | WS_VISIBLE, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND w = topLevel("W", WS_OVERLAPPEDWINDOW | c.style, RECT{50, 50, 250, 150});
        EXPECT_EQ(IsIconic(w) != 0, c.iconic);
        EXPECT_EQ(IsZoomed(w) != 0, c.zoomed);
        EXPECT_EQ(IsWindowVisible(w) != 0, c.visible);
        // Restoring must give the rectangle passed at creation, 50 to 250, although the window
        // never had it on screen before.
        ShowWindow(w, SW_RESTORE);
        RECT r = rectOf(w, false);
        EXPECT_EQ(r.left, 50);
        EXPECT_EQ(r.right, 250);
        DestroyWindow(w);
    }
}

TEST_F(WindowPosition, DefaultPositionsAndSizes) {
    HWND overlapped = CreateWindow(kClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, 0, nullptr);
    RECT r = rectOf(overlapped, false);
    // On the 800 x 600 screen the default size is 600 x 450, three quarters each way.
    EXPECT_EQ(r.right - r.left, 600);
    EXPECT_EQ(r.bottom - r.top, 450);
    // A child has no default place or size, so each of these values counts as 0: it lies at the
    // parent's client origin with no width. 0x8000 is the 16-bit form of CW_USEDEFAULT and must
    // not be taken as a width of 32768.
    HWND kid = CreateWindow(kClass, "", WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT, 0x8000, 0x8000, overlapped, 0,
                            0, nullptr);
    r = rectOf(kid, false);
    POINT origin{0, 0};
    ClientToScreen(overlapped, &origin);
    EXPECT_EQ(r.left, origin.x);
    EXPECT_EQ(r.right, origin.x);
}

// None of the windows has a frame, so the client origins on screen are top 100,100, a 110,110 and
// inner 115,115. The point 6,7 in inner becomes 21,22 in top, 121,122 on screen and 11,12 in a.
TEST_F(WindowPosition, MappingAndFindingWindowsByPoint) {
    HWND top = topLevel("Top", WS_POPUP | WS_VISIBLE, RECT{100, 100, 300, 300});
    HWND a = child(top, 1, RECT{10, 10, 110, 110});
    HWND inner = child(a, 2, RECT{5, 5, 20, 20});
    HWND hidden = child(top, 3, RECT{150, 10, 190, 50}, 0);
    POINT p{6, 7};
    MapWindowPoints(inner, top, &p, 1);
    EXPECT_EQ(p.x, 21);
    EXPECT_EQ(p.y, 22);
    MapWindowPoints(top, 0, &p, 1);
    EXPECT_EQ(p.x, 121);
    ScreenToClient(a, &p);
    EXPECT_EQ(p.x, 11);
    struct Case {
        POINT screen;
        HWND expected;
    } cases[] = {{{116, 116}, inner}, {{150, 150}, a}, {{260, 120}, top}, {{50, 50}, 0}, {{900, 900}, 0}};
    // The point 260,120 lies inside the hidden child, which covers 250 to 290 across and 110 to
    // 150 down, so WindowFromPoint must look past it to top.
    for (const Case& c : cases)
        EXPECT_EQ(WindowFromPoint(c.screen), c.expected) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{160, 20}), hidden) << "hidden children count here";
    // No child covers this point, so the parent itself is returned.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{195, 195}), top);
    EnableWindow(a, FALSE);
    // The same point gave a while it was enabled.
    EXPECT_EQ(WindowFromPoint(POINT{150, 150}), top) << "disabled windows are passed over";
}

TEST_F(WindowPosition, CoordinatesFarOutsideTheRangeAreHeld) {
    HWND w = topLevel("W", WS_POPUP | WS_VISIBLE);
    // Out-of-range values stop at the 16-bit limits instead of wrapping: 100000 becomes 32767 and
    // -100000 becomes -32768.
    MoveWindow(w, 100000, -100000, 5000000, -7, TRUE);
    RECT r = rectOf(w, false);
    EXPECT_EQ(r.left, INT16_MAX);
    EXPECT_EQ(r.top, INT16_MIN);
    EXPECT_EQ(r.bottom, r.top) << "a negative size is no size";
    HWND kid =
        CreateWindow(kClass, "", WS_CHILD | WS_VISIBLE, -40000, -40000, 80000, 80000, w, 1, 0, nullptr);
    RECT client = rectOf(kid, true);
    EXPECT_EQ(client.right, INT16_MAX) << "the widest rectangle there is";
    // The parent's left edge is 32767 and the child's offset is held at -32768, which puts the
    // child at -1 on screen.
    EXPECT_EQ(rectOf(kid, false).left, INT16_MAX + INT16_MIN) << "screen coordinates held in range too";
    InvalidateRect(kid, &client, TRUE);
    // Paints the child at its largest size, and clears earlier damage so that an update region
    // found below could only come from the inverted rectangle.
    pump();
    RECT inverted{50, 50, 10, 10};
    InvalidateRect(w, &inverted, TRUE);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE)) << "an inverted rectangle invalidates nothing";
    pump();
    EXPECT_TRUE(IsWindow(kid));
}

TEST_F(WindowPosition, TheDesktopMovingAWindowMovesItWithoutEchoingBack) {
    HWND w = topLevel("W", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 100});
    host::WindowId id = hostIdOf(w);
    // Taken before the events, to show later that the platform did not call setWindowRect in
    // reply.
    RECT hostRect = fakeHost().rects[id];
    host::Event moved;
    moved.kind = host::EventKind::Moved;
    moved.window = id;
    moved.x = 40;
    moved.y = 30;
    event(moved);
    host::Event resized;
    resized.kind = host::EventKind::Resized;
    resized.window = id;
    resized.width = 300;
    resized.height = 250;
    event(resized);
    // The two events are still only queued, so clearing here loses none of the messages they
    // cause.
    seen.clear();
    pump();
    RECT r = rectOf(w, false);
    EXPECT_EQ(r.left, 40);
    // The new place and size combine: 40 + 300 = 340 across and 30 + 250 = 280 down.
    EXPECT_EQ(r.right, 340);
    EXPECT_EQ(r.bottom, 280);
    // An echoed move would have stored 40 here.
    EXPECT_EQ(fakeHost().rects[id].left, hostRect.left) << "the host already knows";
    EXPECT_EQ(count(w, WM_SIZE), 1);
    EXPECT_EQ(count(w, WM_MOVE), 1);
    EXPECT_EQ(fakeHost().presented[id].width, 300) << "the surface follows the new size";
}

} // namespace
} // namespace platform::testing
