/*
 * Tests the caret by reading pixels, and the clipboard by its memory blocks and the text the fake
 * host holds. The caret tests move the fake host's clock by hand, so blinking is exact and needs
 * no waiting; black on the white window means the caret is drawn. Storing text follows a fixed
 * order: open, empty, set, close. A block that SetClipboardData accepts belongs to the clipboard
 * from then on.
 */
#include <cstring>

#include "platform/api/kernel.h"
#include "platform/user/clipboard_release.h"
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

class Caret : public UserTest {
protected:
    // A borderless white window whose client area starts at the surface's origin.
    HWND whiteWindow() {
        HWND w = topLevel("Caret", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 60});
        // Lets the window paint its white ground before a test reads pixels or draws a caret on
        // it.
        pump();
        return w;
    }
    bool caretAt(HWND w, int x, int y) { return pixel(w, x, y) == RGB(0, 0, 0); }
};

TEST_F(Caret, ShowsWhereItIsPutAndBlinksByTheClock) {
    HWND w = whiteWindow();
    ASSERT_EQ(pixel(w, 11, 21), RGB(255, 255, 255));
    CreateCaret(w, 0, 2, 10);
    // With a size of 2 by 10 the caret now covers x 10 to 11 and y 20 to 29, so x 11 is its last
    // column and x 12 lies just outside.
    SetCaretPos(10, 20);
    EXPECT_FALSE(caretAt(w, 11, 21)) << "a new caret is hidden until ShowCaret";
    ShowCaret(w);
    EXPECT_TRUE(caretAt(w, 11, 21));
    EXPECT_FALSE(caretAt(w, 12, 21)) << "two pixels wide";
    // One blink time turns the caret off, a second one turns it on again.
    fakeHost().clock += GetCaretBlinkTime();
    EXPECT_FALSE(caretAt(w, 11, 21));
    fakeHost().clock += GetCaretBlinkTime();
    EXPECT_TRUE(caretAt(w, 11, 21));
    SetCaretPos(40, 5);
    EXPECT_FALSE(caretAt(w, 11, 21)) << "moving takes it off its old place";
    EXPECT_TRUE(caretAt(w, 40, 5));
    POINT where;
    GetCaretPos(&where);
    EXPECT_EQ(where.x, 40);
    EXPECT_EQ(where.y, 5);
}

TEST_F(Caret, HidingNestsAndDestroyingErases) {
    HWND w = whiteWindow();
    CreateCaret(w, 0, 1, 8);
    ShowCaret(w);
    ASSERT_TRUE(caretAt(w, 0, 0));
    HideCaret(w);
    HideCaret(w);
    EXPECT_FALSE(caretAt(w, 0, 0));
    ShowCaret(w);
    // Two blink times make a full cycle and lead back to the phase in which a visible caret is
    // drawn, so a caret shown too early would be seen here.
    fakeHost().clock += 2 * GetCaretBlinkTime();
    EXPECT_FALSE(caretAt(w, 0, 0)) << "hidden twice, shown once: still hidden";
    ShowCaret(w);
    EXPECT_TRUE(caretAt(w, 0, 0));
    DestroyCaret();
    EXPECT_FALSE(caretAt(w, 0, 0));
    fakeHost().clock += 2 * GetCaretBlinkTime();
    EXPECT_FALSE(caretAt(w, 0, 0)) << "a destroyed caret does not blink";
}

TEST_F(Caret, SurvivesARepaintOfItsWindow) {
    HWND w = whiteWindow();
    CreateCaret(w, 0, 3, 10);
    SetCaretPos(20, 20);
    ShowCaret(w);
    ASSERT_TRUE(caretAt(w, 21, 25));
    InvalidateRect(w, nullptr, TRUE);
    EXPECT_TRUE(caretAt(w, 21, 25)) << "drawn again after the background was erased";
    fakeHost().clock += GetCaretBlinkTime();
    EXPECT_FALSE(caretAt(w, 21, 25)) << "and still in step with its blinking";
}

TEST_F(Caret, BlinkTimeCanBeSetAndCallsWithoutACaretDoNothing) {
    SetCaretPos(3, 3);
    ShowCaret(0);
    HideCaret(0);
    DestroyCaret();
    // The old blink time is kept and put back at the end, so the change does not reach beyond this
    // test.
    UINT old = GetCaretBlinkTime();
    SetCaretBlinkTime(200);
    EXPECT_EQ(GetCaretBlinkTime(), 200u);
    HWND w = whiteWindow();
    CreateCaret(w, 0, 2, 4);
    ShowCaret(w);
    // One new blink time has to be enough to turn the caret off.
    fakeHost().clock += 200;
    EXPECT_FALSE(caretAt(w, 0, 0));
    SetCaretBlinkTime(old);
    DestroyCaret();
}

class Clipboard : public UserTest {
protected:
    // The clipboard lives as long as the program; each test leaves it empty for the next.
    void TearDown() override {
        // EmptyClipboard fails while the clipboard is closed, so it is opened first, here without
        // an owner window.
        OpenClipboard(0);
        EmptyClipboard();
        CloseClipboard();
        UserTest::TearDown();
    }

    static HGLOBAL textBlock(const char* text) {
        // The extra byte is for the terminating NUL, which strcpy writes and textOf needs to find
        // the end.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::strcpy(static_cast<char*>(GlobalLock(block)), text);
        GlobalUnlock(block);
        return block;
    }
    static std::string textOf(HANDLE block) {
        // The text is copied while the block is locked, so the result stays valid after the
        // unlock.
        std::string text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
        return text;
    }
};

TEST_F(Clipboard, TextReachesTheHostAndComesBackFromIt) {
    HWND w = topLevel("Owner", WS_POPUP);
    ASSERT_TRUE(OpenClipboard(w));
    EXPECT_FALSE(OpenClipboard(w)) << "only one opener at a time";
    EXPECT_TRUE(EmptyClipboard());
    // The line break and the byte above 127 must both reach the host unchanged. The block is not
    // freed here, since the clipboard now owns it.
    EXPECT_NE(SetClipboardData(CF_TEXT, textBlock("line one\r\nline \xE9")), 0);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(fakeHost().clipboard, std::string("line one\r\nline \xE9"));

    // Another program copies something: the next reader gets it.
    fakeHost().clipboard = "from elsewhere";
    // Nothing was set through SetClipboardData this time; the answer follows the text the host
    // holds.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(w));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, 0);
    EXPECT_EQ(textOf(data), "from elsewhere");
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(Clipboard, ItsDataIsFreedWhenTheHostStops) {
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    HGLOBAL block = textBlock("kept until the end");
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    // Closing the clipboard keeps the block alive; only releaseClipboard below frees it, after
    // which its size reads 0.
    ASSERT_NE(GlobalSize(block), 0u);
    user::releaseClipboard();
    EXPECT_EQ(GlobalSize(block), 0u) << "the block given to the clipboard is freed";
}

TEST_F(Clipboard, RefusesWhatIsNotOpen) {
    HGLOBAL block = textBlock("x");
    // A refused block stays with the caller, which is why this test frees it itself.
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), 0);
    EXPECT_EQ(GetClipboardData(CF_TEXT), 0);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    GlobalFree(block);
}

} // namespace
} // namespace platform::testing
