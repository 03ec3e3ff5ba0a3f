// The dump: what a user would see on the screen, as stable lines of text (docs/script.md defines them).
#pragma once

#include <string>

#include "platform/host/host.h"

namespace platform::automation {

std::string dumpScreen(host::VirtualDesktop& desktop);

} // namespace platform::automation
