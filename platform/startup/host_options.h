// The host's options on the program's command line: "--headless", "--script FILE" and "--screen WxH"
// (also written "--script=FILE", "--screen=WxH").
#pragma once

#include <string>

#include "platform/api/types.h"

namespace platform::startup {

struct HostOptions {
    bool headless = false;
    std::string script; // empty: none
    SIZE screen{1024, 768};
};

// Takes the host's options out of argv, leaving the program's own arguments in order (argv[argc] stays
// null). False, with the reason, for an option without its value, a bad size, or --script or --screen
// without --headless.
bool takeHostOptions(int& argc, char** argv, HostOptions& options, std::string& error);

} // namespace platform::startup
