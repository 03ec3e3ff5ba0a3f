// What the window-manager tests share: a host driver whose events, clock and presented pixels the test
// controls, a window class whose procedure records every message and lets a test answer some of them,
// and a pump that runs the message loop until the program is idle.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/host/host.h"
#include "platform/host/time_of_day.h"

namespace platform::testing {

// Stands in for the desktop behind host::Driver. Calls from the platform are stored in the public
// members below for a test to read, and the events queue is what a test fills to send input the
// other way. Nothing blocks, and the clock moves only when waitEvent finds the queue empty or a
// test sets it.
class FakeHost final : public host::Driver {
public:
    SIZE screenSize() override { return SIZE{800, 600}; }
    host::WindowId createWindow(const RECT& rect, const char*, host::WindowKind, host::WindowId) override {
        // The increment comes first, so ids start at 1 and lastId is the id of the newest host
        // window, which topLevel relies on.
        rects[++lastId] = rect;
        return lastId;
    }
    void destroyWindow(host::WindowId window) override { destroyed.push_back(window); }
    void setWindowRect(host::WindowId window, const RECT& rect) override { rects[window] = rect; }
    void setWindowTitle(host::WindowId window, const char* title) override { titles[window] = title; }
    void showWindow(host::WindowId window, bool visible) override { shown[window] = visible; }
    void raiseWindow(host::WindowId window) override { raised.push_back(window); }
    void minimizeWindow(host::WindowId window) override { minimized.push_back(window); }
    void present(host::WindowId window, const host::Surface& surface, const RECT&) override {
        // Only the latest surface of a window is kept; the changed rectangle is ignored and
        // presents counts the calls.
        presented[window] = surface;
        ++presents;
    }
    // Hands out one queued event, or returns false at once when there is none. An empty queue
    // moves the clock by at most 1000 ms a call: a timeout of 5000 at clock 1000 gives 2000, so a
    // long timer takes several waits. A timeout of UINT32_MAX leaves the clock alone.
    bool waitEvent(host::Event& event, uint32_t timeoutMs) override {
        ++waits;
        if (events.empty()) {
            // Waiting lets virtual time pass, up to the timer the program waits for.
            if (timeoutMs != UINT32_MAX) clock += std::min<uint32_t>(timeoutMs, 1000);
            return false;
        }
        event = std::move(events.front());
        events.pop_front();
        return true;
    }
    uint32_t now() override { return clock; }
    // Real wall-clock time, unrelated to the virtual clock that now returns.
    SYSTEMTIME localTime() override { return host::systemLocalTime(); }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::optional<std::string> clipboardText() override { return clipboard; }
    void captureMouse(bool on) override { captured = on; }
    void setCursor(host::CursorShape shape) override { cursor = shape; }
    void beep() override { ++beeps; }

    host::WindowId lastId = 0;
    std::map<host::WindowId, RECT> rects;
    std::map<host::WindowId, std::string> titles;
    std::map<host::WindowId, bool> shown;
    std::map<host::WindowId, host::Surface> presented;
    std::vector<host::WindowId> raised, minimized, destroyed;
    std::deque<host::Event> events;
    uint32_t clock = 1000;
    int waits = 0;
    int presents = 0;
    int beeps = 0;
    bool captured = false;
    host::CursorShape cursor = host::CursorShape::Arrow;
    // Holds no value until text is set, which keeps an untouched clipboard apart from one holding
    // an empty string.
    std::optional<std::string> clipboard;
};

// One message as a window procedure saw it.
struct Seen {
    HWND window;
    UINT message;
    WPARAM wParam;
    // Only the number is kept. Where it is a pointer, as in WM_WINDOWPOSCHANGING, read the
    // structure inside answer, while the sender's data still exists.
    LPARAM lParam;
};

class UserTest : public ::testing::Test {
protected:
    static constexpr const char* kClass = "RecordingWindow";
    // A test's own answer to a message; returning none passes the message to DefWindowProc.
    using Answer = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    // The raw pointer is taken before ownership moves to the host layer, and the driver is in
    // place before any window call is made.
    void SetUp() override {
        auto driver = std::make_unique<FakeHost>();
        host_ = driver.get();
        host::installDriver(std::move(driver));
        current() = this;
        registerClass(kClass, 0);
        registerClass("RecordingDoubleClicks", CS_DBLCLKS);
    }

