// The viewer's four dialogs driven through the real program: what they open with, what OK and Cancel do
// to the settings and the page, and how they look.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerDialogs : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        // "mark" stands on lines 10, 20 and 30 of 30.
        std::string lines;
        for (int i = 1; i <= 30; ++i)
            lines += (i % 10 == 0 ? "mark " : "line ") + std::to_string(i) + "\n";
        writeFile("long.txt", lines);
    }

    // The status bar's "Line %d/%d Col %d" of the page shown.
    static std::string linePane(const std::string& dump) {
        for (const std::string& line : linesStartingWith(dump, "  text ")) {
            auto at = line.find("\"Line ");
            if (at != std::string::npos) return line.substr(at + 1, line.rfind('"') - at - 1);
        }
        return "";
    }

    // The dump line of the topmost window's control with the id.
    static std::string control(const std::string& dump, int id) {
        for (const std::string& line : linesStartingWith(dump, "  child "))
            if (contains(line, " " + std::to_string(id) + " \"")) return line;
        return "";
    }

    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    // The rectangle that follows the last quote of a dump line.
    static Box rectOf(const std::string& line) {
        Box rect;
        std::sscanf(line.c_str() + line.rfind('"') + 1, "%d %d %d %d", &rect.left, &rect.top, &rect.right,
                    &rect.bottom);
        return rect;
    }

    static bool isChecked(const std::string& dump, int id) { return control(dump, id).ends_with(" checked"); }

    // The text the control shows, between the quotes of its dump line.
    static std::string controlText(const std::string& dump, int id) {
        std::string line = control(dump, id);
        auto first = line.find('"');
        return first == std::string::npos ? ""
                                          : line.substr(first + 1, line.find('"', first + 1) - first - 1);
    }
};

