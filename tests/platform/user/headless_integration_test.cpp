// The window manager on the headless host, driven by script lines: clicks reach the window under them,
// timers follow the virtual clock, and what is painted shows on the virtual screen.
#include "tests/platform/host/headless_host.h"

#include <vector>

#include "platform/api/gdi.h"

namespace platform::testing {
namespace {

// Kept in a function because the window procedure has no test object to write to. It lasts from
// test to test, so SetUp clears it.
std::vector<std::pair<HWND, UINT>>& log() {
    static std::vector<std::pair<HWND, UINT>> messages;
    return messages;
}

// Records just presses, timer ticks and characters, so that painting and focus messages do not get
// into the expected list.
LRESULT logging(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_TIMER || message == WM_CHAR)
        log().emplace_back(window, message);
    return DefWindowProc(window, message, wParam, lParam);
}

class OnHeadlessHost : public ::testing::Test {
protected:
    void SetUp() override {
        log().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = logging;
        wc.hbrBackground = brush;
        wc.lpszClassName = "Logging";
        RegisterClass(&wc);
    }
    void TearDown() override {
        // Asks for the first top-level window afresh each time, since the one just destroyed can
        // no longer lead to the next.
        for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top;
             top = GetWindow(GetDesktopWindow(), GW_CHILD))
            DestroyWindow(top);
        UnregisterClass("Logging", 0);
        // The class paints its background with this brush, so the brush goes after the windows and
        // the class.
        DeleteObject(brush);
    }
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
};

TEST_F(OnHeadlessHost, ScriptInputReachesWindowsAndTimersFollowTheVirtualClock) {
    HeadlessHost host;
    HWND top =
        CreateWindow("Logging", "Scripted", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0, 0, nullptr);
    HWND kid = CreateWindow("Logging", "", WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, top, 0, 0, nullptr);
    SetFocus(kid);
    SetTimer(top, 1, 100, nullptr);
    // The child covers (120, 120) to (170, 170) on the screen, so the click is its own. A 100 ms
    // timer fires three times in 350 ms, and the two letters go to the child, which has the focus.
    host.play("click 130 130\nwait 350\ntype hi\n");
    std::vector<std::pair<HWND, UINT>> expected{{kid, WM_LBUTTONDOWN}, {top, WM_TIMER}, {top, WM_TIMER},
                                                {top, WM_TIMER},       {kid, WM_CHAR},  {kid, WM_CHAR}};
    EXPECT_EQ(log(), expected);
    // Inside the parent but outside the child, so it shows the parent's own background.
    EXPECT_EQ(host.pixel(105, 105), host::pixelFromColor(RGB(0, 128, 0)));
    EXPECT_FALSE(host.failed());
}

} // namespace
} // namespace platform::testing
