// The queue and loop: priorities, filters, removal, nested loops, the quit message, timers under the
// host's clock, and the host being asked for events only when the program is idle.
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using MessageLoop = UserTest;

// The four are queued in a different order from the one expected: the timer is set first and the
// posted message comes third, so the result shows the loop's ranking and not the order of arrival.
TEST_F(MessageLoop, PostedMessagesComeBeforeInputPaintingAndTimers) {
    HWND w = topLevel("W", WS_POPUP | WS_VISIBLE);
    pump();
    SetTimer(w, 1, 10, nullptr);
    // The 20 passed exceed the timer's period of 10, so the timer is already due when the loop
    // starts.
    fakeHost().clock += 20;
    InvalidateRect(w, nullptr, TRUE);
    PostMessage(w, WM_USER, 0, 0);
    key(host::EventKind::KeyDown, 'A');
    seen.clear();
    MSG msg;
    std::vector<UINT> order;
    for (int i = 0; i < 4 && GetMessage(&msg, 0, 0, 0); ++i) {
        order.push_back(msg.message);
        // Without the dispatch the window would stay invalid and WM_PAINT would come again in
        // place of the timer.
        DispatchMessage(&msg);
    }
    // The key arrives from the host only when nothing else is left to do.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER, WM_KEYDOWN}));
    KillTimer(w, 1);
}

TEST_F(MessageLoop, PeekFiltersAndLeavesOrRemoves) {
    HWND a = topLevel("A", WS_POPUP);
    HWND b = topLevel("B", WS_POPUP);
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(a, WM_USER + 3, 0, 0);
    MSG msg;
    // The window filter passes over a's older message, and PM_NOREMOVE leaves b's message in the
    // queue, where the last unfiltered peek below finds it again.
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    // Equal bounds select a single message number, so the third message is taken out from behind
    // the other two.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    int waits = fakeHost().waits;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(fakeHost().waits, waits + 1) << "an idle program polls the host once";
    // A filter for another window leaves the program busy: the host is not asked.
    PostMessage(a, WM_USER, 0, 0);
    // The count is read afresh because the idle peek above has already raised it.
    waits = fakeHost().waits;
    EXPECT_FALSE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(fakeHost().waits, waits);
    EXPECT_EQ(PeekMessage(&msg, 0x7777, 0, 0, PM_REMOVE), FALSE);
    // GetMessage reports a bad window handle with -1, which is not zero, so a loop that tests for
    // nonzero alone would take it for a message.
    EXPECT_EQ(GetMessage(&msg, 0x7777, 0, 0), -1);
    // The WM_USER posted to a was never fetched by the filtered calls; this drains it.
    pump();
}

TEST_F(MessageLoop, QuitEndsTheLoopWithItsCodeAfterPostedMessages) {
    HWND w = topLevel("W", WS_POPUP);
    // The quit is requested before the message is posted and still comes second, so it does not
    // take a place in the queue by order of arrival.
    PostQuitMessage(3);
    PostMessage(w, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(MessageLoop, NestedLoopsRunInsideHandlersAndEndAtTheirOwnQuit) {
    HWND w = topLevel("W", WS_POPUP);
    std::vector<std::string> trace;
    // The handler for WM_USER runs a complete loop of its own while the outer pump is still inside
    // its dispatch. The trace records how the calls nest.
    answer = [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER) {
            trace.push_back("modal start");
            PostMessage(h, WM_USER + 1, 0, 0);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
            // GetMessage has filled msg with the WM_QUIT that ended this loop, so wParam holds the
            // 7 given to PostQuitMessage.
            trace.push_back("modal end " + std::to_string(msg.wParam));
            return 0;
        }
        if (m == WM_USER + 1) {
            trace.push_back("inner message");
            // A sent message calls the window procedure directly, so "sent inside" is in the trace
            // before this call returns and before the quit is requested.
            SendMessage(h, WM_USER + 2, wp + 1, 0);
            PostQuitMessage(7);
            return 0;
        }
        if (m == WM_USER + 2) trace.push_back("sent inside");
        return std::nullopt;
    };
    PostMessage(w, WM_USER, 0, 0);
    PostMessage(w, WM_USER + 3, 0, 0);
    pump();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"modal start", "inner message", "sent inside", "modal end 7"}));
    EXPECT_EQ(count(w, WM_USER + 3), 1) << "the outer loop goes on after the modal loop";
}

