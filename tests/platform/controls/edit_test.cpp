// The edit control: typing, selecting with keys and mouse, the clipboard, undo, limits, read-only, the
// notifications and scrolling, driven through the headless host as a user would.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

// Puts single-line edit controls into the recording parent and works them with script lines. A
// test creates a control, passes keys and mouse actions to play, which comes back when they are
// used up, and then compares what the control answers to messages, what the parent recorded, and
// what the host's clipboard or screen holds. Controls made through the edit helper share one id,
// so notices do not tell them apart; text and selection are asked by window handle.
class EditTest : public ControlsTest {
protected:
    static constexpr int kId = 10;

    // The focus is set because the script's keys go to the focused window. It also puts
    // EN_SETFOCUS into the parent's record before the test types anything.
    HWND edit(DWORD style = 0, const char* text = "", RECT r = RECT{10, 10, 210, 34}) {
        HWND e = control("edit", text, WS_BORDER | style, r, kId);
        SetFocus(e);
        return e;
    }
    // EM_GETSEL packs the start into the low word and the end into the high word, so 0xFFFF is the
    // highest position it can report. A bare caret gives two equal numbers.
    std::pair<int, int> selection(HWND e) {
        auto packed = SendMessage(e, EM_GETSEL, 0, 0);
        return {LOWORD(packed), HIWORD(packed)};
    }
    // An empty optional is unequal to any string, so a copy that put nothing there fails the
    // comparison.
    std::optional<std::string> clipboard() { return host.driver().clipboardText(); }
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndTellsTheParent) {
    HWND e = edit();
    // Left puts the caret between l and o, so the single l makes Hello. With " world" the text has
    // 11 characters, and Backspace leaves 10, where the caret stands.
    play("type Helo\nkey Left\ntype l\nkey End\ntype \" world\"\nkey Backspace");
    EXPECT_EQ(textOf(e), "Hello worl");
    EXPECT_EQ(selection(e), std::make_pair(10, 10));
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), TRUE);
    // Every change is announced, EN_UPDATE before EN_CHANGE.
    EXPECT_EQ(countOf(kId, EN_CHANGE), 12);
    // Typing 4, 1 and 6 characters and one Backspace make 12 changes; Left and End change no text
    // and add nothing.
    EXPECT_EQ(countOf(kId, EN_UPDATE), 12);
    auto codes = codesOf(kId);
    // The list is in order of arrival and starts with the notice of the focus, so the first
    // EN_UPDATE has to be searched for.
    auto update = std::find(codes.begin(), codes.end(), EN_UPDATE);
    ASSERT_NE(update, codes.end());
    EXPECT_EQ(*(update + 1), EN_CHANGE);
}

// The words start at 0, 6 and 11, and the text ends at 16. Ctrl+arrow stops at word starts, so a
// word selected to the right includes the space behind it.
TEST_F(EditTest, ShiftAndCtrlWithTheArrowsSelectAndMoveByWords) {
    HWND e = edit(0, "alpha beta gamma");
    struct Case {
        const char* keys;
        std::pair<int, int> selection;
    } cases[] = {
        {"Home", {0, 0}},
        {"Home Ctrl+Right", {6, 6}},
        {"Home Ctrl+Right Ctrl+Right", {11, 11}},
        {"End Ctrl+Left", {11, 11}},
        {"Home Shift+End", {0, 16}},
        {"End Shift+Home", {0, 16}},
        {"Home Ctrl+Shift+Right", {0, 6}},
        {"End Shift+Left Shift+Left", {14, 16}},
        // Without Shift an arrow ends the selection at its side.
        {"Home Shift+End Left", {0, 0}},
        {"Home Shift+End Right", {16, 16}},
    };
    // A case begins with Home or End without Shift, which drops the selection left by the case
    // before, so their order does not matter.
    for (const Case& c : cases) {
        play(std::string("key ") + c.keys);
        EXPECT_EQ(selection(e), c.selection) << c.keys;
    }
    // Typing replaces the selection.
    play("key Home Ctrl+Shift+Right\ntype ALPHA-");
    // The selection ran from 0 to 6, space included: the first typed A replaces "alpha " and the
    // other five characters follow it.
    EXPECT_EQ(textOf(e), "ALPHA-beta gamma");
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheClipboard) {
    HWND e = edit(0, "one two three");
    play("key Home Ctrl+Shift+Right Ctrl+C");
    EXPECT_EQ(clipboard(), "one ");
    // End drops the selection first. Pasted over it, "one " would replace itself and the text
    // would stay the same.
    play("key End\nkey Ctrl+V");
    EXPECT_EQ(textOf(e), "one two threeone ");
    // The classic chords do the same: Shift+Delete cuts, Shift+Insert pastes.
    play("key Home Shift+Right Shift+Right Shift+Right Shift+Delete");
    EXPECT_EQ(clipboard(), "one");
    EXPECT_EQ(textOf(e), " two threeone ");
    play("key End Shift+Insert");
    EXPECT_EQ(textOf(e), " two threeone one");
    // A single line takes the pasted text up to its first line break.
    host.driver().setClipboardText("first\r\nsecond");
    // The end 0x7FFF is cut to the text's length, so the paste replaces the whole line.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(e), "first");
}

