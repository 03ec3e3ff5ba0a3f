// The combo box: dropping the list down with the mouse and the keys, taking an item or going back, the
// notifications of each step, the edit of a drop-down combo box and the CB_ messages.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

// Checks the three kinds of combo box by playing mouse and key input and comparing the selection,
// the text and the notifications sent to the parent. Each test builds its control with combo,
// which fills in the same four items, then reads state back through CB_ messages. The list is a
// separate window: droppedList finds the drop-down one by screen position, while the simple kind
// has it as a child. Notification counts add up over a test, so later expectations include earlier
// steps.
class ComboBoxTest : public ControlsTest {
protected:
    static constexpr int kId = 40;

    // Without CBS_SORT the indexes follow insertion: red 0, green 1, blue 2, yellow 3. With it
    // they are blue 0, green 1, red 2, yellow 3. The rectangle is 150 wide and 140 high, which the
    // size checks rely on.
    HWND combo(DWORD style) {
        HWND c = control("combobox", "", style | WS_TABSTOP, RECT{10, 10, 160, 150}, kId);
        for (const char* item : {"red", "green", "blue", "yellow"})
            SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return c;
    }
    bool dropped(HWND c) { return SendMessage(c, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    int current(HWND c) { return static_cast<int>(SendMessage(c, CB_GETCURSEL, 0, 0)); }
    // The drop-down list: the shown pop-up window beneath the combo box.
    HWND droppedList(HWND c) {
        RECT r;
        GetWindowRect(c, &r);
        // Probes 20 pixels in from the left edge and 5 below the field. If the list is closed, the
        // point falls on the parent or on no window, and the result is 0.
        POINT below{static_cast<int16_t>(r.left + 20), static_cast<int16_t>(r.bottom + 5)};
        HWND list = WindowFromPoint(below);
        return list && list != parent ? list : 0;
    }
    // Leaves out the focus codes, so tests can compare the exact order of the list's notifications
    // however the focus came to the control.
    std::vector<UINT> dropCodes() {
        std::vector<UINT> codes;
        for (UINT code : codesOf(kId))
            if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS) codes.push_back(code);
        return codes;
    }
};

TEST_F(ComboBoxTest, TheWindowKeepsTheHeightOfItsFieldAndTheRestIsForTheList) {
    HWND c = combo(CBS_DROPDOWNLIST | WS_BORDER | WS_VSCROLL);
    // It draws its own frame: no border or scroll bar of the window around it.
    EXPECT_EQ(GetWindowLong(c, GWL_STYLE) & (WS_BORDER | WS_VSCROLL), 0);
    RECT client;
    GetClientRect(c, &client);
    EXPECT_EQ(client.right, 150);
    RECT r;
    GetWindowRect(c, &r);
    // An item height index of -1 asks for the height of the field, not of a list row.
    EXPECT_EQ(r.bottom - r.top, SendMessage(c, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    EXPECT_LT(r.bottom - r.top, 40);
    RECT droppedRect;
    SendMessage(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&droppedRect));
    // The full height given at creation, 150 - 10, counts field and list together.
    EXPECT_EQ(droppedRect.bottom - droppedRect.top, 140);
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(current(c), CB_ERR);
}

TEST_F(ComboBoxTest, AClickDropsTheListAndAClickOnAnItemTakesIt) {
    HWND c = combo(CBS_DROPDOWNLIST);
    play("click " + at(c, 40, 8));
    ASSERT_TRUE(dropped(c));
    HWND list = droppedList(c);
    ASSERT_NE(list, 0);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(dropCodes(), std::vector<UINT>{CBN_DROPDOWN});
    int row = static_cast<int>(SendMessage(c, CB_GETITEMHEIGHT, 0, 0));
    // Aims at the middle of the third row: two whole rows down plus half a row, which is index 2,
    // "blue".
    play("wait 1000\nclick " + at(list, 20, 2 * row + row / 2));
    EXPECT_FALSE(dropped(c));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(current(c), 2);
    EXPECT_EQ(textOf(c), "blue");
    EXPECT_EQ(dropCodes(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, APressOutsideTheListClosesItWithoutAChoice) {
    HWND c = combo(CBS_DROPDOWNLIST);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    // The point 350, 250 in the parent lies clear of the combo box, whose rectangle ends at 160,
    // 150.
    play("click " + at(c, 40, 8) + "\nwait 1000\nclick " + at(parent, 350, 250));
    EXPECT_FALSE(dropped(c));
    EXPECT_EQ(current(c), 1);
    // CBN_SELENDCANCEL stands where CBN_SELENDOK would, and no CBN_SELCHANGE is sent because the
    // choice stays at 1.
    EXPECT_EQ(dropCodes(), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, KeysChangeTheChoiceAndOpenAndCloseTheList) {
    HWND c = combo(CBS_DROPDOWNLIST);
    SetFocus(c);
    play("key Down Down");
    EXPECT_FALSE(dropped(c));
    // With nothing chosen, the first Down takes item 0 and the second item 1, each with its own
    // CBN_SELCHANGE.
    EXPECT_EQ(current(c), 1);
    EXPECT_EQ(countOf(kId, CBN_SELCHANGE), 2);
    play("type y");
    EXPECT_EQ(textOf(c), "yellow");
    // The rows run in order on one control, each starting from the state the last one left,
    // beginning with yellow at 3. Up moves the current item to 2 while the list is still open,
    // which is what Escape then undoes. Reordering rows changes what they must expect.
    struct Case {
        const char* keys;
        bool dropped;
        int current;
    } cases[] = {
        {"F4", true, 3},       {"Up", true, 2},
        {"Escape", false, 3}, // Escape goes back to the item chosen before the list opened
        {"Alt+Down", true, 3}, {"Home Enter", false, 0},
    };
    for (const Case& c2 : cases) {
        play(std::string("key ") + c2.keys);
        EXPECT_EQ(dropped(c), c2.dropped) << c2.keys;
        EXPECT_EQ(current(c), c2.current) << c2.keys;
    }
    // While the list is down the combo box wants every key, so a dialog leaves Enter and Escape to it.
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_NE(SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
    SendMessage(c, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
}

TEST_F(ComboBoxTest, ADropDownComboBoxEditsItsTextAndShowsTheChosenItemInIt) {
    HWND c = combo(CBS_DROPDOWN | CBS_SORT);
    char first[16];
    SendMessage(c, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    EXPECT_STREQ(first, "blue");
    SetFocus(c);
    // Focus given to the combo box passes on to its edit child, so GetFocus is the way to get hold
    // of that window.
    HWND edit = GetFocus();
    ASSERT_NE(edit, c);
    EXPECT_EQ(GetParent(edit), c);
    EXPECT_EQ(countOf(kId, CBN_SETFOCUS), 1);
    play("type purple");
    EXPECT_EQ(textOf(c), "purple");
    // One notification for each letter of "purple".
    EXPECT_EQ(countOf(kId, CBN_EDITCHANGE), 6);
    EXPECT_EQ(current(c), CB_ERR);
    // Choosing an item puts its text into the edit, selected; the program's changes are not edits.
    EXPECT_EQ(SendMessage(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("gr")), 1);
    EXPECT_EQ(textOf(c), "green");
    // The low word is the start and the high word the end of the selection: 0 to 5 covers all of
    // "green".
    EXPECT_EQ(SendMessage(c, CB_GETEDITSEL, 0, 0), MAKELPARAM(0, 5));
    EXPECT_EQ(countOf(kId, CBN_EDITCHANGE), 6);
    play("key Down");
    // Down steps from green at 1 to red at 2 in the sorted list; the next Down, with the list
    // open, reaches yellow at 3.
    EXPECT_EQ(textOf(c), "red");
    play("key F4\nkey Down\nkey Enter");
    EXPECT_EQ(textOf(c), "yellow");
    SetWindowText(c, "free text");
    EXPECT_EQ(textOf(edit), "free text");
    // The search ignores case, so "RED" finds "red" at its sorted index 2.
    EXPECT_EQ(SendMessage(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("RED")),
              2);
    SendMessage(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(textOf(c), "");
}

TEST_F(ComboBoxTest, ASimpleComboBoxShowsItsListBelowTheEditAndKeepsTheFocusInTheEdit) {
    HWND c = combo(CBS_SIMPLE);
    RECT r;
    GetWindowRect(c, &r);
    EXPECT_EQ(r.bottom - r.top, 140);
    SetFocus(c);
    HWND edit = GetFocus();
    EXPECT_EQ(GetParent(edit), c);
    settle();
    EXPECT_TRUE(findRun("yellow"));
    // The edit and the list are both children of the combo box, in no assumed order, so this takes
    // whichever of the first two is not the edit.
    HWND list = GetWindow(c, GW_CHILD) == edit ? GetWindow(edit, GW_HWNDNEXT) : GetWindow(c, GW_CHILD);
    ASSERT_NE(list, 0);
    int row = static_cast<int>(SendMessage(c, CB_GETITEMHEIGHT, 0, 0));
    // One and a half rows down is the middle of the second row, "green"; the double click below
    // uses half a row for "red".
    play("click " + at(list, 20, row + row / 2) + "\nwait 1000");
    EXPECT_EQ(current(c), 1);
    EXPECT_EQ(textOf(c), "green");
    EXPECT_EQ(GetFocus(), edit);
    play("dblclick " + at(list, 20, row / 2));
    EXPECT_EQ(countOf(kId, CBN_DBLCLK), 1);
    EXPECT_EQ(textOf(c), "red");
    // It has nothing to drop down.
    play("key F4 Down");
    EXPECT_FALSE(dropped(c));
    // F4 does nothing here, and Down moves from red at 0 to green at 1.
    EXPECT_EQ(textOf(c), "green");
    EXPECT_EQ(countOf(kId, CBN_DROPDOWN), 0);
}

} // namespace
} // namespace platform::testing
