// The installed viewer as a new user meets it: a fresh home, the desktop entry's command found on PATH in
// the prefix, a file opened, searched, a line copied, the help opened from beside the installed program,
// and the settings written beside it and taken up again by the next start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/packaging/ReadFile.h"

namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class InstalledViewer : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tessaral-installed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        prefix = root / "prefix";
        fs::create_directories(root / "home");
        std::string command = std::string("'") + TESSARAL_CMAKE + "' --install '" + TESSARAL_BUILD_DIR +
                              "' --prefix '" + prefix.string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ofstream(root / "rows.txt") << [] {
            std::string rows;
            for (int i = 1; i <= 500; ++i)
                rows += "row " + std::to_string(i) + "\n";
            return rows;
        }();
    }
    void TearDown() override { fs::remove_all(root); }

    // The desktop entry's program with the headless host and a script, in a fresh home, with only the
    // prefix's bin and the system's folders on PATH. Its dumps.
    std::string start(const std::string& program, const std::string& script, int& status) const {
        std::ofstream(root / "script.txt") << script;
        std::string command =
            "cd '" + root.string() + "' && env -u TESSARAL_SYSDIR -u XDG_CONFIG_HOME HOME='" +
            (root / "home").string() + "' PATH='" + (prefix / "bin").string() + ":/usr/bin:/bin' " + program +
            " --headless --script script.txt rows.txt >output.txt 2>errors.txt";
        status = std::system(command.c_str());
        return readFile(root / "output.txt");
    }

    fs::path root;
    fs::path prefix;
};

TEST_F(InstalledViewer, OpensSearchesCopiesAndKeepsItsSettingsBesideTheProgram) {
    std::string entry = readFile(prefix / "share/applications/tessaral.desktop");
    size_t exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos) << entry;
    std::string program = entry.substr(exec + 6, entry.find(' ', exec) - exec - 6);
    EXPECT_EQ(entry.substr(exec + 6 + program.size(), 3), " %F");

    int status = -1;
    std::string first = start(program,
                              "key Ctrl+F\ntype \"ow 25\"\nkey Enter\nkey Ctrl+C\n"
                              "key Ctrl+F\nkey End Shift+Home Delete Ctrl+V\ndump\nkey Escape\n"
                              "key F1\ndump\nkey Escape\nkey Alt+F4\n",
                              status);
    ASSERT_EQ(status, 0) << readFile(root / "errors.txt");
    // The found line went to the clipboard and came back into the emptied Find field; the page shows it
    // three rows down.
    EXPECT_TRUE(contains(first, " 106 \"row 25\"")) << first;
    EXPECT_TRUE(contains(first, "\"Line 22/500 Col 1\"")) << first;
    EXPECT_TRUE(contains(first, "window \"Orvane Rova Varuer Help\"")) << first;
    EXPECT_FALSE(contains(first, "Could not find help file")) << first;

    std::string settings = readFile(prefix / "bin/tessaral.ini");
    EXPECT_TRUE(contains(settings, "LastSearch=ow 25\n")) << settings;
    EXPECT_FALSE(fs::exists(root / "home/.config/tessaral/tessaral.ini"));

    // The next start searches on from the kept search.
    std::string second = start(program, "key F3\ndump\nkey Alt+F4\n", status);
    ASSERT_EQ(status, 0) << readFile(root / "errors.txt");
    EXPECT_TRUE(contains(second, "\"Line 22/500 Col 1\"")) << second;
}

} // namespace
