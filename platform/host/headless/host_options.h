// The host's options on the program's command line: "--headless", "--script FILE" and "--screen WxH"
// (also written "--script=FILE", "--screen=WxH").
#pragma once

#include <optional>
#include <string>

#include "platform/host/headless/script.h"

namespace platform::host {

struct HostOptions {
    bool headless = false;
    std::string script; // empty: none
    SIZE screen{1024, 768};
};

// Takes the host's options out of argv, leaving the program's own arguments in order (argv[argc] stays
// null). False, with the reason, for an option without its value, a bad size, or --script or --screen
// without --headless.
bool takeHostOptions(int& argc, char** argv, HostOptions& options, std::string& error);

// Reads and parses a script file; none, with the reason, when it cannot be read or is not valid.
std::optional<Script> readScriptFile(const std::string& path, std::string& error);

} // namespace platform::host
