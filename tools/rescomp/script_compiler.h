// Compiles a resource script into the binary resources the program carries: dialogs, menus, accelerator
// tables, string tables, bitmaps and icons (from XPM pictures). Errors are reported with their file and
// line; a script with errors gives no resources.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rescomp/diagnostics.h"
#include "tools/rescomp/resources.h"

namespace rescomp {

// Reads a file that the script names (its pictures), given its path; none when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct CompiledScript {
    std::vector<CompiledResource> resources;
    std::vector<std::string> filesRead; // the pictures' paths, for the build's dependencies
};

// Pictures are named relative to the script's folder (the folder of scriptPath).
CompiledScript compileScript(std::string_view source, const std::string& scriptPath,
                             const FileReader& readFile, Diagnostics& diagnostics);

} // namespace rescomp
