// What the tests of the standard controls share: the headless host with the standard classes registered, a
// top-level parent window that records the notifications (WM_COMMAND) and scroll messages its controls send
// and may answer WM_CTLCOLOR, and helpers that create controls, run script lines and read the screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/controls/standard_classes.h"
#include "tests/platform/host/headless_host.h"

namespace platform::testing {

// A WM_COMMAND or WM_xSCROLL that reached the parent.
struct Notice {
    UINT message;
    int id;
    HWND control;
    UINT code; // the notification code, or the scroll code
    int position;
};

class ControlsTest : public ::testing::Test {
protected:
    static constexpr const char* kParentClass = "ControlsTestParent";
    static constexpr RECT kParentRect{100, 100, 500, 400};

    void SetUp() override {
        current() = this;
        controls::registerStandardClasses();
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kParentClass;
        RegisterClass(&wc);
        parent = CreateWindow(kParentClass, "Controls", WS_POPUP | WS_BORDER | WS_VISIBLE, kParentRect.left,
                              kParentRect.top, kParentRect.right - kParentRect.left,
                              kParentRect.bottom - kParentRect.top, 0, 0, 0, nullptr);
        ASSERT_NE(parent, 0);
    }

    void TearDown() override {
        if (IsWindow(parent)) DestroyWindow(parent);
        // What the test copied stays with the clipboard until it is emptied.
        if (OpenClipboard(0)) {
            EmptyClipboard();
            CloseClipboard();
        }
        UnregisterClass(kParentClass, 0);
        current() = nullptr;
    }

    // Each control goes below the ones made before it, so that the order of the parent's children (the
    // z-order, which tab order and groups follow) is the order of creation, as in a dialog.
    HWND control(const char* className, const char* text, DWORD style, RECT r, int id) {
        HWND w = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent, static_cast<HMENU>(id), 0, nullptr);
        SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return w;
    }

    // Runs the script lines, then the loop until they are used up and the screen shows the result.
    void play(const std::string& script) { host.play(script + "\nwait 1\n"); }
    // Lets the program paint and the screen show it.
    void settle() { play(""); }

    std::vector<Notice> noticesOf(int id) const {
        std::vector<Notice> list;
        for (const Notice& n : notices)
            if (n.id == id) list.push_back(n);
        return list;
    }
    std::vector<UINT> codesOf(int id) const {
        std::vector<UINT> list;
        for (const Notice& n : noticesOf(id))
            list.push_back(n.code);
        return list;
    }
    int countOf(int id, UINT code) const {
        int n = 0;
        for (const Notice& notice : notices)
            n += notice.id == id && notice.code == code && notice.message == WM_COMMAND;
        return n;
    }

    std::string textOf(HWND window) {
        char buffer[512];
        GetWindowText(window, buffer, sizeof buffer);
        return buffer;
    }

    // A screen point of a control: its client point (x, y).
    std::string at(HWND window, int x, int y) {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(window, &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    COLORREF screenColor(int x, int y) const { return host::colorFromPixel(host.pixel(x, y)); }
    COLORREF colorAt(HWND window, int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(window, &p);
        return screenColor(p.x, p.y);
    }

    // The texts drawn on the screen and still visible, with their screen rectangles.
    std::vector<host::TextRun> textRuns() const {
        std::vector<host::TextRun> runs;
        for (const auto& w : const_cast<HeadlessHost&>(host).driver().screen().windows()) {
            if (!w.visible) continue;
            for (host::TextRun run : w.textRuns) {
                OffsetRect(&run.rect, w.rect.left, w.rect.top);
                runs.push_back(run);
            }
        }
        return runs;
    }
    std::optional<host::TextRun> findRun(const std::string& text) const {
        for (const host::TextRun& run : textRuns())
            if (run.text == text) return run;
        return std::nullopt;
    }

    HeadlessHost host;
    HWND parent = 0;
    std::vector<Notice> notices;
    // The parent's answer to WM_CTLCOLOR; none leaves it to DefWindowProc.
    std::function<HBRUSH(HDC dc, HWND control, UINT type)> ctlColor;

private:
    static ControlsTest*& current() {
        static ControlsTest* test = nullptr;
        return test;
    }
    static LRESULT parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        ControlsTest* test = current();
        if (test && message == WM_COMMAND)
            test->notices.push_back(
                Notice{message, wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam), 0});
        if (test && (message == WM_VSCROLL || message == WM_HSCROLL))
            test->notices.push_back(Notice{message, GetDlgCtrlID(static_cast<HWND>(HIWORD(lParam))),
                                           static_cast<HWND>(HIWORD(lParam)), wParam,
                                           static_cast<int16_t>(LOWORD(lParam))});
        if (test && message == WM_CTLCOLOR && test->ctlColor)
            if (HBRUSH brush = test->ctlColor(wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)))
                return brush;
        return DefWindowProc(window, message, wParam, lParam);
    }
};

} // namespace platform::testing
