#include <string>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

// Lines long enough to reach past the right edge of any pane of the tests' frames.
std::string longLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + " " + std::string(200, static_cast<char>('a' + i % 26)) + "\n";
    return text;
}

class ViewerRepaint : public ViewerRun {
protected:
    // What the screen shows after the script must be what a full repaint of the page shows: a screenshot
    // follows the script, Page Down and Page Up repaint the page, and a second screenshot follows.
    void expectSameAfterFullRepaint(const std::string& script) {
        RunResult result =
            run(script + "shot changed.png\nkey PageDown PageUp\nshot repainted.png\n", {"long.txt"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        std::string changed = readFile("changed.png");
        ASSERT_FALSE(changed.empty());
        EXPECT_TRUE(changed == readFile("repainted.png"))
            << "the screen differs from a full repaint: see changed.png and repainted.png in " << folder;
    }
};

// Tiling makes the child wider and taller: the cells that the old partial column and row at its right and
// bottom edges grow into are drawn too.
TEST_F(ViewerRepaint, TilingShowsWhatAFullRepaintShows) {
    writeSettings("[Window]\nTopLeftx=10\nTopLefty=10\nWidth=900\nHeight=600\n");
    writeFile("long.txt", longLines(100));
    expectSameAfterFullRepaint("menu Window > Tile\n");
}

// The frame's corner dragged inwards and back in small steps, each less than a row high, around a maximised
// child: every row the pane grows back into is drawn whole.
TEST_F(ViewerRepaint, SizingTheFrameInSmallStepsShowsWhatAFullRepaintShows) {
    writeSettings("[Window]\nTopLeftx=10\nTopLefty=10\nWidth=900\nHeight=600\nOpenFilesMax=1\n");
    writeFile("long.txt", longLines(2000));
    const int cornerX = 10 + 900 - 2, cornerY = 10 + 600 - 2, steps = 30;
    std::string script = "press " + std::to_string(cornerX) + " " + std::to_string(cornerY) + "\n";
    for (int i = 1; i <= 2 * steps; ++i) {
        int inwards = i <= steps ? i : 2 * steps - i;
        script += "move " + std::to_string(cornerX - 8 * inwards) + " " +
                  std::to_string(cornerY - 6 * inwards) + "\n";
    }
    script += "release " + std::to_string(cornerX) + " " + std::to_string(cornerY) + "\n";
    expectSameAfterFullRepaint(script);
}

} // namespace
} // namespace integration
