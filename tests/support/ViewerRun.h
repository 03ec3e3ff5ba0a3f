// Runs the real viewer on the headless host with a script, in a folder of the test's own that also serves
// as its system directory, so that each test has its own settings file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace integration {

struct RunResult {
    int exitCode = -1;
    std::string output; // the dumps
    std::string errors;
    // The dumps, each from its "screen" line to its "end" line.
    std::vector<std::string> dumps() const;
};

class ViewerRun : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes a file into the test's folder.
    void writeFile(const std::string& name, const std::string& text) const;
    // Writes a file of the lines "line 1" to "line count".
    void writeNumberedLines(const std::string& name, int count) const;
    std::string readFile(const std::string& name) const;
    // The settings file of the system directory, which the viewer then takes in place of one beside it.
    void writeSettings(const std::string& text) const { writeFile("tessaral.ini", text); }
    // The program with the script; arguments are passed as they stand, each quoted for the shell.
    // environment is a prefix such as "EDITOR=x " for the program's command.
    RunResult run(const std::string& script, const std::vector<std::string>& arguments = {},
                  const std::string& environment = "") const;

    std::string folder;
    // The program that run starts; a test may run a copy of it placed elsewhere.
    std::string program = TESSARAL_PROGRAM;
};

bool contains(const std::string& text, const std::string& part);
// The dump's lines that start with the prefix, in order.
std::vector<std::string> linesStartingWith(const std::string& dump, const std::string& prefix);
// The titles of the MDI children the dump lists, topmost first.
std::vector<std::string> childTitles(const std::string& dump);
// The item line of the command in the dump's menu bar, e.g. `item 803 "Close\tCtrl+F4" greyed`.
std::string menuItem(const std::string& dump, int command);

} // namespace integration
