#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using ViewerScrollBar = ViewerRun;

// The first line on the page, from the status bar's "Line N/M" text.
int firstLineShown(const std::string& dump) {
    size_t at = dump.find("\"Line ");
    return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + 6);
}

// At the end of files around the bar's 16-bit limit, the down arrow never moves the page back up: the
// bar's position stops at its maximum instead of wrapping round to its minimum.
TEST_F(ViewerScrollBar, TheDownArrowAtTheEndOfTheFileNeverScrollsBack) {
    writeSettings("[Window]\nAddVScroll=1\n");
    for (int lines : {32766, 32767, 32768}) {
        SCOPED_TRACE(lines);
        const std::string name = "lines" + std::to_string(lines) + ".txt";
        writeNumberedLines(name, lines);
        RunResult layout = run("dump\n", {name});
        ASSERT_EQ(layout.exitCode, 0) << layout.errors;
        std::optional<DumpRect> pane = paneRect(layout.dumps().at(0), name);
        ASSERT_TRUE(pane) << layout.dumps()[0];
        // The bar's down arrow lies in the pane's bottom-right corner.
        const std::string arrow = std::to_string(pane->right - 8) + " " + std::to_string(pane->bottom - 8);
        std::string script = "key Ctrl+End\ndump\n";
        for (int i = 0; i < 60; ++i)
            script += "click " + arrow + "\nwait 600\ndump\n";
        RunResult result = run(script, {name});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        std::vector<std::string> dumps = result.dumps();
        ASSERT_EQ(dumps.size(), 61u);
        for (size_t i = 1; i < dumps.size(); ++i)
            ASSERT_GE(firstLineShown(dumps[i]), firstLineShown(dumps[i - 1])) << "click " << i;
        EXPECT_GT(firstLineShown(dumps.back()), lines - 10);
    }
}

} // namespace
} // namespace integration
