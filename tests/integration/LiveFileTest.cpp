/*
 * Runs the viewer on scripts that append to, truncate, rename, rewrite or delete an open file, and
 * checks in the dumps which lines the page then shows. Some tests switch following on with
 * Shift+F5 and give the viewer a wait before the dump; the reload tests leave it off and ask for
 * the new content themselves. The expected status text "Line a/b" pairs the top line of the page
 * with the file's line count, so it tells a page that moved from one that only learned of more
 * lines.
 */
#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerLiveFile : public ViewerRun {
protected:
    // The files are written anew for each test because the scripts change them. Thirty lines are
    // more than a page holds, so the page can stand at the end or away from it.
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
        writeNumberedLines("other.txt", 3);
    }

    // The first text row of the pane of the file, without the blanks that fill the row.
    static std::string firstPaneRow(const std::string& dump, const std::string& file = "long.txt") {
        // at(0) cannot throw: paneRows returns at least its placeholder row.
        return paneRows(dump, file).at(0);
    }
    // The pane's text rows, top down, without the blanks that fill them.
    static std::vector<std::string> paneRows(const std::string& dump, const std::string& file = "long.txt") {
        std::vector<std::string> rows;
        // For a row of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // row becomes an empty string.
        if (auto pane = paneRect(dump, file))
            for (const DumpText& run : textsWithin(dump, *pane))
                rows.push_back(run.text.substr(0, run.text.find_last_not_of(' ') + 1));
        // A missing pane and a pane without text both end here, so a comparison fails with a
        // readable value instead of an exception.
        if (rows.empty()) rows.push_back("(no rows)");
        return rows;
    }
    // Both signs are required: the check mark on menu item 821 and the quoted word, which alone
    // could also come from the title of a message box.
    static bool follows(const std::string& dump) {
        return contains(menuItem(dump, 821), " checked") && contains(dump, "\"Follow\"");
    }
};

