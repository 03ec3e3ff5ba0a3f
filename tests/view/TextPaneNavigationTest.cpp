/*
 * Drives the pane with keys played through the host and with scroll messages sent straight to its
 * window, then compares the rows on the screen with the buffer's page marks and the scroll bars.
 * Each test opens a pane of a known size in cells, so the expected first line follows from the
 * line count and the rows. The last tests cover the conversion between lines and bar positions,
 * first through a pane and then by calling the scroller's functions alone.
 */
#include "tests/view/PaneFixture.h"
#include "view/TextPaneScroller.h"

namespace {

using TextPaneNavigation = PaneFixture;

TEST_F(TextPaneNavigation, CtrlEndShowsTheLastPageAndUpScrollsBackOneLine) {
    open(numberedLines(100), 20, 20);
    play("key Ctrl+End");
    EXPECT_EQ(shownRow(0), "line 81");
    EXPECT_EQ(shownRow(19), "line 100");
    EXPECT_EQ(pane->fileBuffer.pageStartMark.line, 81);
    EXPECT_EQ(pane->fileBuffer.lineCount, 100);
    // The column is kept from zero, while lines and bar positions count from one.
    EXPECT_EQ(pane->firstColumn + 1, 1);
    EXPECT_EQ(pane->verticalScroll->position, 81);
    EXPECT_GT(commandStateUpdates, 0);
    play("key Up");
    EXPECT_EQ(shownRow(0), "line 80");
    EXPECT_EQ(shownRow(19), "line 99");
}

TEST_F(TextPaneNavigation, DownStopsAtTheLastLineUnlessCtrlEndLeftTheCursorBehindIt) {
    open(numberedLines(30), 20, 10);
    play("key PageDown PageDown");
    EXPECT_EQ(shownRow(9), "line 30");
    play("key Down");
    EXPECT_EQ(shownRow(0), "line 21") << "the last row already shows the last line";
    play("key Ctrl+Home Ctrl+End Down");
    EXPECT_EQ(shownRow(0), "line 22");
    EXPECT_EQ(shownRow(9).substr(0, 4), "----") << "the end-of-file row";
}

TEST_F(TextPaneNavigation, RightThreeTimesThenCtrlLeftScrollsTheColumns) {
    open("abcdefgh\n", 20, 4);
    std::vector<int> statusColumns;
    std::vector<std::string> firstRows;
    // The keys are played one at a time so that the column and the row are recorded after each; a
    // single script would show only the final state.
    for (const char* keys : {"Right", "Right", "Right", "Ctrl+Left"}) {
        play(std::string("key ") + keys);
        statusColumns.push_back(pane->firstColumn + 1);
        firstRows.push_back(shownRow(0));
    }
    EXPECT_EQ(statusColumns, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(firstRows, (std::vector<std::string>{"bcdefgh", "cdefgh", "defgh", "abcdefgh"}));
    EXPECT_EQ(pane->horizontalScroll->position, 1);
    play("key Left");
    EXPECT_EQ(pane->firstColumn, 0) << "Left stops at the first column";
}

TEST_F(TextPaneNavigation, PageUpWithFewerLinesAboveShowsTheFirstPage) {
    open(numberedLines(50), 20, 10);
    pane->fileBuffer.goToLine(5);
    pane->redrawPage();
    play("key PageUp");
    EXPECT_EQ(shownRow(0), "line 1");
    EXPECT_EQ(pane->fileBuffer.pageStartMark.line, 1);
    EXPECT_EQ(pane->fileBuffer.pageEndMark.line, 11);
    play("key PageDown");
    EXPECT_EQ(shownRow(0), "line 11");
}

TEST_F(TextPaneNavigation, ThumbReleasedAtTheTopTheBottomOrBetween) {
    open(numberedLines(200), 20, 10);
    struct Case {
        int16_t thumb;
        std::string firstRow;
    };
    // Position 200 is held back to 191, the start of the last full page (200 - 10 + 1). The case
    // of 57 stands last because the drag check below expects that page to be still there.
    const Case cases[] = {{150, "line 150"}, {200, "line 191"}, {1, "line 1"}, {57, "line 57"}};
    for (const Case& c : cases) {
        SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(c.thumb, 0));
        EXPECT_EQ(shownRow(0), c.firstRow) << c.thumb;
    }
    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBTRACK, MAKELPARAM(120, 0));
    EXPECT_EQ(shownRow(0), "line 57") << "nothing moves while the thumb is dragged";
}

