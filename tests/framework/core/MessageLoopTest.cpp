#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/ResourceName.h"
#include "tests/platform/host/headless_host.h"

namespace {

class Frame : public MenuWindow {
public:
    explicit Frame(const char* title)
        : MenuWindow(new LayoutBox(20, 20, 300, 200), WS_OVERLAPPEDWINDOW, title, 0) {}
    int16_t onCommand(const Event& event) override {
        commands.push_back(event.wParam);
        if (event.wParam == nestingCommand) {
            // As the session's end does while a modal dialog runs its loop.
            PostQuitMessage(7);
            nestedResult = application->run();
        }
        return 1;
    }
    static constexpr WPARAM nestingCommand = 900;
    std::vector<WPARAM> commands;
    int nestedResult = -1;
};

class FrameworkMessageLoop : public ::testing::Test {
protected:
    void SetUp() override {
        application = new Application(0, 0, "", SW_SHOWNORMAL);
        frame = new Frame("Frame");
        frame->create();
    }
    void TearDown() override {
        delete frame;
        delete application;
        application = nullptr;
        activeDialogWindow = 0;
    }
    // Posts a key press for the window (the frame unless given) and runs the loop until it has been handled.
    void press(UINT virtualKey, HWND window = 0) {
        PostMessage(window ? window : frame->handle, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
        application->quit();
        application->run();
    }

    platform::testing::HeadlessHost host;
    Frame* frame = nullptr;
};

TEST_F(FrameworkMessageLoop, AcceleratorsBecomeCommandsOfTheMainWindow) {
    ASSERT_EQ(application->mainWindow, frame);
    ASSERT_EQ(application->loadAccelerators(ResourceName(static_cast<uint16_t>(501))), 1);
    press(VK_F1);
    EXPECT_EQ(frame->commands, (std::vector<WPARAM>{818}));
}

TEST_F(FrameworkMessageLoop, TheSecondTableReplacesTheFirst) {
    ASSERT_EQ(application->loadAccelerators(ResourceName(static_cast<uint16_t>(501))), 1);
    HACCEL first = application->accelerators;
    press(VK_F7);
    EXPECT_TRUE(frame->commands.empty()) << "F7 is not in table 501";
    ASSERT_EQ(application->loadAccelerators(ResourceName(static_cast<uint16_t>(2000))), 1);
    EXPECT_NE(application->accelerators, first);
    press(VK_F7);
    EXPECT_EQ(frame->commands, (std::vector<WPARAM>{2001}));
    EXPECT_EQ(application->loadAccelerators(ResourceName(static_cast<uint16_t>(501), "no-such-module.dll")),
              0);
    EXPECT_NE(application->accelerators, 0) << "a module that does not load leaves the table";
}

TEST_F(FrameworkMessageLoop, AnActiveDialogStopsTheMainWindowsAccelerators) {
    application->loadAccelerators(ResourceName(static_cast<uint16_t>(501)));
    Frame dialog("Dialog");
    dialog.create();
    activeDialogWindow = dialog.handle;
    press(VK_F1);
    EXPECT_TRUE(frame->commands.empty());

    // A dialog window that no longer exists is skipped, yet still keeps the accelerators off.
    HWND gone = CreateWindow("WindowCL", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    DestroyWindow(gone);
    activeDialogWindow = gone;
    press(VK_F1);
    EXPECT_TRUE(frame->commands.empty());

    activeDialogWindow = 0;
    press(VK_F1);
    EXPECT_EQ(frame->commands, (std::vector<WPARAM>{818}));
}

// Keys typed in another top-level window (the help viewer is one) are not the main window's commands, nor
// are keys for it while a modal dialog keeps it disabled; keys for its children are.
TEST_F(FrameworkMessageLoop, OnlyKeysForTheEnabledMainWindowAndItsChildrenAreItsCommands) {
    application->loadAccelerators(ResourceName(static_cast<uint16_t>(501)));
    HWND other = CreateWindow("WindowCL", "Help", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
    HWND child = CreateWindow("WindowCL", "", WS_CHILD, 0, 0, 10, 10, frame->handle, 0, 0, nullptr);
    press(VK_F1, other);
    EXPECT_TRUE(frame->commands.empty());
    press(VK_F1, child);
    EXPECT_EQ(frame->commands, (std::vector<WPARAM>{818}));
    EnableWindow(frame->handle, FALSE);
    press(VK_F1, child);
    press(VK_F1);
    EXPECT_EQ(frame->commands.size(), 1u);
    DestroyWindow(other);
}

// The program's quit, taken by a nested loop, ends the loop around it as well, with the same exit code.
TEST_F(FrameworkMessageLoop, AQuitTakenByANestedLoopEndsTheOuterLoopToo) {
    PostMessage(frame->handle, WM_COMMAND, Frame::nestingCommand, 0);
    EXPECT_EQ(application->run(), 7);
    EXPECT_EQ(frame->nestedResult, 7);
    EXPECT_EQ(application->runDepth, 0);
}

} // namespace