// The pane shows 7 rows; Ctrl+End shows lines 24 to 30.
TEST_F(ViewerLiveFile, FollowMovesWithTheEndWhenThePageShowsItElseOnlyTheCountGrows) {
    RunResult result = run("key Shift+F5 Ctrl+End\n"
                           "append long.txt \"line 31\\n\"\nwait 100\ndump\n"
                           "key Ctrl+Home\n"
                           "append long.txt \"line 32\\n\"\nwait 100\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The count is asserted before the dumps are indexed, since a missing one would be read out of
    // bounds.
    ASSERT_EQ(result.dumps().size(), 2u);
    const std::string atEnd = result.dumps()[0];
    EXPECT_TRUE(follows(atEnd)) << atEnd;
    EXPECT_EQ(paneRows(atEnd).front(), "line 25") << atEnd;
    EXPECT_EQ(paneRows(atEnd).back(), "line 31") << atEnd;
    // With 7 rows and 31 lines the top line is 31 - 7 + 1 = 25.
    EXPECT_TRUE(contains(atEnd, "\"Line 25/31 Col 1\"")) << atEnd;
    const std::string elsewhere = result.dumps()[1];
    EXPECT_EQ(firstPaneRow(elsewhere), "line 1") << elsewhere;
    EXPECT_TRUE(contains(elsewhere, "\"Line 1/32 Col 1\"")) << elsewhere;
}

TEST_F(ViewerLiveFile, ALineAppendedInTwoHalvesShowsAsOneLine) {
    RunResult result = run("key Shift+F5 Ctrl+End\n"
                           "append long.txt \"line 31\\nline 3\"\nwait 100\ndump\n"
                           "append long.txt \"2\\n\"\nwait 100\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_EQ(paneRows(result.dumps()[0]).back(), "line 3") << result.dumps()[0];
    std::vector<std::string> rows = paneRows(result.dumps()[1]);
    EXPECT_EQ(rows, (std::vector<std::string>{"line 26", "line 27", "line 28", "line 29", "line 30",
                                              "line 31", "line 32"}))
        << result.dumps()[1];
    EXPECT_TRUE(contains(result.dumps()[1], "\"Line 26/32 Col 1\"")) << result.dumps()[1];
}

// Rotated (renamed, a new file made under the name) or truncated, the file is read from its start.
TEST_F(ViewerLiveFile, ARotatedOrTruncatedFileIsReadAnewFromItsStart) {
    const struct {
        const char* change;
        const char* script;
    } cases[] = {
        {"rotated", "rename long.txt long.txt.1\nwrite long.txt \"new 1\\nnew 2\\n\"\n"},
        {"truncated", "truncate long.txt\nappend long.txt \"new 1\\nnew 2\\n\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The case before has replaced or cut the file, so each one starts from 30 lines again.
        writeNumberedLines("long.txt", 30);
        writeSettings(""); // each case chooses Follow afresh
        RunResult result =
            run(std::string("key Shift+F5 Down Down\n") + c.script + "wait 100\ndump\n", {"long.txt"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 1u);
        const std::string dump = result.dumps()[0];
        EXPECT_EQ(paneRows(dump).at(0), "new 1") << dump;
        EXPECT_EQ(paneRows(dump).at(1), "new 2") << dump;
        EXPECT_TRUE(contains(dump, "\"Line 1/2 Col 1\"")) << dump;
        EXPECT_TRUE(follows(dump)) << dump;
    }
}

TEST_F(ViewerLiveFile, ADeletedFileStopsTheFollowingAndSaysSoOnce) {
    RunResult result = run("key Shift+F5 Down\ndelete long.txt\nwait 1100\ndump\nkey Enter\n"
                           "write long.txt \"again\\n\"\nwait 1100\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_TRUE(contains(result.dumps()[0],
                         "box \"Follow\" \"long.txt was deleted: its window no longer follows it\""))
        << result.dumps()[0];
    const std::string after = result.dumps()[1];
    EXPECT_FALSE(contains(after, "box ")) << after;
    EXPECT_FALSE(follows(after)) << after;
    EXPECT_FALSE(contains(after, "\"Follow\"")) << after;
    EXPECT_EQ(firstPaneRow(after), "line 2") << after;
    EXPECT_TRUE(contains(after, "\"Line 2/30 Col 1\"")) << after;
}

// There is no line to stand on before the append, so this covers the step from no content to a
// first line.
TEST_F(ViewerLiveFile, AnEmptyFileFollowedShowsItsFirstLines) {
    writeFile("empty.txt", "");
    RunResult result = run("key Shift+F5\nappend empty.txt \"first\\n\"\nwait 100\ndump\n", {"empty.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 1u);
    EXPECT_EQ(firstPaneRow(result.dumps()[0], "empty.txt"), "first") << result.dumps()[0];
    EXPECT_TRUE(contains(result.dumps()[0], "\"Line 1/1 Col 1\"")) << result.dumps()[0];
}

TEST_F(ViewerLiveFile, FindNextAfterGrowthFindsTheNewLines) {
    // The search text comes from the settings, so F3 can search without a dialog being filled in
    // first.
    writeSettings("[Find]\nLastSearch=fresh\n");
    RunResult result = run("key Shift+F5 F3\ndump\nkey Enter\n"
                           "append long.txt \"a fresh line\\n\"\nwait 100\nkey F3\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_TRUE(contains(result.dumps()[0], "box \"Find Next\" \"\\\"fresh\\\" not found\""))
        << result.dumps()[0];
    const std::string found = result.dumps()[1];
    EXPECT_FALSE(contains(found, "box ")) << found;
    // The found line stands three rows below the top of the page.
    EXPECT_EQ(paneRows(found).at(3), "a fresh line") << found;
    EXPECT_TRUE(contains(found, "\"Line 28/31 Col 1\"")) << found;
}

// The last choice holds for the windows opened afterwards, also in the next run; a viewer that never
// follows leaves the settings without the section.
TEST_F(ViewerLiveFile, TheLastChoiceOfFollowHoldsForNewWindows) {
    ASSERT_EQ(run("dump\n", {"long.txt"}).exitCode, 0);
    EXPECT_FALSE(contains(readFile("tessaral.ini"), "[Follow]"));
    // Follow is chosen in the window of long.txt, and other.txt is opened after that, so the dump
    // is taken with the later window open.
    RunResult chosen = run("key Shift+F5\ndrop \"Orvane Rova Varuer\" other.txt\ndump\n", {"long.txt"});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.errors;
    EXPECT_TRUE(follows(chosen.dumps().at(0))) << chosen.dumps().at(0);
    EXPECT_TRUE(contains(readFile("tessaral.ini"), "[Follow]\nNewWindows=1\n")) << readFile("tessaral.ini");
    // Nothing is pressed before the dump, so following there can come only from the saved choice.
    // Shift+F5 then switches it off, which is saved as 0 with the section kept.
    RunResult next = run("dump\nkey Shift+F5\n", {"long.txt"});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_TRUE(follows(next.dumps().at(0))) << next.dumps().at(0);
    EXPECT_TRUE(contains(readFile("tessaral.ini"), "[Follow]\nNewWindows=0\n")) << readFile("tessaral.ini");
}

TEST_F(ViewerLiveFile, ReloadShowsTheFileAsItIsNowFromTheSameLine) {
    // No waits are needed, as following is off and the reload itself reads the file. It is asked
    // for once by key and once by menu.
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