    // Windows go before their classes, since a class with live windows cannot be unregistered, and
    // the driver goes last because the pump still uses it. Messages sent here still reach answer
    // after the test body has returned, so answer must not hold references to the body's locals.
    void TearDown() override {
        // The first window is looked up afresh each round, because destroying an owner also
        // destroys its popups and a saved next handle could be stale.
        for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top;
             top = GetWindow(GetDesktopWindow(), GW_CHILD))
            DestroyWindow(top);
        pump();
        UnregisterClass(kClass, 0);
        UnregisterClass("RecordingDoubleClicks", 0);
        current() = nullptr;
        host::removeDriver();
    }

    // The default background is a system colour index plus one, the form a class accepts in place
    // of a brush handle.
    void registerClass(const char* name, UINT style,
                       HBRUSH background = static_cast<HBRUSH>(COLOR_WINDOW + 1)) {
        WNDCLASS wc{};
        wc.style = style;
        wc.lpfnWndProc = procedure;
        wc.cbWndExtra = 8;
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }

    // Takes the edges in screen coordinates and passes on a size: the default rectangle becomes
    // 300 x 200 at 100,100.
    HWND topLevel(const char* title = "Top", DWORD style = WS_OVERLAPPEDWINDOW,
                  RECT r = RECT{100, 100, 400, 300}, HWND owner = 0) {
        HWND w = CreateWindow(kClass, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, owner,
                              0, 0, nullptr);
        // Right only while the host window made for w is the last one created during the call.
        // Windows made by calling CreateWindow directly get no entry, and hostIdOf throws for
        // them.
        hostIds[w] = host_->lastId;
        return w;
    }

    // The rectangle is in the parent's client coordinates; a style of 0 gives a hidden child.
    HWND child(HWND parent, WORD id, RECT r, DWORD style = WS_VISIBLE, const char* className = kClass) {
        return CreateWindow(className, "", WS_CHILD | style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, parent, id, 0, nullptr);
    }

    // Runs the loop until nothing is left to do, as the program does before it waits for input.
    void pump() {
        MSG msg;
        // The limit ends the loop even if a window keeps producing messages, such as a paint that
        // is never validated.
        for (int guard = 0; guard < 10000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++guard) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Only queues the event; no window sees it until the program fetches messages, usually through
    // pump.
    void event(host::Event e) { host_->events.push_back(std::move(e)); }
    void mouse(host::EventKind kind, int x, int y, int button = 1, uint8_t modifiers = 0, int clicks = 1) {
        host::Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = button;
        e.modifiers = modifiers;
        e.clicks = clicks;
        event(e);
    }
    void key(host::EventKind kind, UINT vk, uint8_t modifiers = 0) {
        host::Event e;
        e.kind = kind;
        e.virtualKey = vk;
        e.modifiers = modifiers;
        event(e);
    }

    std::vector<UINT> messagesOf(HWND window) const {
        std::vector<UINT> list;
        for (const Seen& s : seen)
            if (s.window == window) list.push_back(s.message);
        return list;
    }
    // The messages of the list, in order, as they came (others in between ignored).
    std::vector<Seen> only(std::initializer_list<UINT> wanted) const {
        std::vector<Seen> list;
        for (const Seen& s : seen)
            for (UINT m : wanted)
                if (s.message == m) list.push_back(s);
        return list;
    }
    int count(HWND window, UINT message) const {
        int n = 0;
        for (const Seen& s : seen)
            n += s.window == window && s.message == message;
        return n;
    }

    // The colour at a point of a top-level window's surface as last presented.
    COLORREF pixel(HWND top, int x, int y) {
        pump();
        // Throws if the window was never presented.
        const host::Surface& s = host_->presented.at(hostIdOf(top));
        return host::colorFromPixel(s.row(y)[x]);
    }
    host::WindowId hostIdOf(HWND top) { return hostIds.at(top); }

    FakeHost& fakeHost() { return *host_; }

    std::vector<Seen> seen;
    Answer answer;
    std::map<HWND, host::WindowId> hostIds;

private:
    // A window procedure is a plain function with no object, so it finds the running test through
    // this pointer; null means nothing is recorded.
    static UserTest*& current() {
        static UserTest* test = nullptr;
        return test;
    }
    // Records first and asks answer second, so answered messages are in seen too. Messages that
    // DefWindowProc sends re-enter here and are listed after the one that caused them.
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        UserTest* test = current();
        if (test) {
            test->seen.push_back(Seen{window, message, wParam, lParam});
            if (test->answer)
                if (auto result = test->answer(window, message, wParam, lParam)) return *result;
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

    FakeHost* host_ = nullptr;
};

} // namespace platform::testing
