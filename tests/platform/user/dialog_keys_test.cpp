// The keyboard of a dialog built from plain windows and standard controls, run through IsDialogMessage as a
// program's message loop does: Tab order, arrow keys in groups, Enter, Escape and mnemonics.
#include <gtest/gtest.h>

#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/controls/standard_classes.h"
#include "tests/platform/host/headless_host.h"

namespace platform::testing {
namespace {

// Builds a dialog from an ordinary window class, to which each test adds its controls. Keys go in
// as script text through play(), and the outcome is read from the focus, from the controls' state
// and from the WM_COMMAND messages that dialogProc records.
class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is created, because dialogProc is static and finds its test
        // through this pointer alone.
        current() = this;
        controls::registerStandardClasses();
        WNDCLASS wc{};
        wc.lpfnWndProc = dialogProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "DialogKeysTest";
        RegisterClass(&wc);
        dialog = CreateWindow("DialogKeysTest", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 400,
                              300, 0, 0, 0, nullptr);
        ASSERT_NE(dialog, 0);
    }
    void TearDown() override {
        // The window has to be gone before its class is unregistered, and the pointer is cleared
        // last, so messages sent during destruction still find a live test.
        DestroyWindow(dialog);
        UnregisterClass("DialogKeysTest", 0);
        current() = nullptr;
    }

