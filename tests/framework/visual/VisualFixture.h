// What the visual tests share: one application for the whole run (window classes are registered once per
// run), and per test a headless screen with a visible top-level window of 400 x 300 at the screen's corner
// that becomes the main window, whose timer registry is dropped at the test's end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"

namespace visual_testing {

class VisualTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!application) application = new Application(0, 0, "", SW_SHOWNORMAL);
    }
    // The main window of the test; a fixture may make another kind.
    virtual MenuWindow* makeFrame() {
        auto* window = new MenuWindow(new LayoutBox(0, 0, 400, 300), WS_OVERLAPPEDWINDOW, "Main", 0);
        window->create();
        return window;
    }
    void SetUp() override {
        frame = makeFrame();
        frame->show(SW_SHOW);
        application->mainWindow = frame;
    }
    void TearDown() override {
        application->releaseTimers();
        delete frame;
        application->mainWindow = nullptr;
        // The next test's windows may reuse the handle of this one's MDI client.
        mdiClientWindow = 0;
    }

    // Runs the message loop for ms of virtual time. Whatever looked into the queue while no script line
    // was waiting left a quit request behind, which ends a loop at once; the loop then runs again.
    void advance(uint32_t ms) {
        DWORD target = GetCurrentTime() + ms;
        while (GetCurrentTime() < target)
            host.play("wait " + std::to_string(target - GetCurrentTime()));
    }
    // Runs the message loop until what is due (painting, presenting) is done.
    void settle() { advance(10); }

    // The screen pixel at a point of a window's client area.
    COLORREF clientPixel(HWND window, int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(window, &p);
        return platform::host::colorFromPixel(host.pixel(p.x, p.y));
    }

    platform::testing::HeadlessHost host;
    MenuWindow* frame = nullptr;
};

} // namespace visual_testing
