/*
 * Runs the viewer headless on a script, in a folder made afresh for each test, and picks facts out
 * of the text it prints. SetUp must come first, since the file helpers and run work in the folder
 * it makes. The output of run is split into dumps, and the free functions then search one dump by
 * the starts of its lines.
 */
#include "tests/support/ViewerRun.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <sys/wait.h>

#include "tests/support/TextFiles.h"

namespace integration {

namespace {

// Makes one shell word of the text: a single quote closes the quoting, is added escaped and opens
// it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

} // namespace

std::vector<std::string> RunResult::dumps() const {
    std::vector<std::string> result;
    std::istringstream lines(output);
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
        // Drops what was printed between dumps; a dump cut off before its "end" is never added.
        if (line.rfind("screen ", 0) == 0) current.clear();
        current += line + "\n";
        if (line == "end") result.push_back(current);
    }
    return result;
}

void ViewerRun::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path base = std::getenv("TESSARAL_SYSDIR") ? std::getenv("TESSARAL_SYSDIR") : "sysdir";
    std::filesystem::path path =
        std::filesystem::absolute(base / (std::string(test->test_suite_name()) + "." + test->name()));
    // Leftovers of an earlier run must not be taken for this run's files.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    folder = path.string();
    // An empty settings file: the viewer's defaults, kept in this folder rather than beside the program.
    writeSettings("");
}

void ViewerRun::writeFile(const std::string& name, const std::string& text) const {
    test_support::writeFile(folder + "/" + name, text);
}

void ViewerRun::writeNumberedLines(const std::string& name, int count) const {
    std::string lines;
    for (int i = 1; i <= count; ++i)
        lines += "line " + std::to_string(i) + "\n";
    writeFile(name, lines);
}

std::string ViewerRun::readFile(const std::string& name) const {
    return test_support::readFile(folder + "/" + name);
}

RunResult ViewerRun::run(const std::string& script, const std::vector<std::string>& arguments,
                         const std::string& environment) const {
    writeFile("script.txt", script);
    // The environment text goes in unquoted and must end in a blank when not empty, or it would
    // run into TESSARAL_SYSDIR.
    std::string command = "cd " + quoted(folder) + " && " + environment +
                          "TESSARAL_SYSDIR=" + quoted(folder) + " timeout 60 " + quoted(program) +
                          " --headless --script script.txt";
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " >output.txt 2>errors.txt";
    RunResult result;
    int status = std::system(command.c_str());
    // A viewer stopped at the 60 seconds gives 124, the status of timeout, not -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = readFile("output.txt");
    result.errors = readFile("errors.txt");
    return result;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> linesStartingWith(const std::string& dump, const std::string& prefix) {
    std::vector<std::string> result;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) result.push_back(line);
    return result;
}

std::vector<std::string> childTitles(const std::string& dump) {
    std::vector<std::string> titles;
    for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL")) {
        size_t open = line.find('"');
        titles.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return titles;
}

std::string menuItem(const std::string& dump, int command) {
    // The blank after the number keeps command 100 from matching item 1000.
    std::vector<std::string> items = linesStartingWith(dump, "    item " + std::to_string(command) + " ");
    // The first match wins, without its four blanks of indentation.
    return items.empty() ? std::string() : items.front().substr(4);
}

} // namespace integration
