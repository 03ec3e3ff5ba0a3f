// Compiles a script held in memory, with pictures from a map of file contents, for the compiler's tests.
#pragma once

#include <map>
#include <string>

#include "tools/rescomp/script_compiler.h"

struct CompileRun {
    rescomp::CompiledScript script;
    rescomp::Diagnostics diagnostics;
};

inline CompileRun compile(const std::string& source, const std::map<std::string, std::string>& files = {}) {
    CompileRun run;
    run.script = rescomp::compileScript(
        source, "res/test.rc",
        [&](const std::string& path) -> std::optional<std::string> {
            auto found = files.find(path);
            if (found == files.end()) return std::nullopt;
            return found->second;
        },
        run.diagnostics);
    return run;
}
