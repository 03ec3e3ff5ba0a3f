#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerOpening : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
        writeFile("a.txt", "alpha\n");
        writeFile("b.txt", "beta\n");
    }

    // The state words behind the rectangle of the child's line in the dump.
    static std::string childState(const std::string& dump, const std::string& title) {
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL"))
            if (contains(line, " \"" + title + "\" ")) return line.substr(line.find(" enabled"));
        return "";
    }

    // The line pane's "Line %d/%d Col %d" of the dump.
    static std::string linePane(const std::string& dump) {
        for (const std::string& line : linesStartingWith(dump, "  text "))
            if (contains(line, "\"Line ")) return line.substr(line.find('"'));
        return "";
    }
};

// A found line stands the configured ShowOffset rows below the top in a file opened with Open, but the pane's
// own 3 rows in one named on the command line.
TEST_F(ViewerOpening, OpenAsksForTheFileAndGivesItTheConfiguredShowOffset) {
    writeSettings("[Find]\nShowOffset=10\nLastSearch=line 20\n");
    RunResult result = run("key F3\ndump\n"
                           "key Ctrl+O\ndump\ntype long.txt\nkey Enter\nkey F3\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 3u) << result.output;
    EXPECT_EQ(linePane(result.dumps()[0]), "\"Line 17/30 Col 1\"") << result.dumps()[0];

    const std::string asking = result.dumps()[1];
    ASSERT_EQ(linesStartingWith(asking, "window ").size(), 2u) << asking;
    EXPECT_TRUE(linesStartingWith(asking, "window ")[0].starts_with("window \"Open a file\" ")) << asking;

    const std::string opened = result.dumps()[2];
    EXPECT_EQ(childTitles(opened), (std::vector<std::string>{folder + "/long.txt", "long.txt"})) << opened;
    EXPECT_EQ(linePane(opened), "\"Line 10/30 Col 1\"") << opened;
    EXPECT_TRUE(firstPaneText(opened, folder + "/long.txt").text.starts_with("line 10 ")) << opened;
}

TEST_F(ViewerOpening, CancellingTheOpenDialogOpensNothingAndSaysNothing) {
    RunResult result = run("key Ctrl+O\nkey Escape\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    EXPECT_EQ(linesStartingWith(dump, "window ").size(), 1u) << dump;
    EXPECT_TRUE(childTitles(dump).empty()) << dump;
    EXPECT_FALSE(contains(dump, "box ")) << dump;
    EXPECT_TRUE(menuItem(dump, 803).ends_with(" greyed")) << dump;
}

// OpenFilesMax shows each child maximised as it opens; the one below takes the maximised state again when
// it becomes the active one.
TEST_F(ViewerOpening, OpenFilesMaxShowsTheChildrenMaximised) {
    struct Case {
        const char* setting;
        const char* state; // of the active child, before and after Prev Window
    };
    for (const Case& c : {Case{"0", " enabled focused"}, Case{"1", " enabled focused maximised"}}) {
        writeSettings(std::string("[Window]\nOpenFilesMax=") + c.setting + "\n");
        RunResult result = run("dump\nkey Alt+P\ndump\n", {"a.txt", "b.txt"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 2u) << result.output;
        EXPECT_EQ(childState(result.dumps()[0], "b.txt"), c.state) << c.setting << "\n" << result.dumps()[0];
        EXPECT_EQ(childState(result.dumps()[1], "a.txt"), c.state) << c.setting << "\n" << result.dumps()[1];
    }
}

// Files dropped on the minimised frame open; RestoreOnDropFile decides whether the frame comes back.
TEST_F(ViewerOpening, DroppingOnTheMinimisedFrameRestoresItWhenTheSettingSaysSo) {
    struct Case {
        const char* setting;
        bool minimisedAfter;
    };
    for (const Case& c : {Case{"1", false}, Case{"0", true}}) {
        writeSettings(std::string("[General]\nRestoreOnDropFile=") + c.setting + "\n");
        // The system menu's Minimize.
        RunResult result = run("key Alt+Space\nkey N\ndump\ndrop \"Orvane Rova Varuer\" a.txt\ndump\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 2u) << result.output;
        ASSERT_TRUE(frameLine(result.dumps()[0]).ends_with(" minimised")) << result.dumps()[0];
        const std::string dropped = result.dumps()[1];
        EXPECT_EQ(frameLine(dropped).ends_with(" minimised"), c.minimisedAfter) << c.setting << "\n"
                                                                                << dropped;
        EXPECT_EQ(childTitles(dropped), std::vector<std::string>{folder + "/a.txt"}) << dropped;
    }
}

} // namespace
} // namespace integration
