// What the MDI tests share: a frame with a menu bar (File, Window, Help) and an MDI client on the headless
// host, whose procedures record every message and fall back to DefFrameProc and DefMDIChildProc, and
// helpers to create children, read the window menu and pump the loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/user/mdi_client_class.h"
#include "tests/platform/host/headless_host.h"

namespace platform::testing {

struct MdiSeen {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MdiTest : public ::testing::Test {
protected:
    static constexpr UINT kFirstChildId = 1000;
    static constexpr UINT kCascadeCommand = 751;

    void SetUp() override {
        current() = this;
        user::registerMdiClientClass();
        registerClass("MdiTestFrame", frameProc, COLOR_APPWORKSPACE);
        registerClass("MdiTestChild", childProc, COLOR_BTNFACE);
        windowMenu = CreatePopupMenu();
        AppendMenu(windowMenu, MF_STRING, kCascadeCommand, "&Cascade");
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "E&xit");
        HMENU help = CreatePopupMenu();
        AppendMenu(help, MF_STRING, 200, "&About");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, windowMenu, "&Window");
        AppendMenu(bar, MF_POPUP, help, "&Help");
        frame =
            CreateWindow("MdiTestFrame", "Frame", WS_OVERLAPPEDWINDOW, 40, 30, 640, 480, 0, bar, 0, nullptr);
        CLIENTCREATESTRUCT create{windowMenu, kFirstChildId};
        client = CreateWindow("MDICLIENT", nullptr,
                              WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES, 0,
                              0, 0, 0, frame, 0x0CAC, 0, &create);
        ShowWindow(frame, SW_SHOWNORMAL);
        ShowWindow(client, SW_SHOW);
        RECT r;
        GetClientRect(frame, &r);
        SendMessage(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
        pump();
    }

    void TearDown() override {
        if (IsWindow(frame)) DestroyWindow(frame);
        pump();
        UnregisterClass("MdiTestFrame", 0);
        UnregisterClass("MdiTestChild", 0);
        current() = nullptr;
    }

    HWND newChild(const char* title, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int x = CW_USEDEFAULT,
                  int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT) {
        MDICREATESTRUCT create{"MdiTestChild", title, 0, x, y, cx, cy, static_cast<LONG>(style), 0};
        HWND child =
            static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
        pump();
        return child;
    }

    HWND active() { return static_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, 0)); }

    // Runs the loop until the program waits for input.
    void pump() { host.play(""); }

    // Runs script lines through a loop that hands every message to TranslateMDISysAccel first, as an MDI
    // program's loop does.
    void play(const std::string& script) {
        host.feed(script + "\nwait 1\n");
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            if (TranslateMDISysAccel(client, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // The window menu's items as "text" or "text (checked)", separators as "-".
    std::vector<std::string> windowMenuItems() {
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(windowMenu); ++i) {
            UINT state = GetMenuState(windowMenu, static_cast<UINT>(i), MF_BYPOSITION);
            if (state & MF_SEPARATOR) {
                items.push_back("-");
                continue;
            }
            char text[100];
            GetMenuString(windowMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(std::string(text) + ((state & MF_CHECKED) ? " (checked)" : ""));
        }
        return items;
    }

    std::string text(HWND window) {
        char buffer[256];
        GetWindowText(window, buffer, sizeof buffer);
        return buffer;
    }

    // A child's rectangle in the client's coordinates.
    RECT rectInClient(HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(0, client, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Writes the screen as NAME into the folder that TESSARAL_SHOTS names, to be looked at by eye.
    void writeShot(const std::string& name) {
        const char* folder = std::getenv("TESSARAL_SHOTS");
        if (!folder) return;
        std::string error;
        EXPECT_TRUE(host.driver().writeScreenshot((std::filesystem::path(folder) / name).string(), error))
            << error;
    }

    std::vector<MdiSeen> seenOf(UINT message) const {
        std::vector<MdiSeen> list;
        for (const MdiSeen& s : seen)
            if (s.message == message) list.push_back(s);
        return list;
    }

    HeadlessHost host;
    HMENU bar = 0;
    HMENU windowMenu = 0;
    HWND frame = 0;
    HWND client = 0;
    std::vector<MdiSeen> seen;

private:
    static MdiTest*& current() {
        static MdiTest* test = nullptr;
        return test;
    }
    static void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (current()) current()->seen.push_back(MdiSeen{window, message, wParam, lParam});
    }
    static LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        record(window, message, wParam, lParam);
        return DefFrameProc(window, current() ? current()->client : 0, message, wParam, lParam);
    }
    static LRESULT childProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        record(window, message, wParam, lParam);
        return DefMDIChildProc(window, message, wParam, lParam);
    }
    static void registerClass(const char* name, WNDPROC procedure, int color) {
        WNDCLASS wc{};
        wc.lpfnWndProc = procedure;
        wc.hbrBackground = static_cast<HBRUSH>(color + 1);
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }
};

} // namespace platform::testing