TEST_F(TextPaneNavigation, ScrollBarLinesAndPages) {
    open(numberedLines(100), 20, 10);
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(shownRow(0), "line 2");
    SendMessage(pane->handle, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(shownRow(0), "line 12");
    SendMessage(pane->handle, WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(shownRow(0), "line 2");
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(shownRow(0), "line 1");
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(shownRow(0), "line 1") << "the bar at its minimum moves nothing";
    SendMessage(pane->handle, WM_HSCROLL, SB_PAGEDOWN, 0);
    // A horizontal page is 10 columns in this pane of 20, and the bottom of the bar is column 255
    // however short the text is.
    EXPECT_EQ(pane->firstColumn, 10);
    SendMessage(pane->handle, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(pane->firstColumn, 255);
    SendMessage(pane->handle, WM_HSCROLL, SB_TOP, 0);
    EXPECT_EQ(pane->firstColumn, 0);
}

TEST_F(TextPaneNavigation, APaneWithOnlyAHorizontalBarIgnoresVerticalActions) {
    // Without a vertical bar the pointer is null, so vertical actions must end before they use it,
    // while the horizontal bar goes on working.
    open(numberedLines(30), 20, 5, false, true);
    EXPECT_EQ(pane->verticalScroll, nullptr);
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(20, 0));
    EXPECT_EQ(shownRow(0), "line 1");
    SendMessage(pane->handle, WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(shownRow(0), "ine 1");
}

// A file of more lines than a bar's 16 bits hold: the bar stands for the lines proportionally.
TEST_F(TextPaneNavigation, ABarOverMillionsOfLinesLandsOnTheRightLines) {
    constexpr int32_t lines = 1'000'000;
    std::string bytes;
    for (int32_t i = 1; i <= lines; ++i)
        bytes += std::to_string(i) + "\n";
    open(bytes, 20, 10);
    ScrollState* bar = pane->verticalScroll;
    EXPECT_EQ(bar->minimum, 1);
    EXPECT_EQ(bar->maximum, TextPaneScroller::barLimit);

    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(TextPaneScroller::barLimit / 2, 0));
    int32_t middle = TextPaneScroller::lineAt(TextPaneScroller::barLimit / 2, lines);
    // The tolerance is the number of lines that two steps of the bar stand for, since one position
    // covers many lines.
    EXPECT_NEAR(middle, lines / 2, 2 * lines / TextPaneScroller::barLimit) << "half the bar, half the lines";
    EXPECT_EQ(shownRow(0), std::to_string(middle));
    EXPECT_EQ(bar->position, TextPaneScroller::barLimit / 2);

    for (int i = 1; i <= 3; ++i) {
        SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(shownRow(0), std::to_string(middle + i)) << "one line a click";
        // The position is worked out anew from the line. One line is less than a step of the bar,
        // so a click may leave the thumb where it is although the text moves.
        EXPECT_EQ(bar->position, TextPaneScroller::barPosition(middle + i, lines));
    }
    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(TextPaneScroller::barLimit, 0));
    EXPECT_EQ(shownRow(9), std::to_string(lines));
    EXPECT_EQ(bar->position, TextPaneScroller::barLimit - 1) << "the page starts above the last line";
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(shownRow(0), std::to_string(lines - 8));
    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(1, 0));
    EXPECT_EQ(shownRow(0), "1");
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(shownRow(0), "2");
    EXPECT_EQ(bar->position, 2) << "one line below the top already leaves the minimum";
}

TEST_F(TextPaneNavigation, BarPositionsAndLinesMapBothWays) {
    // The counts include both sides of the 16-bit limit and one near the end of int32_t, where a
    // 32-bit product of line and position would overflow.
    for (int32_t lines : {5, 32767, 32768, 1'000'000, 2'000'000'000}) {
        for (int16_t position : {int16_t{2}, int16_t{100}, int16_t{16000}, int16_t{32766}}) {
            if (position > TextPaneScroller::barMaximum(lines)) continue;
            int32_t line = TextPaneScroller::lineAt(position, lines);
            EXPECT_EQ(TextPaneScroller::barPosition(line, lines), position) << lines << " " << position;
            if (line > 2) {
                // The line before must map to a smaller position, which shows that lineAt gives
                // the first of the lines sharing one.
                EXPECT_LT(TextPaneScroller::barPosition(line - 1, lines), position)
                    << lines << " " << position;
            }
        }
        EXPECT_EQ(TextPaneScroller::barPosition(lines, lines), TextPaneScroller::barMaximum(lines));
        EXPECT_EQ(TextPaneScroller::barPosition(1, lines), 1);
    }
}

} // namespace
