// Input and focus: where mouse and key events go, with their flags; capture; double clicks; focus and
// activation messages; disabled windows and windows under a modal window.
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using Input = UserTest;
using K = host::EventKind;

// A top-level popup at (100, 100) of 200 x 150 with a child at client (10, 10)-(60, 60).
struct Scene {
    HWND top;
    HWND kid;
};

// Gives its tests one parent and one child at known places. The child covers (110, 110) to (160,
// 160) on the screen, which is what the mouse positions below are chosen from.
class InputScene : public UserTest {
protected:
    Scene scene(const char* childClass = kClass) {
        HWND top = CreateWindow(kClass, "Top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, 0, 0, 0, nullptr);
        // The host's latest id belongs to this window only until another one is created, so it is
        // noted straight away.
        hostIds[top] = fakeHost().lastId;
        HWND kid = child(top, 7, RECT{10, 10, 60, 60}, WS_VISIBLE, childClass);
        pump();
        // Drops the messages of creation and first painting, so a test sees only what it causes
        // itself.
        seen.clear();
        return Scene{top, kid};
    }
};

TEST_F(InputScene, MouseMessagesGoToTheWindowUnderTheCursorInClientCoordinates) {
    Scene s = scene();
    // The child's client area starts at (110, 110) on the screen, so this point is (15, 20) to the
    // child.
    mouse(K::MouseMove, 125, 130);
    mouse(K::MouseDown, 125, 130, 1, host::ShiftDown);
    mouse(K::MouseUp, 125, 130, 1);
    // Beyond the child, so the parent takes it, at 250 - 100 = 150 across.
    mouse(K::MouseDown, 250, 200, 2);
    pump();
    auto clicks = only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN});
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].window, s.kid);
    EXPECT_EQ(MAKEPOINT(clicks[0].lParam).x, 15);
    EXPECT_EQ(MAKEPOINT(clicks[0].lParam).y, 20);
    EXPECT_EQ(clicks[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(clicks[1].wParam, MK_LBUTTON | MK_SHIFT);
    // The flags give the state after the event: on release the left button no longer counts as
    // down.
    EXPECT_EQ(clicks[2].wParam, 0);
    EXPECT_EQ(clicks[3].window, s.top);
    EXPECT_EQ(clicks[3].wParam, MK_RBUTTON);
    EXPECT_EQ(MAKEPOINT(clicks[3].lParam).x, 150);
    // Each press and move asks the window for its cursor, with the hit-test code.
    auto cursors = only({WM_SETCURSOR});
    ASSERT_FALSE(cursors.empty());
    EXPECT_EQ(static_cast<int16_t>(LOWORD(cursors[0].lParam)), HTCLIENT);
    POINT p;
    GetCursorPos(&p);
    // Unlike the points in the messages, the cursor position is in screen coordinates.
    EXPECT_EQ(p.x, 250);
}

// A window that lets the mouse through (HTTRANSPARENT, as a group box does) passes a press to the sibling
// below it at the point, and to its parent where no sibling lies below.
TEST_F(InputScene, ATransparentWindowPassesThePressToTheSiblingBelow) {
    Scene s = scene();
    // On the screen this covers (130, 130) to (220, 200). Thus (145, 145) lies over the child too,
    // while (200, 180) has only the parent beneath.
    HWND over = child(s.top, 8, RECT{30, 30, 120, 100});
    SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // An empty answer lets the message take its usual course, so nothing but the hit test of this
    // one window is changed.
    answer = [over](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (w == over && message == WM_NCHITTEST) return HTTRANSPARENT;
        return std::nullopt;
    };
    pump();
    seen.clear();
    struct Case {
        int x, y;
        HWND taker;
    };
    for (const Case& c : {Case{145, 145, s.kid}, Case{200, 180, s.top}}) {
        seen.clear();
        mouse(K::MouseDown, c.x, c.y);
        mouse(K::MouseUp, c.x, c.y);
        pump();
        auto presses = only({WM_LBUTTONDOWN});
        ASSERT_EQ(presses.size(), 1u) << c.x;
        EXPECT_EQ(presses[0].window, c.taker) << c.x;
    }
}

TEST_F(InputScene, CaptureTakesEveryMouseMessage) {
    Scene s = scene();
    SetCapture(s.kid);
    EXPECT_TRUE(fakeHost().captured);
    // Both points lie outside the child, one beyond each end. Measured from its corner at 110 they
    // are 290 - 110 = 180 and 20 - 110 = -90, so the coordinates must be read as signed.
    mouse(K::MouseMove, 290, 240);
    mouse(K::MouseMove, 20, 20);
    pump();
    auto moves = only({WM_MOUSEMOVE});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].window, s.kid);
    EXPECT_EQ(MAKEPOINT(moves[0].lParam).x, 180);
    EXPECT_EQ(moves[1].window, s.kid);
    EXPECT_EQ(MAKEPOINT(moves[1].lParam).x, -90);
    EXPECT_TRUE(only({WM_SETCURSOR}).empty()) << "the capture window sets its own cursor";
    ReleaseCapture();
    EXPECT_FALSE(fakeHost().captured);
    EXPECT_EQ(GetCapture(), 0);
    // The capture ends with its window.
    SetCapture(s.kid);
    DestroyWindow(s.kid);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputScene, DoubleClicksOnlyForClassesThatAskForThem) {
    struct Case {
        const char* className;
        UINT second;
    } cases[] = {{"RecordingDoubleClicks", WM_LBUTTONDBLCLK}, {kClass, WM_LBUTTONDOWN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        Scene s = scene(c.className);
        // Three presses 100 ms apart, near enough in time to pair up. The second completes a
        // double click, and the third must not form another with it.
        for (int i = 0; i < 3; ++i) {
            mouse(K::MouseDown, 120, 120);
            mouse(K::MouseUp, 120, 120);
            fakeHost().clock += 100;
        }
        pump();
        auto presses = only({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
        ASSERT_EQ(presses.size(), 3u);
        EXPECT_EQ(presses[0].message, WM_LBUTTONDOWN);
        EXPECT_EQ(presses[1].message, c.second);
        EXPECT_EQ(presses[2].message, WM_LBUTTONDOWN) << "a third click starts again";
        DestroyWindow(s.top);
    }
    // Clicks too far apart in time are two single clicks.
    Scene s = scene("RecordingDoubleClicks");
    mouse(K::MouseDown, 120, 120);
    pump();
    // One millisecond more than the limit, so the second press counts as a new first click.
    fakeHost().clock += GetDoubleClickTime() + 1;
    mouse(K::MouseDown, 120, 120);
    pump();
    EXPECT_EQ(count(s.kid, WM_LBUTTONDBLCLK), 0);
}

TEST_F(InputScene, KeysGoToTheFocusWindowAndAltChordsAreSystemKeys) {
    Scene s = scene();
    SetFocus(s.kid);
    seen.clear();
    key(K::KeyDown, VK_CONTROL, host::CtrlDown);
    key(K::KeyDown, 'C', host::CtrlDown);
    bool ctrlSeen = false;
    // Asks for Ctrl while the C is being handled. The release of Ctrl is already queued by then,
    // so the key state has to follow the messages taken out, not the latest input.
    answer = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_KEYDOWN && w == 'C') ctrlSeen = GetKeyState(VK_CONTROL) < 0;
        return std::nullopt;
    };
    key(K::KeyUp, 'C', host::CtrlDown);
    key(K::KeyUp, VK_CONTROL, 0);
    key(K::KeyDown, VK_MENU, host::AltDown);
    key(K::KeyDown, 'F', host::AltDown);
    key(K::KeyDown, VK_RETURN);
    // A character the host delivers by itself, with no key press, arrives as a plain WM_CHAR.
    host::Event typed;
    typed.kind = K::Char;
    typed.character = 'x';
    event(typed);
    pump();
    EXPECT_TRUE(ctrlSeen);
    EXPECT_FALSE(GetKeyState(VK_CONTROL) < 0);
    auto keys = only({WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR});
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Seen& k : keys) {
        EXPECT_EQ(k.window, s.kid);
        got.emplace_back(k.message, k.wParam);
    }
    // Ctrl+C also yields the control character 3, the letter's place in the alphabet. With Alt
    // held, both key and character come in their system forms, and without Shift the character is
    // a small f.
    std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'},    {WM_CHAR, 3},
        {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'F'}, {WM_SYSCHAR, 'f'},
        {WM_KEYDOWN, VK_RETURN},  {WM_CHAR, '\r'},      {WM_CHAR, 'x'}};
    EXPECT_EQ(got, expected);
}

