/*
 * Selects rows with the mouse or by setting the pane's row fields, copies them and reads the
 * clipboard back. A selection is a range of whole rows, from the first up to but not including the
 * last, and copying takes the file's bytes for those rows and hides the highlight. The clipboard
 * outlives a single pane, so it is emptied around each test.
 */
#include "platform/api/look.h"
#include "tests/view/PaneFixture.h"
#include "view/Clipboard.h"

namespace {

class TextPaneSelection : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        clearClipboard();
    }
    void TearDown() override {
        clearClipboard();
        PaneFixture::TearDown();
    }
    // The three points lie in different columns to show that only rows count. The move passes
    // through the row halfway, such as row 3 for a drag from 2 to 5.
    void drag(int fromRow, int toRow) {
        play("press " + cellPoint(4, fromRow) + "\nmove " + cellPoint(6, (fromRow + toRow) / 2) +
             "\nrelease " + cellPoint(2, toRow));
    }
};

TEST_F(TextPaneSelection, DraggingEitherWayBetweenRowsTwoAndFiveCopiesThreeLines) {
    open("zero\none\ttab\ntwo\r\nthree\nfour\nfive\n", 20, 8);
    // Both directions must give the same ordered range. Row 5 is its end and stays out of the
    // copy, so \"five\" is missing from the text.
    for (auto [from, to] : {std::pair{2, 5}, std::pair{5, 2}}) {
        drag(from, to);
        EXPECT_EQ(pane->selFirstRow, 2) << from << " to " << to;
        EXPECT_EQ(pane->selLastRow, 5) << from << " to " << to;
        EXPECT_TRUE(pane->selShown);
        EXPECT_EQ(GetCapture(), HWND{0}) << "the release gives the capture back";
        pane->copySelection();
        EXPECT_EQ(clipboardText(), "two\r\nthree\nfour\n") << "bytes unchanged, line ends included";
        EXPECT_FALSE(pane->selShown);
    }
}

// The copy ends the selection: no row stays highlighted, also where a repaint covers only part of the pane.
TEST_F(TextPaneSelection, CopyTakesTheHighlightFromEveryRowAtOnce) {
    open(numberedLines(10), 20, 8);
    drag(1, 5);
    pane->copySelection();
    // Only rows 0 to 2 are invalidated here, so rows 3 and 4 show the window colour only if the
    // copy itself had them repainted.
    RECT topRows{0, 0, static_cast<int16_t>(20 * cell.cx), static_cast<int16_t>(3 * cell.cy)};
    InvalidateRect(pane->handle, &topRows, TRUE);
    play("");
    POINT origin{0, 0};
    ClientToScreen(pane->handle, &origin);
    for (int row = 1; row < 5; ++row)
        EXPECT_EQ(host.pixel(origin.x + 19 * cell.cx + 1, origin.y + row * cell.cy + 1),
                  platform::host::pixelFromColor(GetSysColor(COLOR_WINDOW)))
            << "row " << row;
}

TEST_F(TextPaneSelection, AClickWithoutADragSelectsNothing) {
    open(numberedLines(10), 20, 8);
    play("click " + cellPoint(3, 3));
    EXPECT_FALSE(pane->dragging);
    pane->copySelection();
    // An empty string differs from \"(none)\": the copy of an empty range still puts a text of no
    // characters on the clipboard.
    EXPECT_EQ(clipboardText(), "");
}

TEST_F(TextPaneSelection, ASelectionBelowThePageCopiesOnToTheEndOfTheData) {
    open("a\nb\nc", 10, 2);
    pane->selAnchorRow = 1;
    // Row 40 lies far below the two rows of the page and behind the data, so the copy runs on past
    // the page and stops at the last byte, adding no newline.
    pane->selEndRow = 40;
    pane->copySelection();
    EXPECT_EQ(clipboardText(), "b\nc");
}

TEST_F(TextPaneSelection, CopyReachesTheClipboardWholeUpToTheFirstNul) {
    // Two lines of 70,001 bytes each make 140,002 bytes, more than a 16-bit size can hold.
    std::string longLine(70000, 'x');
    open(longLine + "\n" + longLine + "\nab" + std::string(1, '\0') + "cd\n", 20, 5);
    pane->selEndRow = 2;
    pane->copySelection();
    EXPECT_EQ(clipboardText(), longLine + "\n" + longLine + "\n") << "more than 65534 bytes";
    pane->selAnchorRow = 2;
    pane->selEndRow = 3;
    pane->copySelection();
    // Text on the clipboard ends at its first NUL, and clipboardText reads it the same way, so
    // \"cd\" does not appear.
    EXPECT_EQ(clipboardText(), "ab");
}

TEST_F(TextPaneSelection, ACopyWhileTheClipboardIsOpenElsewherePutsNothingThere) {
    open(numberedLines(3), 20, 5);
    pane->selEndRow = 1;
    pane->copySelection();
    EXPECT_TRUE(pane->clipboard->hasText());
    EXPECT_FALSE(pane->clipboard->hasBitmap());
    // While the test holds the clipboard open the pane cannot open it, so the first copy must
    // survive. The test has to close it again before clipboardText can read.
    ASSERT_TRUE(OpenClipboard(pane->handle));
    pane->selEndRow = 2;
    pane->copySelection();
    EXPECT_EQ(pane->clipboard->opened, 0);
    CloseClipboard();
    EXPECT_EQ(clipboardText(), "line 1\n");
}

TEST_F(TextPaneSelection, AnyKeyHidesTheSelection) {
    open(numberedLines(10), 20, 8);
    drag(1, 3);
    ASSERT_TRUE(pane->selShown);
    play("key A");
    EXPECT_FALSE(pane->selShown);
}

TEST_F(TextPaneSelection, AFoundLineStandsShowOffsetRowsBelowTheTop) {
    open(numberedLines(100), 20, 10);
    struct Case {
        int32_t line;
        int16_t showOffset;
        int foundRow; // -1: below the page
        std::string firstRow;
    };
    const Case cases[] = {
        {50, 3, 3, "line 47"},
        {2, 3, 1, "line 1"},
        {50, 10, -1, "line 40"},
    };
    for (const Case& c : cases) {
        pane->showOffset = c.showOffset;
        // These two calls set the marks as a search would leave them, at the start of the found
        // line.
        pane->fileBuffer.goToLine(c.line);
        pane->fileBuffer.foundMark.line = c.line;
        pane->showFoundLine(pane->fileBuffer.pageStartMark.position);
        EXPECT_EQ(shownRow(0), c.firstRow) << c.line;
        EXPECT_EQ(pane->fileBuffer.foundMark.line, c.line);
        EXPECT_EQ(pane->fileBuffer.pageStartMark.line, c.line - (c.foundRow < 0 ? c.showOffset : c.foundRow));
        if (c.foundRow >= 0) {
            EXPECT_EQ(shownRow(c.foundRow), "line " + std::to_string(c.line));
            EXPECT_EQ(pane->selFirstRow, c.foundRow);
            EXPECT_EQ(pane->selLastRow, c.foundRow + 1);
        }
    }
}

} // namespace