    // A control below the ones before it: the z-order, which the keyboard follows, is the order of creation.
    HWND add(const char* className, const char* text, DWORD style, int id, int y) {
        // For a child window the menu argument carries the control's id.
        HWND w = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, 10, y, 150, 20, dialog,
                              static_cast<HMENU>(id), 0, nullptr);
        SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return w;
    }

    // Runs the script lines with a loop that hands every message to IsDialogMessage first.
    void play(const std::string& script) {
        host.feed(script + "\nwait 1\n");
        MSG msg;
        // The loop ends when GetMessage returns 0, which happens once the script has been played,
        // so a test can call play() several times in a row.
        while (GetMessage(&msg, 0, 0, 0)) {
            // A message the dialog took is already dealt with; dispatching it as well would let
            // the control act on the same key.
            if (IsDialogMessage(dialog, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    int focusedId() { return GetDlgCtrlID(GetFocus()); }
    // The ids of the buttons pressed, in order. Ids from 100 up, which the tests give to edits,
    // labels, check boxes and radio buttons, are left out, so focus and check changes do not
    // disturb the comparison.
    std::vector<int> commands() const {
        std::vector<int> ids;
        for (const auto& c : received)
            if (c.second == BN_CLICKED && c.first < 100) ids.push_back(c.first);
        return ids;
    }

    // As a member it exists before SetUp creates the dialog and lasts until after TearDown has
    // destroyed it.
    HeadlessHost host;
    HWND dialog = 0;
    int defaultId = 0;                          // DM_GETDEFID's answer; 0 for none
    std::vector<std::pair<int, UINT>> received; // WM_COMMAND: id and code

private:
    static DialogKeysTest*& current() {
        static DialogKeysTest* test = nullptr;
        return test;
    }
    static LRESULT dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        DialogKeysTest* test = current();
        if (test && message == WM_COMMAND) {
            // WM_COMMAND in its 16-bit layout: the id is in wParam and the notification code in
            // the high word of lParam.
            test->received.emplace_back(wParam, HIWORD(lParam));
            return 0;
        }
        // The answer packs the id in the low word and DC_HASDEFID in the high word. A plain 0 says
        // that the dialog names no default button.
        if (test && message == DM_GETDEFID)
            return test->defaultId ? MAKELPARAM(static_cast<WORD>(test->defaultId), DC_HASDEFID) : 0;
        return DefWindowProc(window, message, wParam, lParam);
    }
};

TEST_F(DialogKeysTest, TabVisitsTheEnabledVisibleTabStopsInOrderAndSelectsAnEditsText) {
    add("static", "&Name:", SS_LEFT, 100, 10);
    HWND name = add("edit", "abc", WS_TABSTOP | WS_BORDER, 101, 35);
    add("button", "Check", BS_AUTOCHECKBOX | WS_TABSTOP, 102, 60);
    add("button", "Disabled", BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, 103, 85);
    HWND hidden = add("edit", "", WS_TABSTOP, 104, 110);
    ShowWindow(hidden, SW_HIDE);
    add("button", "No stop", BS_AUTOCHECKBOX, 105, 135);
    add("button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 160);
    add("button", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 185);
    SetFocus(name);
    std::vector<int> forward;
    // From 101 the four steps give 102, OK, Cancel and 101 again: 103 is disabled, 104 hidden, 105
    // has no tab stop, and the end wraps round to the start.
    for (int i = 0; i < 4; ++i) {
        play("key Tab");
        forward.push_back(focusedId());
    }
    EXPECT_EQ(forward, (std::vector<int>{102, IDOK, IDCANCEL, 101}));
    // EM_GETSEL packs the start in the low word and the end in the high word, so 0 and 3 mean that
    // all of "abc" is selected.
    EXPECT_EQ(SendMessage(name, EM_GETSEL, 0, 0), MAKELPARAM(0, 3));
    play("key Shift+Tab");
    EXPECT_EQ(focusedId(), IDCANCEL);
    // Without a control to start from, the search gives the first tab stop going forward and the
    // last one going back.
    EXPECT_EQ(GetNextDlgTabItem(dialog, 0, FALSE), name);
    EXPECT_EQ(GetNextDlgTabItem(dialog, 0, TRUE), GetDlgItem(dialog, IDCANCEL));
    // Keys the dialog takes never reach the control as characters.
    EXPECT_EQ(GetWindowTextLength(name), 3);
}

TEST_F(DialogKeysTest, ArrowsMoveWithinTheGroupAndChooseItsRadioButtons) {
    HWND first = add("button", "One", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 201, 10);
    HWND second = add("button", "Two", BS_AUTORADIOBUTTON, 202, 35);
    HWND third = add("button", "Three", BS_AUTORADIOBUTTON, 203, 60);
    // WS_GROUP on the edit starts a new group, which ends that of the radio buttons; the arrows
    // must turn round before it.
    add("edit", "", WS_GROUP | WS_TABSTOP | WS_BORDER, 204, 85);
    SendMessage(first, BM_SETCHECK, 1, 0);
    SetFocus(first);
    play("key Down");
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(SendMessage(second, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(first, BM_GETCHECK, 0, 0), 0);
    // From the second button the first Down reaches the third, and the next one wraps to the
    // first.
    play("key Down Down");
    EXPECT_EQ(GetFocus(), first);
    play("key Up");
    EXPECT_EQ(GetFocus(), third);
    EXPECT_EQ(SendMessage(third, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, third, FALSE), first);
    play("key Tab");
    EXPECT_EQ(focusedId(), 204);
    // Coming back with Shift+Tab lands on the checked button, not on the group's tab stop.
    play("key Shift+Tab");
    EXPECT_EQ(GetFocus(), third);
    // In an edit the arrows move the caret and leave the focus alone.
    play("key Tab\ntype ab\nkey Left Up");
    EXPECT_EQ(focusedId(), 204);
}

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    HWND edit = add("edit", "", WS_TABSTOP | WS_BORDER, 101, 10);
    HWND other = add("button", "Other", BS_PUSHBUTTON | WS_TABSTOP, 7, 35);
    HWND cancel = add("button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 60);
    // One key press each, with the answer to DM_GETDEFID and the focus it starts from. With no
    // default named, Enter sends IDOK even though this dialog has no such button, but a focused
    // push button is pressed in its place. Ctrl+Enter presses nothing.
    struct Case {
        int defaultId;
        HWND focus;
        const char* keys;
        std::vector<int> commands;
    } cases[] = {
        {7, edit, "Enter", {7}},     {0, edit, "Enter", {IDOK}},      {0, cancel, "Enter", {IDCANCEL}},
        {0, edit, "Ctrl+Enter", {}}, {0, edit, "Escape", {IDCANCEL}},
    };
    for (const Case& c : cases) {
        // Must be set before the keys are played, as dialogProc answers DM_GETDEFID from it while
        // they are handled.
        defaultId = c.defaultId;
        received.clear();
        SetFocus(c.focus);
        play(std::string("key ") + c.keys);
        EXPECT_EQ(commands(), c.commands) << c.keys << " default " << c.defaultId;
    }
    // A disabled default button is not pressed.
    defaultId = 7;
    EnableWindow(other, FALSE);
    received.clear();
    SetFocus(edit);
    play("key Enter");
    // Nothing at all is sent: a disabled default does not fall back to IDOK.
    EXPECT_TRUE(commands().empty());
}

TEST_F(DialogKeysTest, MnemonicsFocusTheLabelledControlAndPressButtons) {
    add("static", "&Name:", SS_LEFT, 100, 10);
    HWND name = add("edit", "", WS_TABSTOP | WS_BORDER, 101, 35);
    HWND check = add("button", "&Wrap", BS_AUTOCHECKBOX | WS_TABSTOP, 102, 60);
    add("button", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 85);
    SetFocus(check);
    // A label cannot take the focus, so its mnemonic passes on to the control after it, the edit.
    play("key Alt+N");
    EXPECT_EQ(GetFocus(), name);
    // The edit wants characters: a plain letter is typed, Alt with it is a mnemonic.
    play("type w\nkey Alt+W");
    // One character proves that the plain w was typed and that Alt+W was not.
    EXPECT_EQ(GetWindowTextLength(name), 1);
    EXPECT_EQ(GetFocus(), check);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1);
    // Where the focused control wants no characters, the letter alone will do.
    play("type c");
    // The letter presses Cancel, yet the focus stays on the check box.
    EXPECT_EQ(commands(), std::vector<int>{IDCANCEL});
    EXPECT_EQ(GetFocus(), check);
}

TEST_F(DialogKeysTest, TheThickFrameFollowsTheFocusedPushButton) {
    HWND edit = add("edit", "", WS_TABSTOP | WS_BORDER, 101, 10);
    HWND ok = add("button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 35);
    HWND cancel = add("button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 60);
    // With DM_GETDEFID answered, and without: then Enter means command 1, the OK button.
    for (int answer : {IDOK, 0}) {
        defaultId = answer;
        SetFocus(ok);
        play("key Tab");
        EXPECT_EQ(GetFocus(), cancel);
        // A button's answer to WM_GETDLGCODE says whether it is drawn as the default now, so the
        // frame can be checked without reading pixels.
        EXPECT_NE(SendMessage(cancel, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0) << answer;
        EXPECT_NE(SendMessage(ok, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON, 0) << answer;
        play("key Tab");
        EXPECT_EQ(GetFocus(), edit);
        // Tab went on from Cancel and wrapped to the edit, which is no push button, so the frame
        // returns to the dialog's own default.
        EXPECT_NE(SendMessage(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0) << answer;
        EXPECT_NE(SendMessage(cancel, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON, 0) << answer;
    }
}

TEST_F(DialogKeysTest, TheDumpShowsWhatTheKeysDid) {
    add("edit", "", WS_TABSTOP | WS_BORDER, 101, 10);
    add("button", "&Wrap", BS_AUTOCHECKBOX | WS_TABSTOP, 102, 35);
    SetFocus(GetDlgItem(dialog, 101));
    play("type abc\nkey Tab Space");
    std::string dump = host.dump();
    // Gives the dump's text from the given start to the end of that line, or an empty string if it
    // is not there, in which case the searches below fail and print the whole dump.
    auto line = [&](const std::string& start) {
        size_t at = dump.find(start);
        return at == std::string::npos ? std::string() : dump.substr(at, dump.find('\n', at) - at);
    };
    EXPECT_NE(line("child edit 101 \"abc\"").find("enabled"), std::string::npos) << dump;
    std::string check = line("child button 102");
    EXPECT_NE(check.find("checked"), std::string::npos) << dump;
    EXPECT_NE(check.find("focused"), std::string::npos) << dump;
}

TEST_F(DialogKeysTest, MessagesOfOtherWindowsAreLeftToTheCaller) {
    // A separate top-level window, not a child of the dialog, so even a Tab key meant for it must
    // be left alone.
    HWND elsewhere = CreateWindow("DialogKeysTest", "Other", WS_POPUP, 0, 0, 50, 50, 0, 0, 0, nullptr);
    MSG msg{};
    msg.hwnd = elsewhere;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    EXPECT_FALSE(IsDialogMessage(dialog, &msg));
    EXPECT_FALSE(IsDialogMessage(0, &msg));
    EXPECT_FALSE(IsDialogMessage(dialog, nullptr));
    DestroyWindow(elsewhere);
}

} // namespace
} // namespace platform::testing