TEST_F(InputScene, WithoutFocusTheActiveWindowGetsSystemKeys) {
    Scene s = scene();
    SetFocus(0);
    key(K::KeyDown, 'A');
    pump();
    auto keys = only({WM_KEYDOWN, WM_SYSKEYDOWN});
    ASSERT_EQ(keys.size(), 1u);
    // Even a plain A, with no Alt held, comes as a system key when no window has the focus.
    EXPECT_EQ(keys[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[0].window, s.top);
}

TEST_F(InputScene, FocusMessagesNameTheOtherWindow) {
    Scene s = scene();
    HWND other = child(s.top, 8, RECT{100, 10, 150, 60});
    SetFocus(s.kid);
    seen.clear();
    // SetFocus returns the window that had the focus before. The loser is told first, and the
    // wParam of each message names the other window.
    EXPECT_EQ(SetFocus(other), s.kid);
    auto focus = only({WM_KILLFOCUS, WM_SETFOCUS});
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].window, s.kid);
    EXPECT_EQ(focus[0].message, WM_KILLFOCUS);
    EXPECT_EQ(focus[0].wParam, other);
    EXPECT_EQ(focus[1].window, other);
    EXPECT_EQ(focus[1].wParam, s.kid);
    // The focus leaves a window that is hidden or destroyed, to its parent.
    ShowWindow(other, SW_HIDE);
    EXPECT_EQ(GetFocus(), s.top);
    // The focus is put back on the child so that destroying it can be tested apart from hiding.
    SetFocus(s.kid);
    DestroyWindow(s.kid);
    EXPECT_EQ(GetFocus(), s.top);
}

