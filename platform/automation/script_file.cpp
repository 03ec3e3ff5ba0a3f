// Reading a script file.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/script.h"

namespace platform::automation {

std::optional<Script> readScriptFile(const std::string& path, std::string& error) {
    std::error_code failure;
    // Opening a directory as a stream can succeed on Linux, so it is ruled out first. For a
    // missing path this is false, and the open below reports the reason.
    if (std::filesystem::is_directory(path, failure)) {
        error = "cannot read the script " + path + ": it is a directory";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, so the parser receives an empty string.
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    return parseScript(text.str(), path, error);
}

} // namespace platform::automation
