// The errors found while compiling a resource script, each with the file and line it stands at.
#pragma once

#include <string>
#include <vector>

namespace rescomp {

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
};

class Diagnostics {
public:
    void error(const std::string& file, int line, std::string message);
    bool failed() const { return !list.empty(); }
    const std::vector<Diagnostic>& errors() const { return list; }
    // One "file:line: error: message" line per error.
    std::string format() const;

private:
    std::vector<Diagnostic> list;
};

} // namespace rescomp
