// SIGTERM and SIGINT end the viewer as Exit does: it leaves at once, with success, and writes its settings
// on the way out, also while a message box or a dialog is up.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using namespace std::chrono_literals;

// Lines that keep the program busy for minutes of real time, long after the test has sent its signal.
std::string longScript(const std::string& first) {
    std::string script = first + "dump\n";
    for (int i = 0; i < 200; ++i)
        script += "wait 86400000\n";
    return script;
}

class ShutdownSignals : public ViewerRun {
protected:
    // Starts the program in the test's folder with its output in output.txt; the process id.
    pid_t start(const std::string& first, const std::vector<std::string>& files) {
        writeFile("script.txt", longScript(first));
        writeFile("output.txt", "");
        pid_t pid = fork();
        if (pid == 0) {
            std::filesystem::current_path(folder);
            setenv("TESSARAL_SYSDIR", folder.c_str(), 1);
            if (!freopen("output.txt", "w", stdout) || !freopen("errors.txt", "w", stderr)) _exit(127);
            std::vector<const char*> argv{program.c_str(), "--headless", "--script", "script.txt"};
            for (const std::string& file : files)
                argv.push_back(file.c_str());
            argv.push_back(nullptr);
            execv(program.c_str(), const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        return pid;
    }

    bool waitForFirstDump() const {
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms))
            if (contains(readFile("output.txt"), "\nend\n")) return true;
        return false;
    }

    // The exit status, or -1 when the program was still running at the limit (it is then killed).
    static int waitForEnd(pid_t pid) {
        int status = 0;
        for (auto deadline = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms))
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
};

TEST_F(ShutdownSignals, EndTheViewerWithItsSettingsWritten) {
    struct Case {
        int signal;
        std::string first; // script lines before the first dump
        std::vector<std::string> files;
        const char* shown; // what the first dump shows when the signal comes
    } cases[] = {
        {SIGTERM, "", {"a.txt"}, " 1000 \"a.txt\" "},
        {SIGINT, "", {"a.txt"}, " 1000 \"a.txt\" "},
        {SIGTERM, "", {"missing.txt", "a.txt"}, "box \"File does not exist\" \"missing.txt\""},
        {SIGTERM, "key Ctrl+F\n", {"a.txt"}, "window \"Find\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << c.signal << " with " << c.shown);
        writeFile("a.txt", "one\ntwo\n");
        writeSettings("[Window]\nTopLeftx=40\nTopLefty=30\n");
        pid_t pid = start(c.first, c.files);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitForFirstDump()) << readFile("errors.txt");
        EXPECT_TRUE(contains(readFile("output.txt"), c.shown)) << readFile("output.txt");
        // The settings were read at start; only the shutdown can bring the file back.
        std::filesystem::remove(folder + "/tessaral.ini");
        kill(pid, c.signal);
        EXPECT_EQ(waitForEnd(pid), 0) << readFile("errors.txt");
        std::string settings = readFile("tessaral.ini");
        EXPECT_TRUE(contains(settings, "[Window]\nTopLeftx=40\nTopLefty=30\n")) << settings;
        EXPECT_TRUE(contains(settings, "[Editor]\nName=Notepad\n")) << settings;
    }
}

} // namespace
} // namespace integration
