// The kind of host window the layer asks for: frames are ordinary windows, pop-ups with a dialog's frame
// dialogs, and the menus and drop-down lists the layer opens are pop-ups. Each case looks at the screen while
// the menu or list is open, when the script's input is used up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/api/user.h"
#include "platform/automation/script_driver.h"
#include "platform/host/headless/headless.h"

namespace {

using namespace platform::automation;
using namespace platform::host;

class WindowKinds : public ::testing::Test {
protected:
    void SetUp() override {
        auto driver = std::make_unique<HeadlessDriver>();
        script_ = &ScriptDriver::attach(*driver, Script{}, [this] {
            for (const VirtualScreen::Window& w : driver_->screen().windows())
                if (driver_->screen().shown(w)) shownKinds_.push_back(w.kind);
            PostQuitMessage(0);
        });
        driver_ = driver.get();
        installDriver(std::move(driver));
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "KindTest";
        RegisterClass(&wc);
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...");
        HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        frame_ = CreateWindow("KindTest", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, 0, bar,
                              0, nullptr);
        ASSERT_NE(frame_, 0);
        SetActiveWindow(frame_);
    }
    void TearDown() override {
        DestroyWindow(frame_);
        UnregisterClass("KindTest", 0);
        removeDriver();
    }

    // Plays the script and answers the kinds of the windows shown at its end, top first.
    std::vector<WindowKind> shownAfter(const std::string& script) {
        std::string error;
        auto parsed = parseScript(script, "kinds", error);
        EXPECT_TRUE(parsed) << error;
        if (parsed) script_->runner().append(*parsed);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return shownKinds_;
    }

    HeadlessDriver* driver_ = nullptr;
    ScriptDriver* script_ = nullptr;
    HWND frame_ = 0;
    std::vector<WindowKind> shownKinds_;
};

TEST_F(WindowKinds, AnOpenMenuIsAPopUpOverItsFrame) {
    EXPECT_EQ(shownAfter("key Alt+F\n"), (std::vector{WindowKind::Popup, WindowKind::Ordinary}));
}

TEST_F(WindowKinds, ADropDownListIsAPopUpOverItsDialog) {
    HWND dialog = CreateWindow("KindTest", "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 50, 50,
                               200, 150, frame_, 0, 0, nullptr);
    HWND combo = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 150, 100,
                              dialog, 1, 0, nullptr);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Text files"));
    SetActiveWindow(dialog);
    SetFocus(combo);
    EXPECT_EQ(shownAfter("key Alt+Down\n"),
              (std::vector{WindowKind::Popup, WindowKind::Dialog, WindowKind::Ordinary}));
    DestroyWindow(dialog);
}

TEST_F(WindowKinds, PopUpsWithADialogsFrameAreDialogsWithOrWithoutACaption) {
    HWND captioned = CreateWindow("KindTest", "Captioned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100,
                                  80, frame_, 0, 0, nullptr);
    HWND framed = CreateWindowEx(WS_EX_DLGMODALFRAME, "KindTest", "", WS_POPUP | WS_VISIBLE, 60, 60, 100, 80,
                                 frame_, 0, 0, nullptr);
    EXPECT_EQ(shownAfter(""), (std::vector{WindowKind::Dialog, WindowKind::Dialog, WindowKind::Ordinary}));
    DestroyWindow(framed);
    DestroyWindow(captioned);
}

} // namespace
