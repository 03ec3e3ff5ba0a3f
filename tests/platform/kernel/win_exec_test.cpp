/*
 * Starts real programs through WinExec and WinExecWithArgument and judges them by the returned
 * value and by the files they leave in a temporary folder. A started program may still be running
 * when the call returns, so its effects are polled with eventually instead of being checked at
 * once. zombieChildren reads the process table to show that ended programs were reaped.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "tests/support/TempFolder.h"

namespace {

class WinExecTest : public ::testing::Test {
protected:
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
        return names;
    }

    // Must stay above dir, whose initializer reads it: members are initialized in the order they
    // are declared.
    test_support::TempFolder temp{"winexec"};
    std::string dir = temp.path();
};

// Waits up to ten seconds for a condition that a started program brings about.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, for a condition that came true during the final sleep.
    return condition();
}

// The children of this process that have ended but were not reaped.
int zombieChildren() {
    int zombies = 0;
    DIR* proc = opendir("/proc");
    while (dirent* e = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        // Skips entries without a stat file and processes that end between the listing and the
        // open.
        if (!std::getline(stat, line)) continue;
        // The program's name stands in parentheses and may itself hold blanks or a ')', so the
        // fields are read from the last one: "42 (a) b) Z 7" gives state Z and parent 7.
        size_t close = line.rfind(')');
        // The entry "." opens /proc/stat, the system-wide file, whose first line has no
        // parenthesis.
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == getpid() &&
            state == 'Z')
            ++zombies;
    }
    closedir(proc);
    return zombies;
}

TEST_F(WinExecTest, FailuresGiveTheDocumentedValues) {
    std::string plain = dir + "/not-a-program";
    std::ofstream(plain) << "data\n";
    struct Case {
        std::string commandLine;
        UINT expected;
    };
    // 2 is expected where no program is named or found, 5 where the path exists but cannot be run:
    // a file without execute permission, or a folder.
    for (const Case& c : {Case{"tessaral-no-such-program-anywhere", 2}, Case{"", 2}, Case{"    ", 2},
                          Case{dir + "/missing/program", 2}, Case{plain, 5}, Case{dir, 5}})
        EXPECT_EQ(WinExec(c.commandLine.c_str(), SW_SHOW), c.expected) << '"' << c.commandLine << '"';
    EXPECT_EQ(WinExec(nullptr, SW_SHOW), 2);
}

// A shell would run the commands hidden in the name; without one the name is a single argument.
TEST_F(WinExecTest, FileNameWithShellCharactersArrivesAsOnePlainArgument) {
    // A shell expands ${IFS} to blanks, so the name offers no blank to split at, yet a shell would
    // still run its touch commands and leave files such as b and c.
    const std::string name = "notes;touch${IFS}b$(touch${IFS}c)`touch${IFS}d`&&touch${IFS}e|x>f";
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The file is named without a folder, so the program has to start in the test's own; the
    // directory belongs to the whole process and is put back right after the call.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    UINT result = WinExec(("touch " + name).c_str(), SW_SHOW);
    ASSERT_EQ(chdir(previous), 0);

    EXPECT_GE(result, 32u);
    EXPECT_TRUE(eventually([&] { return access((dir + "/" + name).c_str(), F_OK) == 0; }));
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
    EXPECT_EQ(filesInDir(), std::vector<std::string>{name});
}

TEST_F(WinExecTest, ArgumentsAreSplitAtBlanksAndProgramsAreReaped) {
    EXPECT_GE(WinExec(("touch  " + dir + "/one   " + dir + "/two ").c_str(), SW_SHOW), 32u);
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(WinExec("true", SW_SHOW), 32u);
    EXPECT_TRUE(eventually([&] { return filesInDir().size() == 2; }));
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
}

// The last argument is not split, and without a program nothing starts: the argument is never the program.
TEST_F(WinExecTest, TheLastArgumentArrivesWholeAndIsNeverTheProgram) {
    const std::string name = dir + "/two  words \"and\" \ttab";
    EXPECT_GE(WinExecWithArgument("touch ", name.c_str(), SW_SHOW), 32u);
    EXPECT_TRUE(eventually([&] { return access(name.c_str(), F_OK) == 0; }));
    EXPECT_TRUE(eventually([&] { return filesInDir().size() == 1; }));

    const std::string program = dir + "/program";
    std::ofstream(program) << "#!/bin/sh\ntouch " << dir << "/ran\n";
    chmod(program.c_str(), 0700);
    for (const char* commandLine : {"", "   ", static_cast<const char*>(nullptr)})
        EXPECT_EQ(WinExecWithArgument(commandLine, program.c_str(), SW_SHOW), 2u);
    EXPECT_EQ(WinExecWithArgument("touch", nullptr, SW_SHOW), 2u);
    // Absence cannot be polled for: a script started by mistake gets time to create "ran" before
    // the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(access((dir + "/ran").c_str(), F_OK), 0);
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
}

} // namespace