TEST_F(EditTest, UndoTakesBackARunOfTypingAndUndoesItself) {
    HWND e = edit(0, "x");
    play("key End\ntype abc");
    EXPECT_EQ(SendMessage(e, EM_CANUNDO, 0, 0), TRUE);
    play("key Ctrl+Z");
    EXPECT_EQ(textOf(e), "x");
    // An undo is itself the step that the next undo takes back, so the text goes from xabc to x
    // and to xabc again.
    play("key Alt+Backspace");
    EXPECT_EQ(textOf(e), "xabc");
    // Moving the caret ends the run: the next typing is a step of its own.
    play("key Home\ntype 1\nkey End\ntype 2\nkey Ctrl+Z");
    // The text was 1xabc2 before the undo. Had both digits belonged to one run, the 1 would be
    // gone too.
    EXPECT_EQ(textOf(e), "1xabc");
}

TEST_F(EditTest, CaseStylesConvertWhatIsTypedAndAPasswordShowsStarsAndIsNeverCopied) {
    HWND upper = edit(ES_UPPERCASE);
    play("type MiXed");
    EXPECT_EQ(textOf(upper), "MIXED");
    HWND lower = edit(ES_LOWERCASE, "", RECT{10, 40, 210, 64});
    // This text serves twice: the paste below must turn it into lower case, and it must still be
    // on the clipboard after the password control was told to copy and cut.
    host.driver().setClipboardText("PaStE");
    play("type MiXed\nkey Ctrl+V");
    EXPECT_EQ(textOf(lower), "mixedpaste");
    HWND password = edit(ES_PASSWORD, "", RECT{10, 70, 210, 94});
    // Home Shift+End selects all six characters. Without a selection Ctrl+C and Ctrl+X would have
    // nothing to refuse, and the check would prove nothing.
    play("type secret\nkey Home Shift+End Ctrl+C Ctrl+X");
    EXPECT_EQ(textOf(password), "secret");
    EXPECT_EQ(clipboard(), "PaStE");
    EXPECT_EQ(SendMessage(password, EM_GETPASSWORDCHAR, 0, 0), '*');
    settle();
    EXPECT_TRUE(findRun("******"));
    EXPECT_FALSE(findRun("secret"));
}