TEST_F(Input, ActivationDeactivatesTheOldWindowFirstAndFocusFollows) {
    HWND a = topLevel("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND b = topLevel("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{300, 300, 500, 500});
    // A visible window becomes active when it is created, so the later one holds the activation.
    EXPECT_EQ(GetActiveWindow(), b);
    seen.clear();
    SetActiveWindow(a);
    auto order = only({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS});
    std::vector<std::pair<HWND, UINT>> got;
    for (const Seen& m : order)
        got.emplace_back(m.window, m.message);
    // The old window is told of its deactivation in full before the new one hears anything, and
    // the focus moves only after both.
    std::vector<std::pair<HWND, UINT>> expected{{b, WM_NCACTIVATE}, {b, WM_ACTIVATE},  {a, WM_NCACTIVATE},
                                                {a, WM_ACTIVATE},   {b, WM_KILLFOCUS}, {a, WM_SETFOCUS}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(order[1].wParam, WA_INACTIVE);
    // In this layout the low word of lParam is the handle of the other window involved.
    EXPECT_EQ(LOWORD(order[1].lParam), a);
    EXPECT_EQ(order[3].wParam, WA_ACTIVE);
    EXPECT_EQ(LOWORD(order[3].lParam), b);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), a) << "the active window comes to the top";
    EXPECT_EQ(fakeHost().raised.back(), hostIdOf(a));
    // A click on the inactive window activates it.
    seen.clear();
    // The point is inside B, which covers (300, 300) to (500, 500).
    mouse(K::MouseDown, 400, 400);
    pump();
    EXPECT_EQ(GetActiveWindow(), b);
    auto activate = only({WM_ACTIVATE});
    ASSERT_EQ(activate.size(), 2u);
    // The first of the two is A's deactivation; the second tells B that a click, not a call, made
    // it active.
    EXPECT_EQ(activate[1].wParam, WA_CLICKACTIVE);
    // Hiding the active window activates the next one.
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(Input, TheProgramHearsWhenTheDesktopActivatesAnotherProgram) {
    HWND a = topLevel("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Never shown, yet it must hear WM_ACTIVATEAPP as well, since that goes to top-level windows
    // whether visible or not.
    HWND b = topLevel("B", WS_POPUP, RECT{0, 0, 10, 10});
    host::Event e;
    e.kind = K::Deactivated;
    e.window = hostIdOf(a);
    event(e);
    seen.clear();
    pump();
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
    auto app = only({WM_ACTIVATEAPP});
    ASSERT_EQ(app.size(), 2u);
    EXPECT_EQ(app[0].wParam, FALSE);
    // With the line above, this shows that two different windows were told, in whichever order.
    EXPECT_NE(app[0].window, app[1].window);
    EXPECT_TRUE(app[1].window == a || app[1].window == b);
    e.kind = K::Activated;
    event(e);
    seen.clear();
    // Compared after the pump: an activation that comes from the desktop must not ask the host to
    // raise the window once more.
    size_t raised = fakeHost().raised.size();
    pump();
    EXPECT_EQ(fakeHost().raised.size(), raised) << "the desktop raised the window itself";
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    app = only({WM_ACTIVATEAPP});
    ASSERT_EQ(app.size(), 2u);
    EXPECT_EQ(app[0].wParam, TRUE);
}

TEST_F(Input, DisabledWindowsAndWindowsUnderAModalWindowGetNoInput) {
    HWND owner = topLevel("Owner", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300});
    HWND kid = child(owner, 1, RECT{0, 0, 100, 100});
    HWND dialog = topLevel("Dialog", WS_POPUP | WS_VISIBLE, RECT{400, 0, 500, 100}, owner);
    EnableWindow(owner, FALSE);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), dialog);
    seen.clear();
    // A click on the disabled owner should beep, so the count is taken before the click.
    int beeps = fakeHost().beeps;
    mouse(K::MouseDown, 50, 50);
    mouse(K::MouseUp, 50, 50);
    pump();
    EXPECT_EQ(count(kid, WM_LBUTTONDOWN) + count(owner, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(GetActiveWindow(), dialog) << "a click on the owner brings the modal window forward";
    EXPECT_GT(fakeHost().beeps, beeps);
    // The child itself is enabled, but its disabled parent is enough to refuse it the focus.
    EXPECT_EQ(SetFocus(kid), 0);
    // The desktop's close button of the disabled owner does not close it.
    host::Event close;
    // This request comes from the host and not through a mouse message, so it has to be stopped
    // separately.
    close.kind = K::CloseRequested;
    close.window = hostIdOf(owner);
    event(close);
    pump();
    EXPECT_TRUE(IsWindow(owner));
    // A disabled child passes the click to its parent.
    EnableWindow(owner, TRUE);
    EnableWindow(kid, FALSE);
    seen.clear();
    mouse(K::MouseDown, 50, 50);
    pump();
    EXPECT_EQ(count(kid, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(count(owner, WM_LBUTTONDOWN), 1);
    // The record was cleared after both EnableWindow calls, so this shows that the click itself
    // changed no window's enabled state.
    auto enables = only({WM_ENABLE});
    EXPECT_TRUE(enables.empty());
}

TEST_F(Input, EnableWindowTellsTheWindowAndTakesItsFocus) {
    HWND top = topLevel("Top", WS_POPUP | WS_VISIBLE);
    HWND kid = child(top, 1, RECT{0, 0, 10, 10});
    SetFocus(kid);
    seen.clear();
    // The result tells whether the window was disabled before the call: FALSE this time, and TRUE
    // when it is enabled again.
    EXPECT_FALSE(EnableWindow(kid, FALSE));
    // Disabling leaves no window with the focus, unlike hiding or destroying, which hand it to the
    // parent.
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_TRUE(EnableWindow(kid, TRUE));
    auto enables = only({WM_ENABLE});
    ASSERT_EQ(enables.size(), 2u);
    EXPECT_EQ(enables[0].wParam, FALSE);
    EXPECT_EQ(enables[1].wParam, TRUE);
}

TEST_F(Input, AltF4AndTheDesktopCloseButtonCloseTheWindow) {
    HWND top = topLevel("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Both keys carry the Alt flag, which makes F4 a system key and so a request to close.
    key(K::KeyDown, VK_MENU, host::AltDown);
    key(K::KeyDown, VK_F4, host::AltDown);
    pump();
    EXPECT_FALSE(IsWindow(top));
    HWND other = topLevel("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    host::Event close;
    close.kind = K::CloseRequested;
    close.window = hostIdOf(other);
    event(close);
    seen.clear();
    pump();
    EXPECT_FALSE(IsWindow(other));
    // Closing from the desktop takes the same path as the system menu: SC_CLOSE first, then
    // WM_CLOSE, whose default handling destroys the window.
    auto order = only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].wParam, SC_CLOSE);
}

} // namespace
} // namespace platform::testing
