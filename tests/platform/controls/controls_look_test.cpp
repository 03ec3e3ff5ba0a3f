// One window with a control of each kind, drawn on the headless screen: the key pixels of the Windows 3.1
// look, and a screenshot (controls.png beside the test) to look at.
#include "platform/controls/scroll_bar_messages.h"
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

using ControlsLookTest = ControlsTest;

TEST_F(ControlsLookTest, AWindowWithEveryControlShowsTheLookOfTheDesktop) {
    HWND group = control("button", "&Options", BS_GROUPBOX, RECT{10, 5, 190, 105}, 1);
    HWND check = control("button", "&Check box", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{20, 25, 180, 45}, 2);
    HWND radio = control("button", "&Radio", BS_AUTORADIOBUTTON | WS_TABSTOP, RECT{20, 50, 180, 70}, 3);
    control("button", "Radio &2", BS_AUTORADIOBUTTON, RECT{20, 75, 180, 95}, 4);
    SendMessage(check, BM_SETCHECK, 1, 0);
    SendMessage(radio, BM_SETCHECK, 1, 0);
    control("static", "&Name:", SS_LEFT, RECT{200, 12, 260, 30}, 5);
    HWND edit = control("edit", "Some text", WS_BORDER | WS_TABSTOP, RECT{260, 10, 390, 32}, 6);
    HWND list = control("listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, RECT{200, 40, 390, 130}, 7);
    for (const char* item : {"first", "second", "third", "fourth"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(list, LB_SETCURSEL, 1, 0);
    HWND combo = control("combobox", "", CBS_DROPDOWNLIST | WS_TABSTOP, RECT{10, 115, 190, 215}, 8);
    for (const char* item : {"one", "two"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    HWND bar = control("scrollbar", "", SBS_HORZ, RECT{10, 150, 190, 167}, 9);
    SendMessage(bar, controls::SBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessage(bar, controls::SBM_SETPOS, 3, TRUE);
    HWND ok = control("button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{200, 250, 290, 280}, IDOK);
    control("button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{300, 250, 390, 280}, IDCANCEL);
    control("static", "", SS_BLACKFRAME, RECT{10, 180, 190, 240}, 10);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 4));
    settle();

    std::string error;
    ASSERT_TRUE(host.driver().writeScreenshot("controls.png", error)) << error;
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    settle();
    ASSERT_TRUE(host.driver().writeScreenshot("controls_dropped.png", error)) << error;
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    settle();

    // The group box's frame runs through half the caption's height.
    EXPECT_EQ(colorAt(group, 0, 60), GetSysColor(COLOR_WINDOWFRAME));
    // The check box's frame and its cross, the radio button's dot.
    EXPECT_EQ(colorAt(check, 0, 10), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(check, 6, 9), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(check, 2, 6), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colorAt(radio, 6, 10), GetSysColor(COLOR_WINDOWFRAME));
    // The list box's chosen item is highlighted across the list.
    int row = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(colorAt(list, 150, row + 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(colorAt(list, 150, 1), GetSysColor(COLOR_WINDOW));
    // The combo box's button is a grey push button beside the white field.
    RECT comboRect;
    GetClientRect(combo, &comboRect);
    EXPECT_EQ(colorAt(combo, comboRect.right - 4, 3), GetSysColor(COLOR_BTNFACE));
    // The scroll bar's arrow boxes are grey, its track the scroll-bar colour.
    EXPECT_EQ(colorAt(bar, 1, 8), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(colorAt(bar, 3, 8), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(colorAt(bar, 100, 2), GetSysColor(COLOR_SCROLLBAR));
    // The default button's frame is two pixels thick.
    EXPECT_EQ(colorAt(ok, 45, 1), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(ok, 45, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    for (const char* text :
         {"Options", "Check box", "Radio", "Name:", "Some", "second", "one", "OK", "Cancel"})
        EXPECT_TRUE(findRun(text)) << text;
}

} // namespace
} // namespace platform::testing
