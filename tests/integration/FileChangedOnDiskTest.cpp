// A file that another program cuts short while the viewer shows it: the viewer goes on, its document ends
// where the file now ends, and the user is told once.
#include <string>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

class FileChangedOnDisk : public ViewerRun {};

// The status bar's "Line %d/%d Col %d" of the page shown.
std::string linePane(const std::string& dump) {
    for (const std::string& line : linesStartingWith(dump, "  text ")) {
        auto at = line.find("\"Line ");
        if (at != std::string::npos) return line.substr(at + 1, line.rfind('"') - at - 1);
    }
    return "";
}

TEST_F(FileChangedOnDisk, AFileCutShortEndsWhereItNowEndsAndSaysSoOnce) {
    writeNumberedLines("log.txt", 20000);
    const std::string kept = std::to_string(readFile("log.txt").find("line 51\n"));
    const std::string changed = "box \"File changed on disk\" \"log.txt\"";
    RunResult result = run("key Ctrl+End\ndump\ntruncate log.txt " + kept +
                               "\nkey PageUp\ndump\nkey Enter\nkey Ctrl+End\nkey PageDown\ndump\n"
                               "key Ctrl+Home\nkey Ctrl+F\ntype \"line 60\"\nkey Enter\ndump\n",
                           {"log.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 4u) << result.output;
    EXPECT_TRUE(linePane(dumps[0]).find("/20000 ") != std::string::npos) << linePane(dumps[0]);
    EXPECT_TRUE(contains(dumps[1], changed)) << dumps[1];
    // The end of the document is the new end of the file, and the box is not shown again.
    EXPECT_EQ(linePane(dumps[2]), "Line 44/50 Col 1") << dumps[2];
    EXPECT_TRUE(contains(dumps[2], "\"line 50 ")) << dumps[2];
    EXPECT_FALSE(contains(dumps[2], "\"line 51 ")) << dumps[2];
    EXPECT_FALSE(contains(dumps[2], "box ")) << dumps[2];
    // Find does not look beyond the new end.
    EXPECT_TRUE(contains(dumps[3], "\"\\\"line 60\\\" not found\"")) << dumps[3];
}

} // namespace
} // namespace integration
