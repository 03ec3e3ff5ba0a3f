// Feeds the resource compiler arbitrary scripts. The input up to its first NUL byte is the script; the
// rest is the content of every file the script names (included files and pictures), so the XPM reader is
// fuzzed too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/rescomp/script_compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string script = input.substr(0, split);
    std::string picture = split == std::string::npos ? std::string() : input.substr(split + 1);
    rescomp::Diagnostics diagnostics;
    rescomp::compileScript(
        script, "fuzz.rc", [&](const std::string&) { return std::optional<std::string>(picture); },
        diagnostics);
    return 0;
}
