#include <string>
#include <vector>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using ViewerAccelerators = ViewerRun;

// Alt+S belongs to the viewer's own key table, which replaces the first one once the frame is up; it opens
// Find rather than the Search menu that its letter names.
TEST_F(ViewerAccelerators, AltSOpensTheFindDialog) {
    writeFile("a.txt", "alpha\n");
    RunResult result = run("key Alt+S\ndump\n", {"a.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 1u) << result.output;
    std::vector<std::string> windows = linesStartingWith(result.dumps()[0], "window ");
    ASSERT_EQ(windows.size(), 2u) << result.dumps()[0];
    EXPECT_TRUE(windows[0].starts_with("window \"Find\" ")) << result.dumps()[0];
    EXPECT_TRUE(windows[0].ends_with(" active")) << result.dumps()[0];
}

} // namespace
} // namespace integration
