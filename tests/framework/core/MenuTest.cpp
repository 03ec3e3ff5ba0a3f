/*
 * Drives menus through real window messages on a headless host. A test binds handlers on a Menu
 * that is set as the frame's menu, sends WM_COMMAND or WM_MENUSELECT to the frame, and looks at
 * which of the frame's two logs received it. Bindings are asked first and the window's own
 * onCommand sees only what they leave. The remaining tests compare menu operations with what the
 * platform's menu functions report, and check that a deleted menu bar comes off its window.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/Menu.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/ResourceName.h"
#include "tests/platform/host/headless_host.h"

namespace {

// ownCommands logs what reaches onCommand, bound logs what the bound handlers were given, so the
// two vectors show which route a message took.
class Frame : public MenuWindow {
public:
    Frame() : MenuWindow(new LayoutBox(20, 20, 400, 300), WS_OVERLAPPEDWINDOW, "Frame", 0) {}
    int16_t onCommand(const Event& event) override {
        ownCommands.push_back(event.wParam);
        return 1;
    }
    int16_t onOpen(const Event&) { return record(802); }
    int16_t onWindowCommand(const Event& event) { return record(event.wParam); }
    // The added 0x1000 keeps menu selections apart from command ids in the same log.
    int16_t onMenuSelect(const Event& event) { return record(0x1000 + event.wParam); }
    int16_t record(WPARAM id) {
        bound.push_back(id);
        return answer;
    }

    std::vector<WPARAM> ownCommands;
    std::vector<WPARAM> bound;
    // What the bound handlers return: nonzero ends the dispatch, 0 lets the command go on to
    // onCommand.
    int16_t answer = 1;
};

class FrameworkMenus : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object is set up before the frame's window is created.
        application = new Application(0, 0, "", SW_SHOWNORMAL);
        frame.create();
    }
    void TearDown() override {
        // Tests delete the menu they hang on the frame, and the frame is destroyed only after
        // this, so the pointer must not be left dangling.
        frame.menu = nullptr;
        delete application;
        application = nullptr;
    }

    platform::testing::HeadlessHost host;
    Frame frame;
};

TEST_F(FrameworkMenus, BindingsSeeCommandsBeforeTheWindowAndFallThroughOnZero) {
    auto* menu = new Menu;
    menu->owner = &frame;
    frame.menu = menu;
    menu->bindCommand(&frame, &Frame::onOpen, 802);
    menu->bindCommandRange(&frame, &Frame::onWindowCommand, 751, 753);
    EXPECT_TRUE(frame.boundClasses & Window::handlerSetAttached);

    // 802 has its own binding and 752 lies within 751 to 753, so both end there; 754 is just
    // outside and reaches onCommand.
    SendMessage(frame.handle, WM_COMMAND, 802, 0);
    SendMessage(frame.handle, WM_COMMAND, 752, 0);
    SendMessage(frame.handle, WM_COMMAND, 754, 0);
    EXPECT_EQ(frame.bound, (std::vector<WPARAM>{802, 752}));
    EXPECT_EQ(frame.ownCommands, (std::vector<WPARAM>{754}));

    frame.answer = 0;
    SendMessage(frame.handle, WM_COMMAND, 751, 0);
    EXPECT_EQ(frame.ownCommands, (std::vector<WPARAM>{754, 751})) << "a handler's 0 reaches the window's own";

    frame.bound.clear();
    frame.answer = 1;
    menu->bindMenuSelect(&frame, &Frame::onMenuSelect);
    SendMessage(frame.handle, WM_MENUSELECT, 5, 0);
    EXPECT_EQ(frame.bound, (std::vector<WPARAM>{0x1005}));
    menu->unbindMenuSelect();
    SendMessage(frame.handle, WM_MENUSELECT, 6, 0);
    EXPECT_EQ(frame.bound, (std::vector<WPARAM>{0x1005}));
    delete menu;
}

TEST_F(FrameworkMenus, ItemOperations) {
    Menu popup;
    ASSERT_NE(popup.handle, 0);
    popup.appendItem(802, "&Open...", MF_STRING);
    popup.appendItem(803, "&Close", MF_STRING);
    // The 0 is a position, which puts the new item before the two appended ones; graying, checking
    // and deleting below go by id instead.
    popup.insertItem(801, 0, "&New", MF_STRING);
    EXPECT_EQ(GetMenuItemCount(popup.handle), 3);
    EXPECT_EQ(GetMenuItemID(popup.handle, 0), 801);
    popup.grayItem(803, 1);
    EXPECT_TRUE(GetMenuState(popup.handle, 803, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(popup.checkItem(802, 1), 1);
    EXPECT_TRUE(GetMenuState(popup.handle, 802, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(popup.checkItem(999, 1), 0) << "an id that is not in the menu";
    popup.deleteItem(801);
    EXPECT_EQ(GetMenuItemCount(popup.handle), 2);
}

TEST_F(FrameworkMenus, DeletingTheLiveMenuBarTakesItOffTheWindowFirst) {
    auto* bar = new Menu;
    Menu window;
    window.appendItem(751, "&Cascade", MF_STRING);
    bar->insertPopup(0, "&Window", window);
    // This constructor is not given a window, so the owner is set by hand before the bar is
    // attached with SetMenu.
    bar->owner = &frame;
    SetMenu(frame.handle, bar->handle);
    ASSERT_EQ(GetMenu(frame.handle), bar->handle);
    delete bar;
    EXPECT_EQ(GetMenu(frame.handle), 0);
}

TEST_F(FrameworkMenus, ResourceMenusBecomeTheOwnersMenuBar) {
    // Given an owner, the constructor loads the resource and attaches the menu itself, with no
    // SetMenu call here.
    auto* bar = new Menu(ResourceName(static_cast<uint16_t>(500)), &frame);
    ASSERT_NE(bar->handle, 0);
    EXPECT_EQ(GetMenu(frame.handle), bar->handle);
    EXPECT_GT(GetMenuItemCount(bar->handle), 0);
    delete bar;
    EXPECT_EQ(GetMenu(frame.handle), 0);

    // A module that cannot be found leaves the handle 0. The object stays usable: operations on it
    // do nothing, and checkItem answers 0.
    Menu missing(ResourceName(static_cast<uint16_t>(500), "no-such-module.dll"));
    EXPECT_EQ(missing.handle, 0);
    missing.appendItem(1, "x", MF_STRING); // acts on no menu
    EXPECT_EQ(missing.checkItem(1, 1), 0);
}

} // namespace
