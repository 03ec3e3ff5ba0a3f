#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/ViewerRun.h"

namespace integration {
namespace {

using ViewerEditFile = ViewerRun;

// The editor's command line is split at blanks: a file whose name holds one is not handed over in pieces.
TEST_F(ViewerEditFile, AFileNameWithABlankIsNotHandedToTheEditorInPieces) {
    writeFile("fakeedit", "#!/bin/sh\necho \"$@\" > edited.txt\n");
    std::filesystem::permissions(folder + "/fakeedit", std::filesystem::perms::owner_all);
    writeFile("my file.txt", "mine\n");
    writeSettings("[Editor]\nName=fakeedit\n");
    RunResult result = run("drop \"Orvane Rova Varuer\" \"my file.txt\"\nkey Ctrl+E\ndump\nkey Enter\n", {},
                           "PATH=\"$PWD:$PATH\" ");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string dump = result.dumps().at(0);
    EXPECT_TRUE(contains(dump, "box \"Tessaral\" \"Could not run editor\"")) << dump;
    EXPECT_EQ(childTitles(dump), std::vector<std::string>{folder + "/my file.txt"}) << dump;
    // An editor started by mistake would have written its record by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(folder + "/edited.txt")) << readFile("edited.txt");
}

} // namespace
} // namespace integration
