// The view children as the user handles them in the frame: maximised, minimised and moved between, closed
// by their system menus, and opened beyond what the window manager can hold.
#include <optional>
#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerWindows : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            writeNumberedLines(name, 40);
    }

    // The state words behind the rectangle of the child's line in the dump, "" when it is not listed.
    static std::string childState(const std::string& dump, const std::string& title) {
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL"))
            if (contains(line, " \"" + title + "\" ")) return line.substr(line.find(" enabled"));
        return "";
    }

    // The text of the status bar's size pane ("%d by %d"), "" when none is shown.
    static std::string sizePane(const std::string& dump) {
        for (const std::string& line : linesStartingWith(dump, "  text "))
            if (contains(line, " by ")) return line.substr(line.find('"'));
        return "";
    }
};

// The box at the left end of the menu bar is the maximised child's system menu: its Minimize minimises that
// child, not the frame. Next Window onto the icon while another child is maximised brings the icon back
// maximised, as choosing it from the Window menu's list does.
TEST_F(ViewerWindows, TheMaximisedChildsSystemBoxAndNextWindowActOnTheChildren) {
    RunResult result = run("dblclick \"c.txt\"\n"
                           "click 12 32\nkey N\ndump\n"
                           "dblclick \"b.txt\"\nkey Alt+N\ndump\n",
                           {"a.txt", "b.txt", "c.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u) << result.output;
    const std::string minimised = result.dumps()[0];
    EXPECT_TRUE(frameLine(minimised).ends_with(" enabled active")) << minimised;
    EXPECT_EQ(childState(minimised, "c.txt"), " enabled minimised") << minimised;

    const std::string next = result.dumps()[1];
    EXPECT_TRUE(contains(frameLine(next), "\"Orvane Rova Varuer - [c.txt]\"")) << next;
    EXPECT_EQ(childState(next, "c.txt"), " enabled focused maximised") << next;
    EXPECT_EQ(childState(next, "b.txt"), " enabled") << next;
    EXPECT_NE(sizePane(next), "\"0 by 0\"") << next;
}

// The MDI client's own scroll bars take room only while a child lies outside it: not beside a file opened
// maximised, whose client area fills the MDI client, and not for icons that Arrange Icons puts back where
// minimising put them.
TEST_F(ViewerWindows, NoClientScrollBarsBesideAMaximisedChildOrArrangedIcons) {
    writeSettings("[Window]\nOpenFilesMax=1\n");
    RunResult opened = run("dump\n", {"a.txt"});
    ASSERT_EQ(opened.exitCode, 0) << opened.errors;
    ASSERT_EQ(opened.dumps().size(), 1u) << opened.output;
    const std::string maximised = opened.dumps()[0];
    EXPECT_EQ(childState(maximised, "a.txt"), " enabled focused maximised") << maximised;
    std::vector<std::string> client = linesStartingWith(maximised, "  child MDICLIENT ");
    std::vector<std::string> child = linesStartingWith(maximised, "    child MDIchildCL ");
    ASSERT_EQ(client.size(), 1u) << maximised;
    ASSERT_EQ(child.size(), 1u) << maximised;
    std::optional<DumpRect> clientRect = rectOf(client[0]), childRect = rectOf(child[0]);
    ASSERT_TRUE(clientRect && childRect) << maximised;
    // The child's frame lies outside the client on every side.
    EXPECT_GT(childRect->right, clientRect->right) << maximised;
    EXPECT_GT(childRect->bottom, clientRect->bottom) << maximised;

    writeSettings("[Window]\nOpenFilesMax=0\n");
    RunResult arranged =
        run("dblclick \"b.txt\"\nclick 12 32\nkey N\ndump\nmenu Window > Arrange Icons\ndump\n",
            {"a.txt", "b.txt"});
    ASSERT_EQ(arranged.exitCode, 0) << arranged.errors;
    ASSERT_EQ(arranged.dumps().size(), 2u) << arranged.output;
    auto iconLine = [](const std::string& dump) {
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL"))
            if (line.ends_with(" minimised")) return line;
        return std::string();
    };
    ASSERT_NE(iconLine(arranged.dumps()[0]), "") << arranged.dumps()[0];
    EXPECT_EQ(iconLine(arranged.dumps()[1]), iconLine(arranged.dumps()[0])) << arranged.output;
}

// However the last child is closed, the document commands are greyed and the line pane is blank at once,
// before any further command.
TEST_F(ViewerWindows, ClosingTheLastChildByItsSystemMenuGreysTheDocumentCommands) {
    struct Case {
        const char* way;
        const char* script;
    };
    for (const Case& c :
         {Case{"system menu of the child", "click 14 80\nkey C\n"},
          Case{"double click on its system box", "dblclick 14 80\n"},
          Case{"system menu of the maximised child", "dblclick \"a.txt\"\nclick 12 32\nkey C\n"}}) {
        RunResult result = run(std::string(c.script) + "dump\n", {"a.txt"});
        ASSERT_EQ(result.exitCode, 0) << c.way << "\n" << result.errors;
        ASSERT_EQ(result.dumps().size(), 1u) << c.way << "\n" << result.output;
        const std::string dump = result.dumps()[0];
        ASSERT_TRUE(childTitles(dump).empty()) << c.way << "\n" << dump;
        for (int command : {803, 804, 807, 808, 810, 811, 812})
            EXPECT_TRUE(menuItem(dump, command).ends_with(" greyed")) << c.way << " " << command;
        for (const char* button : {"803", "804", "807", "810"}) {
            std::vector<std::string> line =
                linesStartingWith(dump, std::string("      child VisualCtrl ") + button);
            ASSERT_EQ(line.size(), 1u) << c.way << " " << button << "\n" << dump;
            EXPECT_TRUE(line[0].ends_with(" disabled")) << c.way << " " << line[0];
        }
        EXPECT_FALSE(contains(dump, "\"Line ")) << c.way << "\n" << dump;
    }
}

// The memory that holds files' data, as the memory line reports it: global memory and files mapped in place;
// -1 when the output has none.
long long fileDataMemory(const std::string& output) {
    std::vector<std::string> lines = linesStartingWith(output, "memory ");
    if (lines.empty()) return -1;
    long long total = 0;
    for (const std::string field : {" global ", " mapped "}) {
        size_t at = lines.back().find(field);
        if (at == std::string::npos) return -1;
        total += std::stoll(lines.back().substr(at + field.size()));
    }
    return total;
}

// Files beyond the windows the program may hold (lowered here, so that no thousands of windows are made)
// each give a box and keep none of their memory; the files that opened stay, and the menus still open,
// also when the files opened have taken every window there is (one of the two limits).
TEST_F(ViewerWindows, FilesBeyondTheWindowsThereAreGiveABoxAndTheirMemoryBack) {
    constexpr int files = 12;
    std::vector<std::string> names;
    for (int i = 0; i < files; ++i) {
        names.push_back("big" + std::to_string(i) + ".txt");
        writeNumberedLines(names.back(), 10000);
    }
    const long long fileSize = static_cast<long long>(readFile(names[0]).size());
    RunResult bare = run("memory\n");
    ASSERT_EQ(bare.exitCode, 0) << bare.errors;
    const long long withoutFiles = fileDataMemory(bare.output);
    ASSERT_GT(withoutFiles, 0) << bare.output;

    std::string script = "dump\n";
    for (int i = 0; i < files; ++i)
        script += "key Enter\n";
    script += "dump\nmemory\nmenu Window > Tile\nkey Alt+F\ndump\nkey Escape\n";
    for (const char* limit : {"30", "31"}) {
        RunResult result = run(script, names, std::string("TESSARAL_WINDOW_LIMIT=") + limit + " ");
        ASSERT_EQ(result.exitCode, 0) << limit << "\n" << result.errors;
        ASSERT_EQ(result.dumps().size(), 3u) << limit << "\n" << result.output;
        EXPECT_TRUE(contains(result.dumps()[0], "box \"Window could not be opened\" \"Memory unavailable\""))
            << limit << "\n"
            << result.dumps()[0];
        const std::string opened = result.dumps()[1];
        EXPECT_FALSE(contains(opened, "box ")) << limit << "\n" << opened;
        const long long shown = static_cast<long long>(childTitles(opened).size());
        EXPECT_GT(shown, 0) << limit << "\n" << opened;
        EXPECT_LT(shown, files) << limit << "\n" << opened;
        // The files that did not open hold no memory: what is held beyond the bare viewer is less than one
        // file more than the files shown.
        const long long held = fileDataMemory(result.output) - withoutFiles;
        EXPECT_GE(held, shown * fileSize) << limit;
        EXPECT_LT(held, (shown + 1) * fileSize) << limit;
        // Tile was chosen from its pop-up, and the File menu opens with its items.
        const std::string menus = result.dumps()[2];
        EXPECT_TRUE(contains(menus, "window \"\" ") && contains(menus, "\"Open\"")) << limit << "\n" << menus;
    }
}

} // namespace
} // namespace integration
