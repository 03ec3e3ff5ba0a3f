#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

const char* const frame = "\"Orvane Rova Varuer\"";

class ViewerToolBar : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
        // Find Next finds this line at once, and its selection enables Copy. The frame is wide enough for
        // the message pane to show the longest help text whole.
        writeSettings("[Window]\nWidth=700\n[Find]\nLastSearch=line 2\n");
    }

    // The dump line of the tool button with the command id, or "" when it is not shown.
    static std::string buttonLine(const std::string& dump, int command) {
        for (const std::string& line :
             linesStartingWith(dump, "      child VisualCtrl " + std::to_string(command) + " "))
            return line;
        return "";
    }
    // Each button's command id with true when it is enabled.
    static std::map<int, bool> buttonStates(const std::string& dump) {
        std::map<int, bool> states;
        for (int command : {802, 803, 804, 807, 810, 818}) {
            std::string line = buttonLine(dump, command);
            if (!line.empty()) states[command] = contains(line, " enabled");
        }
        return states;
    }
    static std::map<int, bool> states(bool close, bool edit, bool copy, bool find) {
        return {{802, true}, {803, close}, {804, edit}, {807, copy}, {810, find}, {818, true}};
    }
    static std::vector<std::string> windowLines(const std::string& dump) {
        return linesStartingWith(dump, "window ");
    }
};

// Open and Help alone at start, and disabled buttons take no clicks; a document enables Close, Edit File and
// Find, a selection Copy; closing the last document disables them again.
TEST_F(ViewerToolBar, ButtonsFollowTheActiveDocumentAndItsSelection) {
    RunResult result =
        run(std::string("dump\nclick ") + frame + " 810\nclick " + frame + " 803\ndump\n" +
            "key Ctrl+O\ntype long.txt\nkey Enter\ndump\nkey F3\ndump\nmenu File > Close\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 5u) << result.output;
    EXPECT_EQ(buttonStates(dumps[0]), states(false, false, false, false)) << dumps[0];
    // Each button 24 x 22 at its place in the bar, 2 below the bar's top.
    std::optional<DumpRect> bar;
    for (const std::string& line : linesStartingWith(dumps[0], "    child PaneWindowCL 0 "))
        if (std::optional<DumpRect> pane = rectOf(line); pane && pane->height() == 26) bar = pane;
    ASSERT_TRUE(bar) << dumps[0];
    for (auto [command, left] :
         {std::pair{802, 3}, {803, 32}, {804, 61}, {807, 89}, {810, 119}, {818, 148}}) {
        std::optional<DumpRect> button = rectOf(buttonLine(dumps[0], command));
        ASSERT_TRUE(button) << command;
        EXPECT_EQ(*button, (DumpRect{bar->left + left, bar->top + 2, bar->left + left + 24, bar->top + 24}))
            << command;
    }
    EXPECT_EQ(windowLines(dumps[1]).size(), 1u) << dumps[1];
    EXPECT_TRUE(childTitles(dumps[1]).empty()) << dumps[1];
    EXPECT_EQ(buttonStates(dumps[2]), states(true, true, false, true)) << dumps[2];
    EXPECT_EQ(buttonStates(dumps[3]), states(true, true, true, true)) << dumps[3];
    EXPECT_TRUE(contains(menuItem(dumps[3], 807), " enabled")) << dumps[3];
    EXPECT_EQ(buttonStates(dumps[4]), states(false, false, false, false)) << dumps[4];
}

TEST_F(ViewerToolBar, OpenButtonAsksForAFileAsTheMenuItemDoes) {
    RunResult result = run(std::string("menu File > Open\ndump\nkey Escape\nclick ") + frame +
                           " 802\ndump\ntype long.txt\nkey Enter\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 3u) << result.output;
    std::vector<std::string> byMenu = windowLines(dumps[0]), byButton = windowLines(dumps[1]);
    ASSERT_EQ(byMenu.size(), 2u) << dumps[0];
    EXPECT_TRUE(byMenu[0].starts_with("window \"Open a file\" ")) << dumps[0];
    ASSERT_EQ(byButton.size(), 2u) << dumps[1];
    EXPECT_EQ(byButton[0], byMenu[0]);
    EXPECT_EQ(childTitles(dumps[2]), (std::vector<std::string>{folder + "/long.txt"})) << dumps[2];
}

// The help text shows while the mouse rests on Copy, and the message pane is empty again at the next watch
// of the hover timer, half a second at the most after the mouse left.
TEST_F(ViewerToolBar, RestingOnCopyShowsItsHelpUntilTheMouseLeaves) {
    const std::string help = "\"Copy selected text to clipboard\"";
    RunResult result = run(std::string("key F3\ndump\nmove ") + frame +
                               " 807\nwait 100\ndump\nwait 1000\ndump\n" + "move 900 700\nwait 500\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 4u) << result.output;
    EXPECT_TRUE(contains(buttonLine(dumps[0], 807), " enabled")) << dumps[0];
    EXPECT_FALSE(contains(dumps[0], help)) << dumps[0];
    EXPECT_TRUE(contains(dumps[1], help)) << dumps[1];
    EXPECT_TRUE(contains(dumps[2], help)) << dumps[2];
    EXPECT_FALSE(contains(dumps[3], help)) << dumps[3];
}

// In a narrow frame the message pane clips the help text: the dump lists the part the pane shows, as the
// screen does, within the pane and left of the line pane's text.
TEST_F(ViewerToolBar, AHelpTextThatThePaneClipsIsListedAsFarAsItIsShown) {
    writeSettings("[Window]\nWidth=500\n[Find]\nLastSearch=line 2\n");
    RunResult result = run(std::string("key F3\nmove ") + frame + " 807\nwait 1000\ndump\n", {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    std::optional<DumpText> help;
    std::optional<DumpText> line;
    const std::string whole = "Copy selected text to clipboard";
    for (const DumpText& text : textsWithin(dump, DumpRect{0, 0, 1024, 768})) {
        if (text.text.size() >= 4 && text.text.size() < whole.size() && whole.starts_with(text.text))
            help = text;
        if (text.text.starts_with("Line ")) line = text;
    }
    ASSERT_TRUE(help && line) << dump;
    EXPECT_LE(help->rect.right, line->rect.left) << dump;
    EXPECT_EQ(help->rect.top, line->rect.top) << dump;
}

TEST_F(ViewerToolBar, PressingFindAndReleasingBesideItSendsNothing) {
    RunResult first = run("dump\n", {"long.txt"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.dumps().size(), 1u) << first.output;
    std::optional<DumpRect> find = rectOf(buttonLine(first.dumps()[0], 810));
    ASSERT_TRUE(find) << first.output;
    // Below the button, on the bar and outside the button.
    std::string beside =
        std::to_string(find->left + find->width() / 2) + " " + std::to_string(find->bottom + 1);

    RunResult result = run(std::string("press ") + frame + " 810\nmove " + beside + "\nrelease " + beside +
                               "\ndump\nclick " + frame + " 810\ndump\nkey Escape\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 2u) << result.output;
    EXPECT_EQ(windowLines(dumps[0]).size(), 1u) << dumps[0];
    // The same button still takes a click: the Find dialog opens.
    std::vector<std::string> clicked = windowLines(dumps[1]);
    ASSERT_EQ(clicked.size(), 2u) << dumps[1];
    EXPECT_TRUE(clicked[0].starts_with("window \"Find\" ")) << dumps[1];
}

} // namespace
} // namespace integration