TEST_F(MessageLoop, TimersFireByTheHostClockOnceWhenIdle) {
    HWND w = topLevel("W", WS_POPUP);
    EXPECT_EQ(SetTimer(w, 5, 100, nullptr), 5u);
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 0);
    // The period is 100: at 99 nothing may fire, and the single step after it reaches the boundary
    // exactly.
    fakeHost().clock += 99;
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 0);
    fakeHost().clock += 1;
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 1);
    // However late the program looks, one WM_TIMER is pending per timer.
    fakeHost().clock += 1000;
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 2);
    auto timers = only({WM_TIMER});
    EXPECT_EQ(timers.back().wParam, 5);
    // Setting the same id again restarts it; killing it stops it.
    SetTimer(w, 5, 300, nullptr);
    // 200 is past the old period of 100 but short of the new 300, so a tick here would mean that
    // the old timer was still running.
    fakeHost().clock += 200;
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 2);
    EXPECT_TRUE(KillTimer(w, 5));
    EXPECT_FALSE(KillTimer(w, 5));
    fakeHost().clock += 1000;
    pump();
    EXPECT_EQ(count(w, WM_TIMER), 2);
    // A timer dies with its window.
    SetTimer(w, 6, 10, nullptr);
    DestroyWindow(w);
    fakeHost().clock += 100;
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(MessageLoop, WaitingLastsUntilTheNextTimer) {
    HWND w = topLevel("W", WS_POPUP);
    SetTimer(w, 1, 250, nullptr);
    uint32_t start = fakeHost().clock;
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    // The test never moves the clock itself, so the whole difference comes from the wait inside
    // GetMessage.
    EXPECT_EQ(fakeHost().clock - start, 250u) << "the host was asked to wait exactly until the timer";
    EXPECT_EQ(GetCurrentTime(), fakeHost().clock);
}

TEST_F(MessageLoop, TimerCallbacksAreCalledOnlyForLiveTimers) {
    // A TIMERPROC is a plain function pointer, so the lambda cannot capture and counts in a
    // static. The reset below keeps a repeated run in the same process from starting with an old
    // count.
    static int calls = 0;
    calls = 0;
    TIMERPROC callback = [](HWND, UINT, UINT, DWORD) { ++calls; };
    // With no window the system picks the id, and the returned value is the one that KillTimer
    // needs.
    UINT id = SetTimer(0, 0, 50, callback);
    EXPECT_NE(id, 0u);
    fakeHost().clock += 50;
    pump();
    EXPECT_EQ(calls, 1);
    KillTimer(0, id);
    // A forged WM_TIMER does not make the layer call an address it was handed.
    HWND w = topLevel("W", WS_POPUP);
    // Id 99 was never set with SetTimer, so the address in lParam belongs to no live timer and the
    // count stays at 1.
    MSG forged{w, WM_TIMER, 99, reinterpret_cast<LPARAM>(callback), 0, POINT{0, 0}};
    DispatchMessage(&forged);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageLoop, TheSessionsEndClosesEveryWindowAndEndsTheLoop) {
    HWND a = topLevel("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The last argument makes a the owner of b, and an owned window is destroyed together with its
    // owner.
    HWND b = topLevel("B", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, a);
    host::Event quit;
    quit.kind = host::EventKind::Quit;
    event(quit);
    MSG msg;
    // No handler here posts a quit message, so the loop can end only through the host's Quit
    // event.
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(count(a, WM_QUERYENDSESSION), 1);
    EXPECT_EQ(count(a, WM_ENDSESSION), 1);
}

TEST_F(MessageLoop, SurfacesArePresentedBeforeTheProgramWaits) {
    HWND w = topLevel("W", WS_POPUP | WS_VISIBLE);
    pump();
    // The baseline is taken after the first pump, so the window's initial painting is not counted.
    int presents = fakeHost().presents;
    HDC dc = GetDC(w);
    SetPixel(dc, 1, 1, RGB(1, 2, 3));
    ReleaseDC(w, dc);
    EXPECT_EQ(fakeHost().presents, presents);
    pump();
    EXPECT_EQ(fakeHost().presents, presents + 1);
    pump();
    EXPECT_EQ(fakeHost().presents, presents + 1) << "nothing new drawn, nothing presented";
}

} // namespace
} // namespace platform::testing
