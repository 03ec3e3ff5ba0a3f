// The help format and WinHelp: the blocks a help text gives, missing and unreadable files refused, a real
// file shown in the help window with its title, scrolled by HELP_KEY and the keys, and closed by HELP_QUIT.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/api/shell.h"
#include "platform/shell/shell_private.h"
#include "tests/platform/host/headless_host.h"
#include "tests/support/TempFolder.h"

namespace platform::testing {
namespace {

using shell::HelpBlock;
using Kind = HelpBlock::Kind;

TEST(HelpFormat, BlocksOfAHelpText) {
    // The blank line before the title is skipped, and the title goes to document->title without
    // becoming a block.
    auto document = shell::parseHelpText("\n# The Title\n"
                                         "## Keys\n"
                                         "First line\n"
                                         "continued.\n"
                                         "\n"
                                         "  Ctrl+O\tOpen\n"
                                         "  F1\tHelp\n"
                                         "- one item\n"
                                         "  goes on\n"
                                         "### Details\r\n"
                                         "Last.\n");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->title, "The Title");
    std::vector<std::pair<Kind, std::string>> blocks;
    for (const HelpBlock& b : document->blocks)
        blocks.emplace_back(b.kind, b.text);
    // Neighbouring lines of one kind join into one block: plain lines with a space, indented ones
    // with a newline and without their indent. An indented line after an item does not continue it
    // but starts a Verbatim block, and the \r before a newline is dropped.
    std::vector<std::pair<Kind, std::string>> expected{{Kind::Heading, "Keys"},
                                                       {Kind::Paragraph, "First line continued."},
                                                       {Kind::Verbatim, "Ctrl+O\tOpen\nF1\tHelp"},
                                                       {Kind::Item, "one item"},
                                                       {Kind::Verbatim, "goes on"},
                                                       {Kind::Subheading, "Details"},
                                                       {Kind::Paragraph, "Last."}};
    EXPECT_EQ(blocks, expected);
    // The index counts all blocks, not just headings: Details is the sixth block, hence 5. Part of
    // a heading is enough to match, in either case.
    EXPECT_EQ(shell::findHeading(*document, "DETAIL"), 5u);
    EXPECT_FALSE(shell::findHeading(*document, "nothing"));
}

TEST(HelpFormat, TextsWithoutATitleAreNoHelp) {
    EXPECT_FALSE(shell::parseHelpText(""));
    // A title line counts only when no other text comes before it.
    EXPECT_FALSE(shell::parseHelpText("plain text\n# Late title\n"));
    // The literal is split because a hex escape takes in every hex digit that follows, and the E
    // of ELF is one.
    EXPECT_FALSE(shell::parseHelpText("\x7f"
                                      "ELF binary"));
}

// Gives each test a headless host and a help file with sixty filler paragraphs between its two
// headings, so that both never show on one page.
class WinHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream file(root / "viewer.hlp");
        file << "# Viewer Help\n## Opening files\nUse Open.\n";
        for (int i = 0; i < 60; ++i)
            file << "\nParagraph " << i << " of filler text that wraps across the page.\n";
        file << "## Searching\nFind looks for text.\n";
    }
    // Runs before the members are destroyed, so the help window closes while the host still
    // exists. HELP_QUIT needs no file name.
    void TearDown() override { WinHelp(0, nullptr, HELP_QUIT, 0); }
    HWND helpWindow() { return FindWindow("HelpViewer", nullptr); }
    std::string help() { return (root / "viewer.hlp").string(); }
    // The dump after the program has painted.
    std::string screen() {
        host.play("wait 1\ndump\n");
        // Dumps collect over the whole test; the last one is the one just asked for.
        return host.dumps().back();
    }

    HeadlessHost host;
    test_support::TempFolder temp{"help"};
    std::filesystem::path root = temp.path();
};

TEST_F(WinHelpTest, MissingUnreadableAndForeignFilesAreRefused) {
    std::ofstream(root / "other.txt") << "not a help file\n";
    std::filesystem::create_directory(root / "folder.hlp");
    // Refused in turn: a path with no file, a file that does not begin with a title, and a folder
    // whose name looks like a help file.
    for (std::string name : {"missing.hlp", "other.txt", "folder.hlp"})
        EXPECT_FALSE(WinHelp(0, (root / name).c_str(), HELP_INDEX, 0)) << name;
    EXPECT_FALSE(WinHelp(0, nullptr, HELP_INDEX, 0));
    // A refused call must not leave an empty help window behind.
    EXPECT_EQ(helpWindow(), 0);
}

// The dump holds only what the page shows, so the test tells the scroll position by which of the
// first and last headings appears in it.
TEST_F(WinHelpTest, ShowsTheFileWithItsTitleScrollsAndQuits) {
    ASSERT_TRUE(WinHelp(0, help().c_str(), HELP_INDEX, 0));
    HWND window = helpWindow();
    ASSERT_NE(window, 0);
    std::string first = screen();
    // The caption comes from the title line inside the file, not from the file's name.
    EXPECT_NE(first.find("window \"Viewer Help\""), std::string::npos);
    EXPECT_NE(first.find("\"Opening files\""), std::string::npos);
    EXPECT_EQ(first.find("\"Searching\""), std::string::npos);

    // End goes to the last page, where the last heading shows.
    host.feed("key End\n");
    std::string last = screen();
    EXPECT_NE(last.find("\"Searching\""), std::string::npos);
    EXPECT_EQ(last.find("\"Opening files\""), std::string::npos);

    // A keyword finds its heading; an unknown keyword changes nothing and fails.
    ASSERT_TRUE(WinHelp(0, help().c_str(), HELP_INDEX, 0));
    // HELP_INDEX has to return to the top first: End had already brought "Searching" into view, so
    // the keyword check below would otherwise pass even if HELP_KEY did nothing.
    EXPECT_NE(screen().find("\"Opening files\""), std::string::npos);
    EXPECT_TRUE(WinHelp(0, help().c_str(), HELP_KEY, reinterpret_cast<LPARAM>("search")));
    EXPECT_NE(screen().find("\"Searching\""), std::string::npos);
    EXPECT_FALSE(WinHelp(0, help().c_str(), HELP_KEY, reinterpret_cast<LPARAM>("printing")));

    // The handle is still the first one, so the later calls reused the window instead of opening
    // another.
    EXPECT_EQ(helpWindow(), window);
    EXPECT_TRUE(WinHelp(0, help().c_str(), HELP_QUIT, 0));
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
} // namespace platform::testing