TEST_F(EditTest, SelectionMessagesClampAndOrderTheEnds) {
    HWND e = edit(0, "0123456789");
    struct Case {
        int start, end;
        std::pair<int, int> selection;
    } cases[] = {
        {2, 5, {2, 5}}, {5, 2, {2, 5}}, {0, 0x7FFF, {0, 10}}, {8, 40, {8, 10}}, {3, 3, {3, 3}},
    };
    // The ends may come in either order or lie past the text: 5,2 is reported as 2,5, and 8,40 as
    // 8,10 because the text has ten characters.
    for (const Case& c : cases) {
        SendMessage(e, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(c.start), static_cast<WORD>(c.end)));
        EXPECT_EQ(selection(e), c.selection) << c.start << "," << c.end;
    }
    // A start of -1 drops the selection where the caret stands.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 6));
    // 0xFFFF is -1 in 16 bits. The selection from 2 to 6 has its caret at 6, so that is where it
    // collapses.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0xFFFF, 0));
    EXPECT_EQ(selection(e), std::make_pair(6, 6));
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 4));
    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("ab"));
    EXPECT_EQ(textOf(e), "01ab456789");
    EXPECT_EQ(selection(e), std::make_pair(4, 4));
    // No text, or a small number in the place of one, replaces by nothing.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 2));
    // The first call deletes the selected "01". The second finds a bare caret and removes nothing;
    // its 12 must not be read as a pointer.
    SendMessage(e, EM_REPLACESEL, 0, 0);
    SendMessage(e, EM_REPLACESEL, 0, 12);
    EXPECT_EQ(textOf(e), "ab456789");
}

TEST_F(EditTest, TheLimitStopsTypingAndCutsPastes) {
    HWND e = edit();
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    play("type abcdefg");
    EXPECT_EQ(textOf(e), "abcde");
    // The f and the g are refused one by one, each with its own notice.
    EXPECT_EQ(countOf(kId, EN_MAXTEXT), 2);
    host.driver().setClipboardText("XYZ");
    // The keys select the d. Replacing it leaves room for one character within the limit of five,
    // so only the X of XYZ goes in and the e stays.
    play("key Home Right Right Right Shift+Right Ctrl+V");
    EXPECT_EQ(textOf(e), "abcXe");
    // The limit holds the user back, not the program, up to what 16-bit positions can count.
    SetWindowText(e, "much longer than five");
    EXPECT_EQ(textOf(e), "much longer than five");
    std::string huge(70000, 'h');
    SetWindowText(e, huge.c_str());
    EXPECT_EQ(GetWindowTextLength(e), 0xFFFF);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    // 0xFFFF as an end is the text's full length; it means -1 only as a start.
    EXPECT_EQ(HIWORD(SendMessage(e, EM_GETSEL, 0, 0)), 0xFFFF);
}

TEST_F(EditTest, ReadOnlyCopiesButNeverChanges) {
    HWND e = edit(ES_READONLY, "fixed");
    // The first Ctrl+X meets a bare caret, so the clipboard gets its text from the later selection
    // of the whole line. Shift+Delete then has something to cut and must leave it.
    play("key End\ntype more\nkey Backspace Delete Ctrl+V Ctrl+X Home Shift+End Ctrl+C Shift+Delete");
    EXPECT_EQ(textOf(e), "fixed");
    EXPECT_EQ(clipboard(), "fixed");
    SendMessage(e, EM_SETREADONLY, FALSE, 0);
    // End drops the selection of the whole line, which the ! would otherwise replace.
    play("key End\ntype !");
    EXPECT_EQ(textOf(e), "fixed!");
}

TEST_F(EditTest, TheMouseSetsTheCaretDragsSelectionsAndDoubleClickTakesAWord) {
    HWND e = edit(0, "hello brave world");
    RECT client;
    GetClientRect(e, &client);
    int middle = client.bottom / 2;
    // Time passes between the presses, so that none of them makes a double click.
    play("click " + at(e, 1, middle) + "\nwait 1000");
    EXPECT_EQ(selection(e), std::make_pair(0, 0));
    play("press " + at(e, 1, middle) + "\nmove " + at(e, 150, middle) + "\nrelease " + at(e, 150, middle) +
         "\nwait 1000");
    auto [start, end] = selection(e);
    EXPECT_EQ(start, 0);
    // Which character lies at pixel 150 depends on the font, so the test asks only that the drag
    // went beyond "hello".
    EXPECT_GT(end, 5);
    // Shift+click extends from the anchor.
    play("click " + at(e, 60, middle) + "\nwait 1000\nclick Shift " + at(e, client.right - 2, middle) +
         "\nwait 1000");
    auto [from, to] = selection(e);
    EXPECT_GT(from, 0);
    EXPECT_EQ(to, 17);
    play("dblclick " + at(e, 1, middle));
    // A double click takes the word without the space behind it, 0 to 5, where Ctrl+Shift+Right
    // would reach 6.
    EXPECT_EQ(selection(e), std::make_pair(0, 5));
}

