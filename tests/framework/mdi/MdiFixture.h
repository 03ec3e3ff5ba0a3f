// What the MDI layer's tests share: a frame with the viewer's menu bar and window pop-up, children that
// record what reaches them, and a fixture that runs each test on the headless host with its own
// application.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ResourceName.h"
#include "framework/mdi/MDIchild.h"
#include "framework/mdi/MDIframe.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"

namespace mdi_testing {

struct Activation {
    WPARAM flag;
    const void* child;
    bool operator==(const Activation&) const = default;
};

// An MDI frame of 640 x 480 with the menu bar of resource 800 and the window pop-up of resource 500 inserted
// before Help, its commands 751-753 bound to the arrangements. It records the ChildActivated messages and
// commands that reach its default processing.
class TestFrame : public MDIframe {
public:
    explicit TestFrame(std::vector<std::string>& log)
        : MDIframe(nullptr, new LayoutBox(0, 0, 640, 480), WS_OVERLAPPEDWINDOW, "Frame", 0,
                   new Menu(ResourceName(static_cast<uint16_t>(500))), 1000),
          log(log) {
        menu = new Menu(ResourceName(static_cast<uint16_t>(800)), this);
        menu->insertPopup(4, "&Window", *windowMenu);
        menu->bindCommandRange(this, &TestFrame::arrange, 751, 753);
    }
    LRESULT defaultProc(const Event* event) override {
        if (event && event->message == ChildActivated)
            activations.push_back({event->wParam, reinterpret_cast<const void*>(event->lParam)});
        if (event && event->message == WM_COMMAND) log.push_back("default " + std::to_string(event->wParam));
        return MDIframe::defaultProc(event);
    }
    int16_t onCommand(const Event& event) override {
        log.push_back("frame onCommand " + std::to_string(event.wParam));
        return event.wParam == ownCommand;
    }
    int16_t onClose(const Event&) override {
        ++closeAsked;
        return 0;
    }
    int16_t arrange(const Event& event) {
        if (event.wParam == 751) cascade();
        if (event.wParam == 752) tile();
        if (event.wParam == 753) arrangeIcons();
        return 1;
    }

    std::vector<Activation> activations;
    std::vector<std::string>& log;
    WPARAM ownCommand = 0;
    int closeAsked = 0;
};

// An MDI child without a size of its own that records its commands, closes and deletion.
class TestChild : public MDIchild {
public:
    TestChild(MDIframe* frame, const char* title, std::vector<std::string>* log,
              DWORD style = WS_OVERLAPPEDWINDOW)
        : MDIchild(frame, new LayoutBox, style, title, 0), name(title), log(log) {}
    ~TestChild() override {
        if (log) log->push_back("~" + name + (IsWindow(handle) ? " with window" : ""));
    }
    int16_t onCommand(const Event& event) override {
        if (log) log->push_back(name + " onCommand " + std::to_string(event.wParam));
        return event.wParam == ownCommand;
    }
    int16_t onClose(const Event&) override { return refuseClose; }
    int16_t record(const Event& event) {
        if (log) log->push_back(name + " message " + std::to_string(event.message));
        return 0;
    }

    std::string name;
    std::vector<std::string>* log;
    WPARAM ownCommand = 0;
    int16_t refuseClose = 0;
};

class MdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        application = new Application(0, 0, "", SW_SHOWNORMAL);
        frame = new TestFrame(log);
        frame->show(SW_SHOWNORMAL);
        frame->layout->arrange(nullptr); // what the frame's owner does once it has built the frame
        pump(); // also takes a quit request that an earlier test's end left in the queue
    }
    void TearDown() override {
        delete frame;
        delete application;
        application = nullptr;
    }
    // Handles every message posted so far, and those that handling them posts.
    static void pump() {
        application->quit();
        application->run();
    }
    TestChild* shownChild(const char* title, int command = SW_SHOW) {
        auto* child = new TestChild(frame, title, &log);
        child->show(command);
        return child;
    }
    // The texts of the frame's menu bar, left to right.
    std::vector<std::string> barTexts() const {
        std::vector<std::string> texts;
        HMENU bar = GetMenu(frame->handle);
        for (int i = 0, n = GetMenuItemCount(bar); i < n; ++i) {
            char text[100] = {};
            GetMenuString(bar, i, text, sizeof text, MF_BYPOSITION);
            texts.emplace_back(text);
        }
        return texts;
    }

    platform::testing::HeadlessHost host;
    std::vector<std::string> log; // what the frame and the children saw, in order
    TestFrame* frame = nullptr;
};

} // namespace mdi_testing
