#include <filesystem>

#include "tests/view/PaneFixture.h"
#include "view/TextPaneScroller.h"

namespace {

using TextPaneReload = PaneFixture;

// The file is rewritten under the pane with another number of lines; the page, the column and the found mark
// keep their lines where the new data has them.
TEST_F(TextPaneReload, KeepsThePlaceWhereTheFileStillHasItsLines) {
    const struct {
        const char* change;
        int newLines;
        int firstLine; // the page's first line after the reload
        int foundLine;
    } cases[] = {
        {"grew", 200, 41, 45},
        {"shrank, the page's line is left", 50, 41, 45},
        {"shrank past the page and the found line", 30, 11, 11},
        {"emptied", 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        open(numberedLines(100), 20, 20);
        pane->fileBuffer.goToLine(45);
        pane->fileBuffer.foundMark = pane->fileBuffer.readCursor;
        pane->fileBuffer.goToLine(41);
        play("key Right");
        ASSERT_EQ(shownRow(0), "ine 41");
        pane->selShown = 1;

        files.write("shown.txt", numberedLines(c.newLines));
        EXPECT_TRUE(pane->reload());
        EXPECT_EQ(pane->fileBuffer.lineCount, c.newLines);
        EXPECT_EQ(pane->fileBuffer.pageStartMark.line, c.firstLine);
        EXPECT_EQ(pane->fileBuffer.foundMark.line, c.foundLine);
        EXPECT_EQ(pane->firstColumn, 1) << "the column stays";
        EXPECT_EQ(pane->selShown, 0);
        if (c.newLines) {
            EXPECT_EQ(shownRow(0), "ine " + std::to_string(c.firstLine));
            EXPECT_EQ(pane->verticalScroll->maximum, TextPaneScroller::barMaximum(c.newLines));
            EXPECT_EQ(pane->verticalScroll->position, c.firstLine);
        }
        // Find Next goes on from the found mark, which stands at the start of its line.
        pane->fileBuffer.readCursor = pane->fileBuffer.foundMark;
        const char* found = pane->fileBuffer.readLine(8, 0, FileBuffer::forwards);
        std::string expected =
            c.newLines ? ("line " + std::to_string(c.foundLine) + "   ").substr(0, 8) : "(end)";
        EXPECT_EQ(std::string(found ? found : "(end)"), expected);
        delete pane;
        pane = nullptr;
    }
}

TEST_F(TextPaneReload, AFileNowMissingShowsTheBoxOfOpeningItAndKeepsTheData) {
    open(numberedLines(100), 20, 20);
    pane->fileBuffer.goToLine(30);
    pane->redrawPage();
    std::filesystem::remove(pane->fileBuffer.fileName);
    std::string name = pane->fileBuffer.fileName;
    BoxRecorder boxes;
    EXPECT_FALSE(pane->reload());
    EXPECT_EQ(boxes.boxes, (std::vector<ShownBox>{informationBox(name, "File does not exist")}));
    EXPECT_TRUE(pane->fileBuffer.isLoaded());
    EXPECT_EQ(pane->fileBuffer.lineCount, 100);
    EXPECT_EQ(pane->fileBuffer.pageStartMark.line, 30);
    EXPECT_EQ(shownRow(0), "line 30");
}

} // namespace
