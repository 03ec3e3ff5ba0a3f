// The installed viewer as a new user meets it: a fresh home, the desktop entry's command found on PATH in
// the prefix, a file opened, searched, a line copied, the help opened from beside the installed program,
// and the settings written beside it and taken up again by the next start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

namespace fs = std::filesystem;
using test_support::readFile;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class InstalledViewer : public testing::Test {
protected:
    void SetUp() override {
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

    // The desktop entry's Exec line as a desktop starts it, without a shell: its arguments split at blanks
    // (a double-quoted one taken whole), %F replaced by the files, one argument each. The headless host's
    // options follow. Its dumps.
    std::string launch(const std::vector<std::string>& files, const std::string& script, int& status) const {
        std::string entry = readFile(prefix / "share/applications/tessaral.desktop");
        size_t exec = entry.find("\nExec=");
        std::string line = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
        std::vector<std::string> arguments;
        for (size_t i = 0; i < line.size();) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            std::string word;
            for (bool quoted = false; i < line.size() && (quoted || line[i] != ' '); ++i) {
                if (line[i] == '"')
                    quoted = !quoted;
                else if (quoted && line[i] == '\\' && i + 1 < line.size())
                    word += line[++i];
                else if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '%')
                    word += line[++i];
                else
                    word += line[i];
            }
            if (word == "%F")
                arguments.insert(arguments.end(), files.begin(), files.end());
            else
                arguments.push_back(word);
        }
        std::ofstream(root / "script.txt") << script;
        for (const char* option : {"--headless", "--script", "script.txt"})
            arguments.push_back(option);

        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::string home = "HOME=" + (root / "home").string();
        std::string path = "PATH=" + (prefix / "bin").string() + ":/usr/bin:/bin";
        char* environment[] = {home.data(), path.data(), nullptr};
        pid_t child = fork();
        if (child == 0) {
            int output = open((root / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int errors = open((root / "errors.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (chdir(root.c_str()) != 0 || output < 0 || errors < 0) _exit(126);
            dup2(output, 1);
            dup2(errors, 2);
            // The program is looked for on the PATH the desktop would give it.
            setenv("PATH", path.c_str() + 5, 1);
            execvpe(argv[0], argv.data(), environment);
            _exit(127);
        }
        status = -1;
        if (child > 0) waitpid(child, &status, 0);
        return readFile(root / "output.txt");
    }

    test_support::TempFolder temp{"tessaral-installed"};
    fs::path root = temp.path();
    fs::path prefix = root / "prefix";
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

// A file manager's "Open With" hands over full paths, one argument each, whatever the names hold.
TEST_F(InstalledViewer, OpenWithThroughTheDesktopEntryOpensEveryFileWhateverItsName) {
    std::vector<std::string> files;
    for (std::string name :
         {"my file.txt", "tab\tand \"quotes\" 'too'.txt", "-hyphen first.txt", "caf\xc3\xa9 \xe9.txt"}) {
        std::ofstream(root / name) << "inside " << name << "\n";
        files.push_back((root / name).string());
    }
    int status = -1;
    std::string output = launch(files, "dump\nkey Alt+F4\n", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(root / "errors.txt");
    EXPECT_FALSE(contains(output, "box ")) << output;
    EXPECT_TRUE(contains(output, "\"" + (root / "my file.txt").string() + "\"")) << output;
    EXPECT_TRUE(contains(output, "\"" + (root / "-hyphen first.txt").string() + "\"")) << output;
    EXPECT_TRUE(contains(output, (root / "tab\\tand \\\"quotes\\\" 'too'.txt").string())) << output;
    // Windows-1252 bytes shown in UTF-8: c3 a9 shows as two characters, e9 as one.
    EXPECT_TRUE(contains(output, (root / "caf\xc3\x83\xc2\xa9 \xc3\xa9.txt").string())) << output;
    size_t children = 0;
    for (size_t at = output.find("child MDIchildCL"); at != std::string::npos;
         at = output.find("child MDIchildCL", at + 1))
        ++children;
    EXPECT_EQ(children, files.size()) << output;
}

} // namespace
