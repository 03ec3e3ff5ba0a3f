// The dump: what a user would see on the screen, as stable lines of text (docs/script.md defines them).
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/headless/virtual_screen.h"

namespace platform::host {

std::string dumpScreen(const VirtualScreen& screen, uint32_t now);

} // namespace platform::host
