#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class ViewerFont : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        writeNumberedLines("long.txt", 30);
        writeFile("a.txt", "alpha\n");
    }

    // The Font command with the largest size of the Choose Font dialog, 72 points.
    static constexpr const char* chooseLargestSize = "menu Options > Font\n"
                                                     "click \"Font\" 1138\n"
                                                     "key End\n"
                                                     "click \"Font\" 1\n";
};

// Only the active child takes the font; its page is drawn afresh in the new grid, with nothing of the old
// rows left behind.
TEST_F(ViewerFont, AFontChangeTakesTheActiveChildOnly) {
    RunResult result =
        run(std::string("menu Window > Tile\ndump\n") + chooseLargestSize + "dump\n", {"a.txt", "long.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u) << result.output;
    const std::string before = result.dumps()[0];
    const std::string after = result.dumps()[1];
    DumpText otherBefore = firstPaneText(before, "a.txt");
    ASSERT_TRUE(otherBefore.text.starts_with("alpha ")) << before;
    DumpText activeBefore = firstPaneText(before, "long.txt");
    ASSERT_TRUE(activeBefore.text.starts_with("line 1 ")) << before;

    DumpText otherAfter = firstPaneText(after, "a.txt");
    EXPECT_EQ(otherAfter.rect, otherBefore.rect) << after;
    EXPECT_EQ(otherAfter.text, otherBefore.text) << after;

    std::optional<DumpRect> pane = paneRect(after, "long.txt");
    ASSERT_TRUE(pane) << after;
    std::vector<DumpText> rows = textsWithin(after, *pane);
    ASSERT_FALSE(rows.empty()) << after;
    EXPECT_GT(rows.front().rect.height(), 3 * activeBefore.rect.height()) << after;
    for (const DumpText& row : rows)
        EXPECT_EQ(row.rect.height(), rows.front().rect.height()) << "a row of the old font: " << row.text;
}

// The chosen font reaches the settings file and the files of the next run.
TEST_F(ViewerFont, AChosenFontIsSavedAndUsedInTheNextRun) {
    RunResult standard = run("dump\n", {"a.txt"});
    ASSERT_EQ(standard.exitCode, 0) << standard.errors;
    DumpText systemRow = firstPaneText(standard.dumps().at(0), "a.txt");
    ASSERT_TRUE(systemRow.text.starts_with("alpha ")) << standard.output;

    RunResult choosing = run(chooseLargestSize);
    ASSERT_EQ(choosing.exitCode, 0) << choosing.errors;
    const std::string settings = readFile("tessaral.ini");
    // 72 points at 96 dots per inch.
    EXPECT_TRUE(contains(settings, "\n[Font]\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nHeight=-96\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nWeight=400\n")) << settings;
    EXPECT_FALSE(contains(settings, "FaceName=non available")) << settings;
    // Only the size was chosen: the dialog started from the fixed-pitch font the text was shown in.
    const std::string pitchKey = "\nPitchAndFamily=";
    std::size_t pitch = settings.find(pitchKey);
    ASSERT_NE(pitch, std::string::npos) << settings;
    EXPECT_EQ(std::stoi(settings.substr(pitch + pitchKey.size())) & 3, 1) << "not fixed-pitch\n" << settings;

    RunResult next = run("dump\n", {"a.txt"});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    DumpText row = firstPaneText(next.dumps().at(0), "a.txt");
    EXPECT_TRUE(row.text.starts_with("alp")) << next.output;
    EXPECT_GT(row.rect.height(), 3 * systemRow.rect.height()) << next.output;
}

// A saved height of 0 means no font was chosen: the face and the other keys are not looked at, and the text
// shows in the system's fixed-pitch font.
TEST_F(ViewerFont, FontHeightZeroKeepsTheSystemFont) {
    RunResult standard = run("dump\n", {"a.txt"});
    ASSERT_EQ(standard.exitCode, 0) << standard.errors;
    DumpText systemRow = firstPaneText(standard.dumps().at(0), "a.txt");
    ASSERT_TRUE(systemRow.text.starts_with("alpha ")) << standard.output;

    writeSettings("[Font]\nFaceName=DejaVu Serif\nHeight=0\nWidth=30\nWeight=700\nItalic=1\n");
    RunResult zero = run("dump\n", {"a.txt"});
    ASSERT_EQ(zero.exitCode, 0) << zero.errors;
    DumpText row = firstPaneText(zero.dumps().at(0), "a.txt");
    EXPECT_EQ(row.rect, systemRow.rect) << zero.output;
    EXPECT_EQ(row.text, systemRow.text) << zero.output;
}

} // namespace
} // namespace integration