TEST_F(EditTest, FocusChangesAreAnnouncedAndTheSelectionShowsOnlyWithTheFocus) {
    HWND e = edit(0, "selected");
    // Its own id keeps this control's notices out of codesOf(kId), so the last code there comes
    // from the first control. It is created without the focus.
    HWND other = control("edit", "", WS_BORDER, RECT{10, 50, 210, 74}, 11);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 8));
    settle();
    // The top row of the line is the font's leading, where the selection's colour shows and no glyph is.
    RECT client;
    GetClientRect(e, &client);
    HDC dc = GetDC(e);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(e, dc);
    // The line is centred in the client area, so half the height the font leaves over is above it.
    int top = (client.bottom - tm.tmHeight) / 2;
    EXPECT_EQ(colorAt(e, 3, top), GetSysColor(COLOR_HIGHLIGHT));
    SetFocus(other);
    settle();
    EXPECT_EQ(colorAt(e, 3, top), GetSysColor(COLOR_WINDOW));
    auto codes = codesOf(kId);
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_SETFOCUS), codes.end());
    EXPECT_EQ(codes.back(), EN_KILLFOCUS);
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInView) {
    std::string text(120, 'w');
    text += "TAIL";
    HWND e = edit(0, text.c_str(), RECT{10, 10, 110, 34});
    settle();
    // Joins the runs on the screen at the time of the call, so a text split over several runs is
    // still found.
    auto visible = [&] {
        std::string all;
        for (const host::TextRun& run : textRuns())
            all += run.text;
        return all;
    };
    EXPECT_EQ(visible().find("TAIL"), std::string::npos);
    play("key End");
    EXPECT_NE(visible().find("TAIL"), std::string::npos);
    play("key Home");
    EXPECT_EQ(visible().find("TAIL"), std::string::npos);
    // Dragging out past the right edge and holding the mouse there goes on selecting, a character every
    // 100 ms.
    RECT client;
    GetClientRect(e, &client);
    play("press " + at(e, 2, client.bottom / 2) + "\nmove " + at(e, client.right + 20, client.bottom / 2));
    // The anchor stays fixed, so the sum of both ends grows by one for each character the
    // selection gains, whichever end the caret is at.
    auto reached = LOWORD(SendMessage(e, EM_GETSEL, 0, 0)) + HIWORD(SendMessage(e, EM_GETSEL, 0, 0));
    play("wait 1000");
    auto later = LOWORD(SendMessage(e, EM_GETSEL, 0, 0)) + HIWORD(SendMessage(e, EM_GETSEL, 0, 0));
    // 1000 ms at one character every 100 ms make ten.
    EXPECT_EQ(later, reached + 10);
    play("release " + at(e, client.right + 20, client.bottom / 2) + "\nwait 1000");
    // The second wait shows that the release stopped the repeating.
    EXPECT_EQ(LOWORD(SendMessage(e, EM_GETSEL, 0, 0)) + HIWORD(SendMessage(e, EM_GETSEL, 0, 0)), later);
}

TEST_F(EditTest, DialogCodesAskForCharactersAndArrowsAndEnterOnlyWithWantReturn) {
    HWND plain = edit();
    HWND wantsReturn = control("edit", "", ES_WANTRETURN, RECT{10, 50, 100, 70}, 12);
    // WM_GETDLGCODE carries the key in question in lParam, so the answer can depend on it being
    // Enter.
    MSG enter{};
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    LRESULT expected = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(SendMessage(plain, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), expected);
    EXPECT_EQ(SendMessage(wantsReturn, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)),
              expected | DLGC_WANTALLKEYS);
}

} // namespace
} // namespace platform::testing
