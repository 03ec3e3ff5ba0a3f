// The script lines that change files between steps (write, append, truncate, rename, delete), so that a
// script can show the program a file that grows, is rotated, truncated or deleted, at a known moment.
#pragma once

#include <string>

#include "platform/automation/script.h"

namespace platform::automation {

// Carries out a file-changing line; false, with the reason, when the file system refuses it.
bool changeFile(const ScriptLine& line, std::string& error);

} // namespace platform::automation
