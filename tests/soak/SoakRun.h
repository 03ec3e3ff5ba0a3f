// Runs the viewer on the headless host with a generated script in a soak folder, and judges what it left:
// alive to its last dump, every document window it lists in its Window menu on screen, no sanitizer or
// leak report, and the memory in use after closing the files within a few MiB of the start.
#pragma once

#include <string>
#include <vector>

#include "tests/soak/ScriptGenerator.h"
#include "tests/soak/SoakFolder.h"

namespace soak {

struct RunOutput {
    int exitStatus = -1; // -1: killed by a signal or at the time limit
    bool timedOut = false;
    std::string output;
    std::string errors;
};

RunOutput runProgram(const std::string& program, const SoakFolder& folder, const std::string& script,
                     int timeLimitSeconds);

struct Verdict {
    std::vector<std::string> faults; // what is wrong with the run, one reason a line; empty when it passed
    // For a run that ended early because the script itself closed the frame, the action that did; such a
    // run passes with what it did until then unjudged.
    std::string closedBy;
};

Verdict judgeRun(const RunOutput& run, const GeneratedScript& script);

} // namespace soak
