/*
 * Writes script files to the temporary folder and checks that readScriptFile returns their lines
 * or an error naming the cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/script.h"

using namespace platform::automation;

TEST(ScriptFile, ReadsTheScriptFileOrSaysWhyNot) {
    auto dir = std::filesystem::temp_directory_path();
    std::string path = (dir / "tessaral_host_options_test.script").string();
    std::ofstream(path) << "# start\nkey Ctrl+F\nbogus\n";
    std::string error;
    EXPECT_FALSE(readScriptFile(path, error));
    EXPECT_EQ(error, path + ":3: unknown command \"bogus\"");

    std::ofstream(path) << "key Ctrl+F\ndump\n";
    auto script = readScriptFile(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->lines.size(), 2u);
    std::filesystem::remove(path);

    // The file has just been removed, so the same path now tests a missing file.
    EXPECT_FALSE(readScriptFile(path, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(readScriptFile(dir.string(), error));
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
}
