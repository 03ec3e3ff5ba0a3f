#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerStatusBar : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 40);
        writeFile("a.txt", "alpha\n");
        writeFile("b.txt", "beta\n");
    }

    struct TextRun {
        int left = 0, top = 0, right = 0;
        std::string text;
    };

    // The frame's text runs whose text starts with prefix.
    static std::vector<TextRun> runsStartingWith(const std::string& dump, const std::string& prefix) {
        std::vector<TextRun> runs;
        for (const std::string& line : linesStartingWith(dump, "  text ")) {
            TextRun run;
            int bottom = 0;
            std::size_t open = line.find('"');
            run.text = line.substr(open + 1, line.rfind('"') - open - 1);
            int parsed =
                std::sscanf(line.c_str(), "  text %d %d %d %d", &run.left, &run.top, &run.right, &bottom);
            if (parsed == 4 && run.text.starts_with(prefix)) runs.push_back(run);
        }
        return runs;
    }

    // The texts the frame shows, without their positions.
    static std::vector<std::string> frameTexts(const std::string& dump) {
        std::vector<std::string> texts;
        for (const std::string& line : linesStartingWith(dump, "  text ")) {
            std::size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
        }
        return texts;
    }

    // The frame's one text that starts with prefix, or "" when there is none or more than one.
    static std::string textStartingWith(const std::string& dump, const std::string& prefix) {
        std::string found;
        int count = 0;
        for (const std::string& text : frameTexts(dump))
            if (text.starts_with(prefix)) {
                found = text;
                ++count;
            }
        return count == 1 ? found : "";
    }

    // The rows and columns of the size pane's "R by C".
    static bool paneSize(const std::string& dump, int& rows, int& columns) {
        for (const std::string& text : frameTexts(dump))
            if (std::sscanf(text.c_str(), "%d by %d", &rows, &columns) == 2 &&
                text == std::to_string(rows) + " by " + std::to_string(columns))
                return true;
        return false;
    }
};

// The line pane follows the page, the size pane gives the pane's rows and columns; closing the last file
// blanks the line pane and leaves the size shown.
TEST_F(ViewerStatusBar, PanesShowThePageLineAndThePaneSizeUntilTheLastFileCloses) {
    RunResult result = run("dump\nkey PageDown\ndump\nmenu File > Close\ndump\n", {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const std::string& opened = dumps[0];
    EXPECT_EQ(textStartingWith(opened, "Line "), "Line 1/40 Col 1") << opened;
    int rows = 0, columns = 0;
    ASSERT_TRUE(paneSize(opened, rows, columns)) << opened;
    EXPECT_GT(rows, 1);
    EXPECT_GT(columns, 1);

    const std::string& paged = dumps[1];
    EXPECT_EQ(textStartingWith(paged, "Line "), "Line " + std::to_string(1 + rows) + "/40 Col 1") << paged;
    int pagedRows = 0, pagedColumns = 0;
    ASSERT_TRUE(paneSize(paged, pagedRows, pagedColumns)) << paged;
    EXPECT_EQ(pagedRows, rows);
    EXPECT_EQ(pagedColumns, columns);

    const std::string& closed = dumps[2];
    EXPECT_TRUE(childTitles(closed).empty());
    EXPECT_EQ(textStartingWith(closed, "Line "), "") << closed;
    int closedRows = 0, closedColumns = 0;
    EXPECT_TRUE(paneSize(closed, closedRows, closedColumns)) << closed;
    EXPECT_EQ(closedRows, rows);
}

// The line pane holds its whole text for a file of 100,000 lines, clear of the size pane 517 (72 pixels
// wide, its text centred) and its gap; back on a short file, the line pane shows its text and nothing else.
TEST_F(ViewerStatusBar, TheLinePaneHoldsItsTextForLargeFiles) {
    writeNumberedLines("large.txt", 100000);
    RunResult result = run("key Ctrl+End\ndump\nkey Ctrl+F6\ndump\n", {"a.txt", "large.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const std::string& large = dumps[0];
    std::vector<TextRun> line = runsStartingWith(large, "Line ");
    std::vector<TextRun> size = runsStartingWith(large, "7 by ");
    ASSERT_EQ(line.size(), 1u) << large;
    ASSERT_EQ(size.size(), 1u) << large;
    EXPECT_TRUE(line[0].text.ends_with("/100000 Col 1")) << line[0].text;
    int sizePaneLeft = (size[0].left + size[0].right) / 2 - 36;
    EXPECT_LE(line[0].right, sizePaneLeft - 4 - 2) << large;

    const std::string& small = dumps[1];
    EXPECT_EQ(textStartingWith(small, "Line "), "Line 1/1 Col 1") << small;
    for (const TextRun& run : runsStartingWith(small, "")) {
        bool inLinePane = run.top == line[0].top && run.right > line[0].left && run.left < sizePaneLeft;
        EXPECT_TRUE(!inLinePane || run.text == "Line 1/1 Col 1") << "a remnant: " << run.text;
    }
}

// The line pane tells which child is active: each has its own line count.
TEST_F(ViewerStatusBar, TheLinePaneFollowsTheActiveChild) {
    RunResult result = run("dump\nkey Alt+P\ndump\n", {"a.txt", "long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_EQ(textStartingWith(result.dumps()[0], "Line "), "Line 1/40 Col 1") << result.dumps()[0];
    EXPECT_EQ(textStartingWith(result.dumps()[1], "Line "), "Line 1/1 Col 1") << result.dumps()[1];
}

// Prev Window walks back over the MDI children only: from the first child it stays there rather than
// taking the frame's margin strip, which comes before the children.
TEST_F(ViewerStatusBar, PrevWindowFromTheFirstChildKeepsIt) {
    RunResult result = run("key Alt+P\nkey Alt+P\ndump\nkey Alt+P\ndump\n", {"a.txt", "b.txt", "long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    for (const std::string& dump : result.dumps()) {
        EXPECT_EQ(textStartingWith(dump, "Line "), "Line 1/1 Col 1") << dump;
        std::vector<std::string> focused;
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL"))
            if (line.ends_with(" focused")) focused.push_back(line);
        ASSERT_EQ(focused.size(), 1u) << dump;
        EXPECT_NE(focused[0].find("\"a.txt\""), std::string::npos) << dump;
    }
}

} // namespace
} // namespace integration
