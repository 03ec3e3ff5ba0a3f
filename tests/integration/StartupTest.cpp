#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using ViewerStartup = ViewerRun;

TEST_F(ViewerStartup, EmptyCommandLineOpensTheFrameWithTheDocumentCommandsGrey) {
    RunResult result = run("dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 1u);
    // dumps() builds a new vector at each call, so the text is copied; a reference into that
    // temporary would dangle after this line.
    const std::string dump = result.dumps()[0];
    EXPECT_TRUE(contains(dump, "window \"Orvane Rova Varuer\"")) << dump;
    EXPECT_TRUE(childTitles(dump).empty());
    // menuItem gives an empty string for a command the dump does not list, so a missing item fails
    // here just as one in the wrong state does.
    for (int command : {803, 804, 807, 808, 810, 811, 812})
        EXPECT_TRUE(menuItem(dump, command).ends_with(" greyed")) << command << "\n" << dump;
    for (int command : {802, 805, 814, 815, 817, 818})
        EXPECT_TRUE(menuItem(dump, command).ends_with(" enabled")) << command << "\n" << dump;
}

// A name as the dump quotes it: Windows-1252 shown in UTF-8, with quotes, backslashes and tabs escaped.
std::string quotedInDump(const std::string& name) {
    std::string quoted;
    for (unsigned char c : name) {
        if (c == '"' || c == '\\')
            quoted += std::string("\\") + static_cast<char>(c);
        else if (c == '\t')
            quoted += "\\t";
        else if (c >= 0xA0) // the Latin-1 half of Windows-1252, as two UTF-8 bytes
            quoted += std::string{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            quoted += static_cast<char>(c);
    }
    return quoted;
}

// The quoted texts of the MDI children the dump lists, as it quotes them, the one opened first first.
std::vector<std::string> quotedChildTitles(const std::string& dump) {
    std::vector<std::string> titles;
    for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL")) {
        size_t open = line.find('"');
        size_t close = open + 1;
        while (close < line.size() && line[close] != '"')
            close += line[close] == '\\' ? 2 : 1;
        titles.insert(titles.begin(), line.substr(open + 1, close - open - 1));
    }
    return titles;
}

// Each argument is one name, whatever it holds, as the shell or the desktop hands it over; hyphens where it
// begins are skipped.
TEST_F(ViewerStartup, EachArgumentOpensTheFileOfThatName) {
    const std::vector<std::string> files = {
        "x.txt", "y.txt", "a-b", "my file.txt", "tab\there.txt", "say \"hi\" it's.txt", "caf\xe9 \xff.txt"};
    for (const std::string& file : files)
        writeFile(file, "text\n");
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> opened; // first opened first
    };
    const Case cases[] = {
        {{"my file.txt", "x.txt"}, {"my file.txt", "x.txt"}},
        {{"-x.txt"}, {"x.txt"}},
        {{"--my file.txt"}, {"my file.txt"}},
        {{"x.txt", "-", "y.txt"}, {"x.txt", "y.txt"}},
        {{"a-b"}, {"a-b"}},
        {{"tab\there.txt", "say \"hi\" it's.txt", "caf\xe9 \xff.txt"},
         {"tab\there.txt", "say \"hi\" it's.txt", "caf\xe9 \xff.txt"}},
        {{"--iconic", "y.txt"}, {"y.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        RunResult result = run("dump\n", c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 1u);
        const std::string dump = result.dumps()[0];
        EXPECT_FALSE(contains(dump, "box ")) << dump;
        std::vector<std::string> expected;
        for (const std::string& name : c.opened)
            expected.push_back(quotedInDump(name));
        EXPECT_EQ(quotedChildTitles(dump), expected) << dump;
    }
}

TEST_F(ViewerStartup, MissingFileBetweenTwoGoodOnesIsReportedAndBothOthersOpen) {
    writeFile("a.txt", "alpha\n");
    writeFile("b.txt", "beta\n");
    // The box holds up the rest of the command line: the first dump finds it with only a.txt open,
    // Enter closes it, and the second dump finds b.txt on top of a.txt.
    RunResult result = run("dump\nkey Enter\ndump\n", {"a.txt", "missing.txt", "b.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u);
    EXPECT_TRUE(contains(result.dumps()[0], "box \"File does not exist\" \"missing.txt\""))
        << result.dumps()[0];
    EXPECT_EQ(childTitles(result.dumps()[0]), std::vector<std::string>{"a.txt"});
    const std::string after = result.dumps()[1];
    EXPECT_FALSE(contains(after, "box ")) << after;
    std::vector<std::string> titles = childTitles(after);
    EXPECT_EQ(titles, (std::vector<std::string>{"b.txt", "a.txt"})) << after;
    EXPECT_TRUE(menuItem(after, 803).ends_with(" enabled")) << after;
}

TEST_F(ViewerStartup, WindowMenuHoldsTheArrangementsTheTwoSwitchesAndTheChildren) {
    writeFile("a.txt", "alpha\n");
    RunResult result = run("dump\n", {"a.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    size_t start = dump.find("  menu \"Window\" enabled\n");
    ASSERT_NE(start, std::string::npos) << dump;
    // The search starts at the Window heading, and everything up to the Help heading is compared
    // as one text, so an extra, missing or reordered item fails. Without a Help heading, end is
    // npos and substr takes the rest of the dump, which fails too.
    size_t end = dump.find("  menu \"Help\"", start);
    EXPECT_EQ(dump.substr(start, end - start), "  menu \"Window\" enabled\n"
                                               "    item 751 \"Cascade\" enabled\n"
                                               "    item 752 \"Tile\" enabled\n"
                                               "    item 753 \"Arrange Icons\" enabled\n"
                                               "    item 2001 \"Next Window\" enabled\n"
                                               "    item 2002 \"Prev Window\" enabled\n"
                                               "    separator\n"
                                               "    item 1000 \"1 a.txt\" enabled checked\n");
}

// With three files the Window menu holds nine items: the item count that its pop-up state carries in the high
// byte must not pass it for a separator, in the dump nor in a menu choice.
TEST_F(ViewerStartup, AWindowMenuOfThreeFilesIsListedAndChosenFrom) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeFile(name, std::string(name) + "\n");
    RunResult result = run("menu Window > Tile\ndump\n", {"a.txt", "b.txt", "c.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    EXPECT_TRUE(contains(dump, "  menu \"Window\" enabled\n")) << dump;
    // The children's ids count up from 1000, so the third file has 1002; it was opened last and
    // carries the check mark.
    EXPECT_TRUE(contains(dump, "    item 1002 \"3 c.txt\" enabled checked\n")) << dump;
}

// A frame that ended maximised comes back maximised, unless the program is started as an icon; the file
// named with the option opens all the same.
TEST_F(ViewerStartup, AMinimisedStartWinsOverMaximised) {
    writeFile("a.txt", "alpha\n");
    // Written once for both cases: the second run starts from the settings as the first run left
    // them.
    writeSettings("[Window]\nMaximised=1\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* state;
    };
    // Each state starts with a blank, so ends_with matches it as a whole word at the end of the
    // frame's line.
    const Case cases[] = {{{"a.txt"}, " maximised"}, {{"--iconic", "a.txt"}, " minimised"}};
    for (const Case& c : cases) {
        RunResult result = run("dump\n", c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::string dump = result.dumps().at(0);
        EXPECT_TRUE(frameLine(dump).ends_with(c.state)) << c.state << "\n" << dump;
        EXPECT_EQ(childTitles(dump), std::vector<std::string>{"a.txt"}) << dump;
    }
}

} // namespace
} // namespace integration
