/*
 * Checks what the pane draws and how it divides its area into cells: the end-of-file row, the
 * range of the vertical bar, the numbers of rows and columns, and the colours of selected rows.
 * Text is compared through the host's dump, colours through single pixels of its screen.
 */
#include <cstring>

#include "platform/api/look.h"
#include "tests/view/PaneFixture.h"

namespace {

using TextPanePaint = PaneFixture;

TEST_F(TextPanePaint, EndOfFileRowNamesItselfOnlyWhenWiderThan25Cells) {
    struct Case {
        int columns;
        std::string row;
    };
    // The text with its two blanks takes 13 cells. At width 26 the other 13 are split into 6
    // dashes before and 7 after, so the odd dash goes to the right.
    const Case cases[] = {
        {25, std::string(25, '-')},
        {26, "------ end of file -------"},
        {30, "-------- end of file ---------"},
    };
    for (const Case& c : cases) {
        open("one\ntwo\n", c.columns, 5);
        std::vector<std::string> rows = shownRows();
        EXPECT_EQ(rows[0], "one" + std::string(c.columns - 3, ' ')) << c.columns;
        EXPECT_EQ(rows[2], c.row) << c.columns;
        EXPECT_EQ(rows[3], std::string(c.columns, ' ')) << "blank rows below, width " << c.columns;
        delete pane;
    }
}

TEST_F(TextPanePaint, VerticalRangeFollowsTheNewlineCount) {
    struct Case {
        std::string bytes;
        int16_t minimum;
        int16_t maximum;
    };
    // Without a newline the count is 0 and the range is 0 to 1; otherwise it runs from 1 to the
    // number of newlines.
    const Case cases[] = {{"no newline", 0, 1}, {"one\n", 1, 1}, {numberedLines(500), 1, 500}};
    for (const Case& c : cases) {
        open(c.bytes, 20, 5);
        EXPECT_EQ(pane->verticalScroll->minimum, c.minimum) << c.bytes.size();
        EXPECT_EQ(pane->verticalScroll->maximum, c.maximum) << c.bytes.size();
        EXPECT_EQ(pane->verticalScroll->page, 5);
        delete pane;
    }
}

TEST_F(TextPanePaint, ARowLessThanOneCellHighDrawsNothing) {
    open(numberedLines(3), 20, 5);
    // The fixed font's cells are 8 pixels wide, so 160 pixels make 20 columns, while a height one
    // pixel short of a cell divides to 0 rows.
    pane->layout(160, cell.cy - 1);
    EXPECT_EQ(pane->rows, 0);
    EXPECT_EQ(pane->columns, 20);
}

TEST_F(TextPanePaint, TheGridFollowsTheWidthOfWInTheCurrentFont) {
    open(numberedLines(3), 40, 10);
    RECT client;
    GetClientRect(pane->handle, &client);
    LOGFONT large{};
    // A negative height asks for the height of the characters without the internal leading, so the
    // new cell is surely taller than the old one.
    large.lfHeight = -2 * cell.cy;
    std::strcpy(large.lfFaceName, "Courier New");
    Font* bigger = new Font(FontRecord{large, 0}, pane->dc);
    // replaceFont hands back the font used before, and the caller has to delete it.
    delete pane->dc->replaceFont(bigger);
    pane->dc->begin();
    SIZE bigCell = pane->dc->textExtent("W", 1);
    pane->dc->end();
    ASSERT_GT(bigCell.cy, cell.cy);
    pane->layout(client.right, client.bottom);
    EXPECT_EQ(pane->rows, client.bottom / bigCell.cy);
    EXPECT_EQ(pane->columns, client.right / bigCell.cx);
}

TEST_F(TextPanePaint, SelectedRowsUseTheHighlightColoursAcrossThePadding) {
    open(numberedLines(10), 20, 8);
    play("press " + cellPoint(3, 2) + "\nrelease " + cellPoint(3, 4));
    POINT origin{0, 0};
    ClientToScreen(pane->handle, &origin);
    auto padding = [&](int row) {
        // Column 19 is the last of the 20 and lies behind the text, so the pixel shows only the
        // row's background.
        return host.pixel(origin.x + 19 * cell.cx + 1, origin.y + row * cell.cy + 1);
    };
    EXPECT_EQ(padding(2), platform::host::pixelFromColor(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(padding(3), platform::host::pixelFromColor(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(padding(4), platform::host::pixelFromColor(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(padding(1), platform::host::pixelFromColor(GetSysColor(COLOR_WINDOW)));
}

} // namespace
