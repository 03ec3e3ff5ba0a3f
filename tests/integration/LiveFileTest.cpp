#include <string>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerLiveFile : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
    }

    // The first text row of the pane of long.txt, without the blanks that fill the row.
    static std::string firstPaneRow(const std::string& dump) {
        std::string text = firstPaneText(dump, "long.txt").text;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

TEST_F(ViewerLiveFile, ReloadShowsTheFileAsItIsNowFromTheSameLine) {
    RunResult result = run("key Down Down\n"
                           "append long.txt \"line 31\\nline 32\\n\"\n"
                           "key F5\ndump\n"
                           "write long.txt \"only\\n\"\n"
                           "menu File > Reload\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_EQ(firstPaneRow(result.dumps()[0]), "line 3") << result.dumps()[0];
    EXPECT_TRUE(contains(result.dumps()[0], "\"Line 3/32 Col 1\"")) << result.dumps()[0];
    // The page's line is gone: the last page, which is the whole file.
    EXPECT_EQ(firstPaneRow(result.dumps()[1]), "only") << result.dumps()[1];
    EXPECT_TRUE(contains(result.dumps()[1], "\"Line 1/1 Col 1\"")) << result.dumps()[1];
}

TEST_F(ViewerLiveFile, ReloadOfAFileNowMissingSaysSoAndKeepsTheWindowsData) {
    RunResult result = run("key Down\ndelete long.txt\nkey F5\ndump\nkey Enter\ndump\n", {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_TRUE(contains(result.dumps()[0], "box \"File does not exist\" \"long.txt\"")) << result.dumps()[0];
    EXPECT_FALSE(contains(result.dumps()[1], "box ")) << result.dumps()[1];
    EXPECT_EQ(childTitles(result.dumps()[1]).size(), 1u) << result.dumps()[1];
    EXPECT_EQ(firstPaneRow(result.dumps()[1]), "line 2") << result.dumps()[1];
    EXPECT_TRUE(contains(result.dumps()[1], "\"Line 2/30 Col 1\"")) << result.dumps()[1];
}

} // namespace
} // namespace integration
