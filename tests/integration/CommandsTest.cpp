#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerCommands : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
        writeFile("a.txt", "alpha\n");
        writeFile("b.txt", "beta\n");
    }

    // The title of the focused MDI child, or "" when none has the focus.
    static std::string focusedChild(const std::string& dump) {
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL"))
            if (line.ends_with(" focused"))
                return line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        return "";
    }

    // The first text row of the pane of long.txt, without the blanks that fill the row.
    static std::string firstPaneRow(const std::string& dump) {
        std::string text = firstPaneText(dump, "long.txt").text;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // A program on PATH that records the arguments it was started with in edited.txt.
    void writeFakeEditor(const std::string& name) const {
        writeFile(name, "#!/bin/sh\necho \"$@\" > edited.txt\n");
        std::filesystem::permissions(folder + "/" + name, std::filesystem::perms::owner_all);
    }

    // The editor runs on its own; its record may come after the viewer has ended.
    std::string editedArguments() const {
        for (int i = 0; i < 200 && !std::filesystem::exists(folder + "/edited.txt"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = readFile("edited.txt");
        return text.substr(0, text.find('\n'));
    }
};

TEST_F(ViewerCommands, FindNextAndFindPrevUseTheLastSearchOfTheSettings) {
    writeSettings("[Find]\nLastSearch=line 12\n");
    RunResult result = run("key F3\ndump\nkey Alt+F3\ndump\nkey Enter\n", {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    // Found from the command line, the line stands the pane's own 3 rows below the top.
    EXPECT_EQ(firstPaneRow(result.dumps()[0]), "line 9") << result.dumps()[0];
    EXPECT_FALSE(contains(result.dumps()[0], "box ")) << result.dumps()[0];
    // Find Prev searches upwards from the hit, above which no line holds the pattern.
    EXPECT_TRUE(contains(result.dumps()[1], "box \"Find\" \"\\\"line 12\\\" not found\""))
        << result.dumps()[1];
    EXPECT_EQ(firstPaneRow(result.dumps()[1]), "line 9");
}

// Dropped files open in the order of the drop, and take the configured offset for found lines.
TEST_F(ViewerCommands, DroppedFilesOpenInOrderWithTheConfiguredShowOffset) {
    writeSettings("[Find]\nLastSearch=line 12\nShowOffset=10\n");
    RunResult result = run("drop \"Orvane Rova Varuer\" a.txt b.txt long.txt\ndump\nkey F3\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    // Dropped names come as full paths; the last one dropped is on top.
    EXPECT_EQ(childTitles(result.dumps()[0]),
              (std::vector<std::string>{folder + "/long.txt", folder + "/b.txt", folder + "/a.txt"}));
    std::vector<std::string> rows = linesStartingWith(result.dumps()[1], "  text ");
    auto row = std::find_if(rows.begin(), rows.end(),
                            [](const std::string& line) { return contains(line, "\"line "); });
    ASSERT_NE(row, rows.end()) << result.dumps()[1];
    EXPECT_TRUE(contains(*row, "\"line 2 ")) << *row;
}

TEST_F(ViewerCommands, FindNextWithoutMatchShowsItsBoxAndKeepsThePage) {
    writeSettings("[Find]\nLastSearch=absent\n");
    RunResult result = run("key F3\ndump\nkey Enter\ndump\n", {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_TRUE(contains(result.dumps()[0], "box \"Find Next\" \"\\\"absent\\\" not found\""))
        << result.dumps()[0];
    EXPECT_EQ(firstPaneRow(result.dumps()[1]), "line 1") << result.dumps()[1];
}

TEST_F(ViewerCommands, CloseTakesTheActiveChildAndGreysTheCommandsWithTheLast) {
    RunResult result = run("menu File > Close\ndump\nmenu File > Close\ndump\n", {"a.txt", "b.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_EQ(childTitles(result.dumps()[0]), std::vector<std::string>{"a.txt"});
    EXPECT_TRUE(menuItem(result.dumps()[0], 803).ends_with(" enabled"));
    EXPECT_TRUE(childTitles(result.dumps()[1]).empty());
    for (int command : {803, 804, 807, 808, 810, 811, 812})
        EXPECT_TRUE(menuItem(result.dumps()[1], command).ends_with(" greyed")) << command;
}

TEST_F(ViewerCommands, ExitWritesTheSettingsAndAMaximisedFrameStartsMaximised) {
    writeSettings("[Find]\nLastSearch=kept\n");
    RunResult first = run("dblclick \"Orvane Rova Varuer\"\nmenu File > Exit\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    std::string settings = readFile("tessaral.ini");
    EXPECT_TRUE(contains(settings, "Maximised=1")) << settings;
    EXPECT_TRUE(contains(settings, "LastSearch=kept")) << settings;
    // The placement before maximising.
    for (const char* key : {"TopLeftx=0\n", "TopLefty=0\n", "Width=500\n", "Height=300\n"})
        EXPECT_TRUE(contains(settings, key)) << key << settings;

    RunResult second = run("dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    std::vector<std::string> frame = linesStartingWith(second.dumps().at(0), "window \"Orvane Rova Varuer\"");
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_TRUE(frame[0].ends_with(" maximised")) << frame[0];
}

// Alt+N and F7 go on to the next child, Alt+P back to the one opened before the active one.
TEST_F(ViewerCommands, NextAndPrevWindowKeysMoveTheActivation) {
    RunResult result =
        run("key Alt+N\ndump\nkey Alt+P\ndump\nkey F7\ndump\n", {"a.txt", "b.txt", "long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 3u);
    EXPECT_EQ(focusedChild(result.dumps()[0]), "b.txt");
    EXPECT_EQ(focusedChild(result.dumps()[1]), "a.txt");
    EXPECT_NE(focusedChild(result.dumps()[2]), "a.txt");
    EXPECT_EQ(childTitles(result.dumps()[2]).size(), 3u);
}

// The editor gets the file's name as it is, with nothing added to a name without an extension; the
// window leaves the viewer.
TEST_F(ViewerCommands, EditFileStartsTheEditorAndClosesTheWindow) {
    writeFakeEditor("fakeedit");
    writeFile("noext", "plain\n");
    writeSettings("[Editor]\nName=fakeedit\n");
    struct Case {
        const char* file;
        const char* arguments;
    };
    for (const Case& c : {Case{"noext", "noext"}, Case{"a.txt", "a.txt"}}) {
        std::filesystem::remove(folder + "/edited.txt");
        RunResult result = run("key Ctrl+E\ndump\n", {c.file}, "PATH=\"$PWD:$PATH\" ");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(childTitles(result.dumps().at(0)).empty()) << result.dumps()[0];
        EXPECT_EQ(editedArguments(), c.arguments);
    }
}

TEST_F(ViewerCommands, EditFileWithAnEditorThatDoesNotStartKeepsTheWindow) {
    writeSettings("[Editor]\nName=no-such-editor-here\n");
    RunResult result = run("key Ctrl+E\ndump\nkey Enter\n", {"a.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    EXPECT_TRUE(contains(dump, "box \"Tessaral\" \"Could not run editor\"")) << dump;
    EXPECT_EQ(childTitles(dump), std::vector<std::string>{"a.txt"});
}

// No program called Notepad exists here: the default editor falls back to the user's $EDITOR.
TEST_F(ViewerCommands, DefaultNotepadFallsBackToTheUsersEditor) {
    writeFakeEditor("fakeedit");
    RunResult result =
        run("key Ctrl+E\ndump\n", {"a.txt"}, "PATH=\"$PWD:/usr/bin:/bin\" VISUAL= EDITOR=fakeedit ");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(childTitles(result.dumps().at(0)).empty()) << result.dumps()[0];
    EXPECT_EQ(editedArguments(), "a.txt");
}

// The help file is the program's name with the extension hlp, beside it; a dot in the folder's name is no
// extension of the program's.
TEST_F(ViewerCommands, HelpOpensTheFileBesideTheProgramOrSaysItIsMissing) {
    std::filesystem::path copyFolder = std::filesystem::path(folder) / "viewer.v2";
    std::filesystem::create_directories(copyFolder);
    std::filesystem::copy_file(TESSARAL_PROGRAM, copyFolder / "tessaral");
    program = (copyFolder / "tessaral").string();

    RunResult missing = run("key F1\ndump\nkey Enter\n");
    ASSERT_EQ(missing.exitCode, 0) << missing.errors;
    EXPECT_TRUE(contains(missing.dumps().at(0), "box \"Tessaral\" \"Could not find help file\""))
        << missing.output;

    std::filesystem::copy_file(std::filesystem::path(TESSARAL_PROGRAM).parent_path() / "tessaral.hlp",
                               copyFolder / "tessaral.hlp");
    RunResult found = run("key F1\ndump\n");
    ASSERT_EQ(found.exitCode, 0) << found.errors;
    EXPECT_TRUE(contains(found.dumps().at(0), "window \"Orvane Rova Varuer Help\"")) << found.output;
    EXPECT_FALSE(contains(found.dumps().at(0), "box ")) << found.output;
}

} // namespace
} // namespace integration
