#include "tests/soak/SoakRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/support/TextFiles.h"

namespace soak {

namespace {

// The allowed growth of each memory figure between the start and the end with every file closed: caches of
// fonts and glyphs and the framework heap's chunks may stay, a file's data may not. Each shown top-level
// window holds its pixels twice (the window manager's surface and the screen's copy), 4 bytes a pixel,
// so windows that are open at the end and were not at the start are allowed for.
constexpr long long memorySlack = 4ll << 20;
constexpr long long bytesPerWindowPixel = 8;
constexpr int screenWidth = 1024, screenHeight = 768;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The dumps in order, each its lines from "screen" to "end".
std::vector<std::vector<std::string>> dumpsOf(const std::string& output) {
    std::vector<std::vector<std::string>> dumps;
    std::vector<std::string> current;
    for (const std::string& line : lines(output)) {
        if (startsWith(line, "screen ")) current.clear();
        current.push_back(line);
        if (line == "end") dumps.push_back(current);
    }
    return dumps;
}

// A top-level window as a dump lists it: window "TITLE" LEFT TOP RIGHT BOTTOM and its states.
struct WindowLine {
    std::string title;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool minimised = false;
};

std::optional<WindowLine> windowLine(const std::string& line) {
    if (!startsWith(line, "window \"")) return std::nullopt;
    size_t close = line.find('"', 8);
    while (close != std::string::npos && line[close - 1] == '\\')
        close = line.find('"', close + 1);
    WindowLine w;
    if (close == std::string::npos ||
        std::sscanf(line.c_str() + close + 1, "%d %d %d %d", &w.left, &w.top, &w.right, &w.bottom) != 4)
        return std::nullopt;
    w.title = line.substr(8, close - 8);
    w.minimised = line.find(" minimised", close) != std::string::npos;
    return w;
}

// The pixels of the top-level windows a dump shows. A minimised window shows its icon but may keep the
// pixels of its normal size, which the dump does not tell: it counts as large as the screen.
long long windowPixels(const std::vector<std::string>& dump) {
    long long pixels = 0;
    for (const std::string& line : dump)
        if (auto w = windowLine(line))
            pixels += w->minimised ? static_cast<long long>(screenWidth) * screenHeight
                                   : static_cast<long long>(std::max(0, w->right - w->left)) *
                                         std::max(0, w->bottom - w->top);
    return pixels;
}

// The top-level window of a dump that holds the point, the first listed being the top one.
std::optional<WindowLine> windowAt(const std::vector<std::string>& dump, int x, int y) {
    for (const std::string& line : dump)
        if (auto w = windowLine(line); w && x >= w->left && x < w->right && y >= w->top && y < w->bottom)
            return w;
    return std::nullopt;
}

// A double click, which the script has dumped before, may land on the frame's system-menu box where the
// frame was dragged to, and close it as the user would. For a run that ended after dump answered (counted
// from 1): that double click, or empty when the next action was none or hit no such box.
std::string doubleClickOnSystemBox(const std::vector<std::string>& dump, const std::string& script,
                                   size_t answered) {
    size_t dumpsSeen = 0;
    std::vector<std::string> scriptLines = lines(script);
    for (size_t i = 0; i + 1 < scriptLines.size(); ++i) {
        if (scriptLines[i] != "dump" || ++dumpsSeen < answered) continue;
        const std::string& next = scriptLines[i + 1];
        if (!startsWith(next, "dblclick ")) return "";
        size_t lastBlank = next.rfind(' ');
        size_t blankBefore = next.rfind(' ', lastBlank - 1);
        int x = std::atoi(next.c_str() + blankBefore + 1), y = std::atoi(next.c_str() + lastBlank + 1);
        auto hit = windowAt(dump, x, y);
        bool onFrame = hit && !hit->minimised && startsWith(hit->title, "Orvane Rova Varuer") &&
                       !startsWith(hit->title, "Orvane Rova Varuer Help");
        if (onFrame && x < hit->left + 30 && y < hit->top + 30)
            return "\"" + next + "\" on the system-menu box of the frame at " + std::to_string(hit->left) +
                   " " + std::to_string(hit->top);
        return "";
    }
    return "";
}

struct Memory {
    long long allocated = 0, global = 0;
};

std::vector<Memory> memoryLines(const std::string& output) {
    std::vector<Memory> result;
    for (const std::string& line : lines(output)) {
        Memory m;
        long long resident = 0;
        if (std::sscanf(line.c_str(), "memory allocated %lld global %lld mapped %*s resident %lld",
                        &m.allocated, &m.global, &resident) == 3)
            result.push_back(m);
    }
    return result;
}

// The document windows that the Window menu lists (ids 1000 and on; the first nine are listed), each of
// which must be shown among the MDI client's children. Where the user dragged the frame, and how small
// the user made it, is the user's business: a window partly off the screen, or tiled into a client area
// of no height, is still shown.
std::vector<int> listedWindows(const std::vector<std::string>& dump) {
    std::vector<int> listed;
    bool inWindowMenu = false;
    for (const std::string& line : dump) {
        if (startsWith(line, "  menu ")) inWindowMenu = startsWith(line, "  menu \"Window\"");
        int id = 0;
        if (inWindowMenu && std::sscanf(line.c_str(), "    item %d", &id) == 1 && id >= 1000 && id < 1009)
            listed.push_back(id);
    }
    return listed;
}

// The ids of the MDI children a dump shows. The class name ends in the child's own digits, which the dump
// leaves out, so only its start is compared.
std::vector<int> shownChildren(const std::vector<std::string>& dump) {
    const std::string prefix = "    child MDIchildCL";
    std::vector<int> children;
    for (const std::string& line : dump) {
        size_t idStart = startsWith(line, prefix) ? line.find(' ', prefix.size()) : std::string::npos;
        int id = 0;
        if (idStart != std::string::npos && std::sscanf(line.c_str() + idStart, "%d", &id) == 1)
            children.push_back(id);
    }
    return children;
}

void checkWindows(const std::vector<std::string>& dump, std::vector<std::string>& faults) {
    auto children = shownChildren(dump);
    for (int id : listedWindows(dump))
        if (std::find(children.begin(), children.end(), id) == children.end())
            faults.push_back("document window " + std::to_string(id) + " is listed but not shown");
}

} // namespace

RunOutput runProgram(const std::string& program, const SoakFolder& folder, const std::string& script,
                     int timeLimitSeconds) {
    std::ofstream(folder.path + "/script.txt") << script;
    pid_t pid = fork();
    if (pid == 0) {
        std::filesystem::current_path(folder.path);
        setenv("TESSARAL_SYSDIR", (folder.path + "/sys").c_str(), 1);
        setenv("HOME", (folder.path + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder.path + "/home/.config").c_str(), 1);
        setenv("PATH", (folder.path + "/bin").c_str(), 1);
        unsetenv("VISUAL");
        unsetenv("EDITOR");
        setenv("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0", 0);
        setenv("UBSAN_OPTIONS", "print_stacktrace=1", 0);
        if (!freopen("output.txt", "w", stdout) || !freopen("errors.txt", "w", stderr)) _exit(127);
        execl(program.c_str(), program.c_str(), "--headless", "--script", "script.txt", nullptr);
        _exit(127);
    }
    RunOutput run;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitStatus = !run.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = test_support::readFile(folder.path + "/output.txt");
    run.errors = test_support::readFile(folder.path + "/errors.txt");
    return run;
}

Verdict judgeRun(const RunOutput& run, const GeneratedScript& script) {
    Verdict verdict;
    std::vector<std::string>& faults = verdict.faults;
    auto dumps = dumpsOf(run.output);
    if (run.exitStatus == 0 && !run.timedOut && run.errors.empty() && !dumps.empty() &&
        static_cast<int>(dumps.size()) < script.dumps) {
        verdict.closedBy = doubleClickOnSystemBox(dumps.back(), script.text, dumps.size());
        if (!verdict.closedBy.empty()) return verdict;
    }
    if (run.timedOut) faults.push_back("the program did not end in time (a hang)");
    if (run.exitStatus != 0) faults.push_back("exit status " + std::to_string(run.exitStatus));
    if (!run.errors.empty()) faults.push_back("standard error:\n" + run.errors);
    if (static_cast<int>(dumps.size()) != script.dumps)
        faults.push_back("the program answered " + std::to_string(dumps.size()) + " of " +
                         std::to_string(script.dumps) + " dumps" +
                         (run.exitStatus == 0 ? ": it ended early, as if closed, between two of them" : ""));
    if (static_cast<int>(dumps.size()) > script.finalDump && script.finalDump > 0) {
        checkWindows(dumps[script.finalDump - 1], faults);
        const auto& closed = dumps[script.finalDump];
        if (int left = static_cast<int>(shownChildren(closed).size() + listedWindows(closed).size()))
            faults.push_back("document windows still open after closing every file: " + std::to_string(left));
    }
    auto memory = memoryLines(run.output);
    if (memory.size() != 2) {
        faults.push_back("the program answered " + std::to_string(memory.size()) + " of 2 memory lines");
    } else if (static_cast<int>(dumps.size()) == script.dumps) {
        long long windows =
            std::max(0ll, windowPixels(dumps.back()) - windowPixels(dumps.front())) * bytesPerWindowPixel;
        if (memory[1].allocated - memory[0].allocated > memorySlack + windows)
            faults.push_back("allocated memory grew from " + std::to_string(memory[0].allocated) + " to " +
                             std::to_string(memory[1].allocated) +
                             " bytes with the files closed, more than " +
                             std::to_string(memorySlack + windows) + " with the windows left open");
        if (memory[1].global - memory[0].global > memorySlack)
            faults.push_back("global memory grew from " + std::to_string(memory[0].global) + " to " +
                             std::to_string(memory[1].global) + " bytes with the files closed");
    }
    return verdict;
}

} // namespace soak