// Find Prev goes against the direction of the last Find: upwards after a downward one, downwards after an
// upward one. A found line stands three rows below the top of the page.
TEST_F(ViewerDialogs, FindPrevSearchesAgainstTheDirectionOfTheLastFind) {
    // From the pattern, Tab goes through the two check boxes to Down, the checked direction; Left checks Up.
    RunResult result = run("key Ctrl+F\ntype mark\nclick \"Find\" 1\ndump\nkey F3\ndump\n"
                           "menu Search > Find Prev\ndump\n"
                           "key Ctrl+F\nkey Tab Tab Tab Left\nclick \"Find\" 1\ndump\n"
                           "menu Search > Find Prev\ndump\nmenu Search > Find Prev\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_EQ(linePane(dumps[0]), "Line 7/30 Col 1") << dumps[0];
    EXPECT_EQ(linePane(dumps[1]), "Line 17/30 Col 1");
    EXPECT_EQ(linePane(dumps[2]), "Line 7/30 Col 1");
    // Upwards from the last line shown, 13, the Find stops at 10. A downward search after an upward hit
    // begins with the line found, so the first Find Prev finds line 10 once more and the second goes on.
    EXPECT_EQ(linePane(dumps[3]), "Line 7/30 Col 1") << dumps[3];
    EXPECT_EQ(linePane(dumps[4]), "Line 7/30 Col 1");
    EXPECT_EQ(linePane(dumps[5]), "Line 17/30 Col 1");
    EXPECT_FALSE(contains(result.output, "box ")) << result.output;
}

// A Find that finds nothing, and a Find Prev after it, show their boxes with the captions of their commands;
// the page stays where it was.
TEST_F(ViewerDialogs, NotFoundBoxesNameTheirCommands) {
    RunResult result = run("key Ctrl+F\ntype nowhere\nclick \"Find\" 1\ndump\nkey Enter\n"
                           "menu Search > Find Prev\ndump\nkey Enter\nkey F3\ndump\nkey Enter\ndump\n",
                           {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(contains(dumps[0], "box \"Find\" \"\\\"nowhere\\\" not found\"")) << dumps[0];
    EXPECT_TRUE(contains(dumps[1], "box \"Find\" \"\\\"nowhere\\\" not found\"")) << dumps[1];
    EXPECT_TRUE(contains(dumps[2], "box \"Find Next\" \"\\\"nowhere\\\" not found\"")) << dumps[2];
    EXPECT_FALSE(contains(dumps[3], "box ")) << dumps[3];
    EXPECT_EQ(linePane(dumps[3]), "Line 1/30 Col 1");
}

// Cancel leaves every setting as it was, in the next dialog and in the settings file, although the user
// changed every control before cancelling.
TEST_F(ViewerDialogs, CancelChangesNothing) {
    writeSettings("[Find]\nLastSearch=mark\n");
    RunResult result =
        run("key Ctrl+F\ntype zzz\nclick \"Find\" 107\nclick \"Find\" 108\nkey Tab Left\n"
            "click \"Find\" 2\nkey Ctrl+F\ndump\nkey Escape\n"
            "menu Options > Configuration\nclick \"Configuration\" 102\nclick \"Configuration\" 104\n"
            "click \"Configuration\" 100\nkey End\ntype 9\nclick \"Configuration\" 101\ntype x\n"
            "click \"Configuration\" 2\nmenu Options > Configuration\ndump\nkey Escape\n"
            "key F3\ndump\n",
            {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const std::string& find = dumps[0];
    EXPECT_EQ(controlText(find, 106), "mark") << find;
    EXPECT_FALSE(isChecked(find, 107));
    EXPECT_FALSE(isChecked(find, 108));
    EXPECT_FALSE(isChecked(find, 109));
    EXPECT_TRUE(isChecked(find, 110));
    const std::string& config = dumps[1];
    for (int box : {102, 104, 105})
        EXPECT_FALSE(isChecked(config, box)) << box << "\n" << config;
    EXPECT_TRUE(isChecked(config, 103)) << config; // RestoreOnDropFile is on by default
    EXPECT_EQ(controlText(config, 100), "3");
    EXPECT_EQ(controlText(config, 101), "Notepad");
    // Find Next still looks for the old pattern downwards, and finds it on line 10.
    EXPECT_EQ(linePane(dumps[2]), "Line 7/30 Col 1") << dumps[2];
    std::string settings = readFile("tessaral.ini");
    for (const char* kept : {"LastSearch=mark", "MatchCase=0", "UseRegExp=0", "OpenFilesMax=0",
                             "AddVScroll=0", "ShowOffset=3", "Name=Notepad"})
        EXPECT_TRUE(contains(settings, kept)) << kept << "\n" << settings;
}

// OK copies the Configuration dialog into the settings, which the file keeps.
TEST_F(ViewerDialogs, ConfigurationOkSavesEveryOption) {
    RunResult result =
        run("menu Options > Configuration\nclick \"Configuration\" 102\nclick \"Configuration\" 103\n"
            "click \"Configuration\" 104\nclick \"Configuration\" 105\n"
            "click \"Configuration\" 101\nkey End\ntype \" -n\"\nclick \"Configuration\" 1\n"
            "menu Options > Configuration\ndump\nkey Escape\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const std::string& config = dumps[0];
    for (int box : {102, 104, 105})
        EXPECT_TRUE(isChecked(config, box)) << box << "\n" << config;
    EXPECT_FALSE(isChecked(config, 103));
    EXPECT_EQ(controlText(config, 101), "Notepad -n");
    std::string settings = readFile("tessaral.ini");
    for (const char* saved :
         {"OpenFilesMax=1", "AddVScroll=1", "AddHScroll=1", "RestoreOnDropFile=0", "Name=Notepad -n"})
        EXPECT_TRUE(contains(settings, saved)) << saved << "\n" << settings;
}

// The offset field takes one or two digits; a third one never appears, and an emptied field means 0.
TEST_F(ViewerDialogs, OffsetFieldTakesZeroToNinetyNine) {
    struct Case {
        const char* keys;
        const char* shown;
        const char* saved;
    };
    const Case cases[] = {
        {"key End\ntype 45\n", "34", "ShowOffset=34"},
        {"key End\ntype 999\nkey Home\ntype 1\n", "13", "ShowOffset=13"},
        {"key End Backspace\ntype 99\n", "99", "ShowOffset=99"},
        {"key End Backspace\ntype 0\n", "0", "ShowOffset=0"},
    };
    for (const Case& c : cases) {
        writeSettings("[Find]\nShowOffset=3\n");
        RunResult result = run(std::string("menu Options > Configuration\nclick \"Configuration\" 100\n") +
                               c.keys + "dump\nclick \"Configuration\" 1\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 1u);
        EXPECT_EQ(controlText(result.dumps()[0], 100), c.shown) << c.keys;
        EXPECT_TRUE(contains(readFile("tessaral.ini"), c.saved)) << c.keys;
    }
}

// The Find dialog opens with the last pattern and options, from this run or the last one; the direction
// of a new run is Down, that of a later Find the one used last.
TEST_F(ViewerDialogs, FindOpensWithTheLastSearch) {
    RunResult first =
        run("key Ctrl+F\ntype mark\nclick \"Find\" 107\nclick \"Find\" 109\nclick \"Find\" 1\nkey Enter\n"
            "key Ctrl+F\ndump\nkey Escape\n",
            {"long.txt"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    RunResult next = run("key Ctrl+F\ndump\ntype line\ndump\nkey Escape\n", {"long.txt"});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    ASSERT_EQ(first.dumps().size(), 1u);
    ASSERT_EQ(next.dumps().size(), 2u);
    for (const std::string& dump : {first.dumps()[0], next.dumps()[0]}) {
        EXPECT_EQ(controlText(dump, 106), "mark") << dump;
        EXPECT_TRUE(isChecked(dump, 107));
        EXPECT_FALSE(isChecked(dump, 108));
    }
    EXPECT_TRUE(isChecked(first.dumps()[0], 109));
    EXPECT_FALSE(isChecked(first.dumps()[0], 110));
    EXPECT_FALSE(isChecked(next.dumps()[0], 109));
    EXPECT_TRUE(isChecked(next.dumps()[0], 110));
    // The last pattern is selected: typing replaces it.
    EXPECT_EQ(controlText(next.dumps()[1], 106), "line");
}

// Go To Line moves the page to the line; a number beyond the last line, also one that 16 bits cannot hold,
// goes to the last line, and 0 to the first. The field takes six digits at most. Deleting the first digit
// leaves the zeros behind it.
TEST_F(ViewerDialogs, GoToLineMovesAndClamps) {
    struct Case {
        const char* keys;
        const char* field;
        const char* page;
    };
    const Case cases[] = {{"type 15", "15", "Line 15/30 Col 1"},
                          {"type 31", "31", "Line 30/30 Col 1"},
                          {"type 40000", "40000", "Line 30/30 Col 1"},
                          {"type 1234567", "123456", "Line 30/30 Col 1"},
                          {"type 0", "0", "Line 1/30 Col 1"},
                          {"type 1005\nkey Home Delete", "005", "Line 5/30 Col 1"}};
    std::string script;
    for (const Case& c : cases)
        script += std::string("menu Edit > Goto Line\n") + c.keys + "\ndump\nclick \"Go To Line\" 1\ndump\n";
    script += "menu Edit > Goto Line\ntype 20\nclick \"Go To Line\" 2\ndump\n";
    RunResult result = run(script, {"long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 2 * std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(controlText(dumps[2 * i], 112), cases[i].field) << dumps[2 * i];
        EXPECT_EQ(linePane(dumps[2 * i + 1]), cases[i].page) << cases[i].keys;
    }
    // Cancel leaves the page where the last Go To Line put it.
    EXPECT_EQ(linePane(dumps.back()), "Line 5/30 Col 1");
}

// The About box shows its picture in a pane of 210 by 210 pixels, its caption centred over it, and closes
// with OK and with Escape.
TEST_F(ViewerDialogs, AboutShowsItsPictureAndCentredCaption) {
    RunResult result = run("menu Help > About\ndump\nclick \"About Orvane Rova Varuer\" 1\ndump\n"
                           "menu Help > About\nkey Escape\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const std::string& about = dumps[0];
    ASSERT_TRUE(contains(about, "window \"About Orvane Rova Varuer\"")) << about;
    std::vector<std::string> panes = linesStartingWith(about, "  child PaneWindowCL ");
    ASSERT_EQ(panes.size(), 1u) << about;
    Box pane = rectOf(panes[0]);
    EXPECT_EQ(pane.right - pane.left, 210);
    EXPECT_EQ(pane.bottom - pane.top, 210);
    // The caption's text run is centred in its control, to a pixel.
    Box control = rectOf(ViewerDialogs::control(about, -1));
    Box text{};
    for (const std::string& line : linesStartingWith(about, "  text "))
        if (contains(line, "\"Multiple Rova Varuer\""))
            std::sscanf(line.c_str(), "  text %d %d %d %d", &text.left, &text.top, &text.right, &text.bottom);
    ASSERT_LT(text.left, text.right) << about;
    EXPECT_LE(std::abs((text.left + text.right) - (control.left + control.right)), 2) << about;
    EXPECT_FALSE(contains(dumps[1], "window \"About")) << dumps[1];
    EXPECT_FALSE(contains(dumps[2], "window \"About")) << dumps[2];
}

} // namespace
} // namespace integration
