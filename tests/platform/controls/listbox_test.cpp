// The list box: its strings sorted or in place, the search and selection messages, choosing with the mouse
// and the keys, the notifications, several selections, and scrolling.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

// Fills list boxes in the recording parent and checks them through their messages, the parent's
// notices and the screen. Items go in by LB_ADDSTRING, so the style decides their order, and mouse
// tests turn an item's index into a client point with the row height. The lists share one id:
// where a test has several, only those with LBS_NOTIFY can add to its counts. Unlike an edit
// control made for the edit tests, a list gets no focus here; a click or SetFocus must come before
// keys.
class ListBoxTest : public ControlsTest {
protected:
    static constexpr int kId = 30;

    HWND list(DWORD style, std::initializer_list<const char*> items, RECT r = RECT{10, 10, 160, 110}) {
        HWND l = control("listbox", "", WS_BORDER | WS_VSCROLL | style, r, kId);
        for (const char* item : items)
            SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return l;
    }
    // LB_GETTEXT is told no buffer size, so an item read this way must have fewer than 64
    // characters.
    std::vector<std::string> items(HWND l) {
        std::vector<std::string> all;
        auto n = static_cast<int>(SendMessage(l, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[64];
            SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            all.push_back(text);
        }
        return all;
    }
    // Gives LB_ERR when nothing is selected, which the tests compare with directly.
    int current(HWND l) { return static_cast<int>(SendMessage(l, LB_GETCURSEL, 0, 0)); }
    // Item i on an unscrolled list is hit in its middle at i * row + row / 2.
    int rowHeight(HWND l) { return static_cast<int>(SendMessage(l, LB_GETITEMHEIGHT, 0, 0)); }
};

TEST_F(ListBoxTest, SortedListsKeepOrderWithoutRegardToCaseOthersKeepThePlaceGiven) {
    HWND sorted = list(LBS_SORT, {"pear", "Apple", "fig", "banana"});
    EXPECT_EQ(items(sorted), (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));
    // LB_INSERTSTRING puts the item where it is told, also in a sorted list.
    EXPECT_EQ(SendMessage(sorted, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")), 1);
    // An index of -1 appends: the list had five items by then, so the new one gets index 5. With
    // six items, 9 is past the end and is refused.
    EXPECT_EQ(SendMessage(sorted, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("end")),
              5);
    EXPECT_EQ(SendMessage(sorted, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), LB_ERR);
    // Indexes are 16-bit: a full list refuses more and says so.
    HWND full = list(LBS_NOTIFY, {});
    // Redrawing is off so that the 32767 additions do not each ask for a repaint.
    SendMessage(full, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < 0x7FFF; ++i)
        SendMessage(full, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    EXPECT_EQ(SendMessage(full, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one more")), LB_ERRSPACE);
    // The sorted list has the same id but no LBS_NOTIFY, so this one notice is the full list's.
    EXPECT_EQ(countOf(kId, LBN_ERRSPACE), 1);
    EXPECT_EQ(SendMessage(full, LB_GETCOUNT, 0, 0), 0x7FFF);
    DestroyWindow(full);
    // A list whose items fit shows no scroll bar.
    HWND plain = list(0, {"pear", "Apple"});
    RECT client;
    GetClientRect(plain, &client);
    // The list is 150 wide and loses one pixel to the border on each side. A visible scroll bar
    // would take its width off as well, despite WS_VSCROLL being set here.
    EXPECT_EQ(client.right, 150 - 2);
    EXPECT_EQ(items(plain), (std::vector<std::string>{"pear", "Apple"}));
    EXPECT_EQ(SendMessage(plain, LB_GETTEXTLEN, 0, 0), 4);
    EXPECT_EQ(SendMessage(plain, LB_GETTEXTLEN, 5, 0), LB_ERR);
}

TEST_F(ListBoxTest, FindingAndSelectingByTextSearchesOnFromTheStartAndWraps) {
    HWND l = list(0, {"alpha", "beta", "Alpine", "gamma"});
    struct Case {
        int start;
        const char* text;
        bool exact;
        LRESULT found;
    } cases[] = {
        {-1, "al", false, 0},      {0, "al", false, 2},     {2, "AL", false, 0},
        {-1, "alp", true, LB_ERR}, {-1, "ALPINE", true, 2}, {-1, "delta", false, LB_ERR},
    };
    // The search begins behind the start index: from 0, "al" passes beta and finds Alpine at 2;
    // from 2 it passes gamma, wraps and finds alpha at 0. A start of -1 begins with the first
    // item. The exact search ignores case too but needs the whole text, so "alp" finds nothing.
    for (const Case& c : cases) {
        UINT message = c.exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING;
        EXPECT_EQ(SendMessage(l, message, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)),
                  c.found)
            << c.start << " " << c.text;
    }
    EXPECT_EQ(SendMessage(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("gam")), 3);
    EXPECT_EQ(current(l), 3);
    // Deleting items before the selection keeps it on its item; deleting the item drops it.
    EXPECT_EQ(SendMessage(l, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(current(l), 2);
    SendMessage(l, LB_DELETESTRING, 2, 0);
    EXPECT_EQ(current(l), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_SETCURSEL, 9, 0), LB_ERR);
    SendMessage(l, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBoxTest, MouseAndKeysChooseAndANotifyingListTellsItsParent) {
    HWND l = list(LBS_NOTIFY, {"one", "two", "three", "four", "five"});
    int row = rowHeight(l);
    // This is the middle of the second row. The wait keeps the next click from counting as a
    // double click.
    play("click " + at(l, 20, row + row / 2) + "\nwait 1000");
    EXPECT_EQ(current(l), 1);
    EXPECT_EQ(GetFocus(), l);
    EXPECT_EQ(countOf(kId, LBN_SELCHANGE), 1);
    EXPECT_EQ(countOf(kId, LBN_SETFOCUS), 1);
    // Clicking the chosen item again changes nothing.
    play("click " + at(l, 20, row + row / 2) + "\nwait 1000");
    EXPECT_EQ(countOf(kId, LBN_SELCHANGE), 1);
    play("dblclick " + at(l, 20, row / 2));
    EXPECT_EQ(current(l), 0);
    EXPECT_EQ(countOf(kId, LBN_DBLCLK), 1);
    struct Case {
        const char* keys;
        int current;
    } cases[] = {{"Down", 1},     {"End", 4}, {"Up", 3}, {"Home", 0},
                 {"PageDown", 4}, {"t", 1},   {"t", 2},  {"t", 1}};
    // A typed letter goes to the next item that begins with it.
    for (const Case& c : cases) {
        // A name longer than one character is a key for the script; a single character is typed.
        play(std::string(c.keys[1] ? "key " : "type ") + c.keys);
        EXPECT_EQ(current(l), c.current) << c.keys;
    }
    // The program's own choice is not announced.
    int changes = countOf(kId, LBN_SELCHANGE);
    SendMessage(l, LB_SETCURSEL, 3, 0);
    EXPECT_EQ(countOf(kId, LBN_SELCHANGE), changes);
    // This list has the same id, so a notice from it would raise the count compared below.
    HWND quiet = list(0, {"a", "b"}, RECT{200, 10, 300, 100});
    play("click " + at(quiet, 20, row + row / 2));
    EXPECT_EQ(current(quiet), 1);
    EXPECT_EQ(countOf(kId, LBN_SELCHANGE), changes);
}

TEST_F(ListBoxTest, AMultipleSelectionListTogglesItemsAndReportsThem) {
    HWND l = list(LBS_MULTIPLESEL, {"a", "b", "c", "d"});
    int row = rowHeight(l);
    play("click " + at(l, 20, row / 2) + "\nwait 1000\nclick " + at(l, 20, 2 * row + row / 2) +
         "\nwait 1000");
    EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 2);
    int16_t selected[4] = {};
    // The indexes are written as 16-bit numbers in ascending order, at most the four that the
    // array holds.
    EXPECT_EQ(SendMessage(l, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
    EXPECT_EQ(selected[0], 0);
    EXPECT_EQ(selected[1], 2);
    // The last click left the caret on item 2, so Down moves it to 3 without selecting and Space
    // toggles that item.
    play("key Down Space");
    EXPECT_EQ(SendMessage(l, LB_GETSEL, 3, 0), 1);
    // An index of -1 means all items, so the three selected so far are cleared.
    SendMessage(l, LB_SETSEL, FALSE, -1);
    EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 0);
    SendMessage(l, LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 2));
    // Both ends of the range count: items 1 and 2.
    EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 2);
    // LB_SETCURSEL is for lists with a single selection and is refused here.
    EXPECT_EQ(SendMessage(l, LB_SETCURSEL, 1, 0), LB_ERR);
}

TEST_F(ListBoxTest, TheListScrollsToShowTheChosenItem) {
    HWND l = list(LBS_NOTIFY, {});
    for (int i = 0; i < 40; ++i) {
        std::string item = "item " + std::to_string(100 + i);
        SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    RECT client;
    GetClientRect(l, &client);
    // Only whole rows count. The highest top index is then 40 - rows, which puts the last item on
    // the last whole row; with seven rows it would be 33.
    int rows = client.bottom / rowHeight(l);
    SetFocus(l);
    play("key End");
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 40 - rows);
    settle();
    EXPECT_TRUE(findRun("item 139"));
    EXPECT_FALSE(findRun("item 100"));
    // The list's own scroll bar follows.
    int minimum = -1, maximum = -1;
    GetScrollRange(l, SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 40 - rows);
    EXPECT_EQ(GetScrollPos(l, SB_VERT), 40 - rows);
    SendMessage(l, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(GetScrollPos(l, SB_VERT), 0);
    // A click on the bar's down arrow scrolls one line.
    RECT bar;
    GetWindowRect(l, &bar);
    // The bar lies outside the client area, so the point is taken from the window's screen
    // rectangle, four pixels in from its lower right corner.
    play("click " + std::to_string(bar.right - 4) + " " + std::to_string(bar.bottom - 4) + "\nwait 1000");
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 1);
    SendMessage(l, WM_VSCROLL, SB_TOP, 0);
    SendMessage(l, WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page is one row less than what fits, so the row that was last stays visible as the first.
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), rows - 1);
    EXPECT_EQ(SendMessage(l, LB_SETTOPINDEX, 50, 0), LB_ERR);
    // 39 is a valid index and is accepted, but the list stops where its last page is full. 50
    // names no item and fails.
    SendMessage(l, LB_SETTOPINDEX, 39, 0);
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 40 - rows);
}

} // namespace
} // namespace platform::testing
