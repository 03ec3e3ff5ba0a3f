// Where the program and the platform's system directory live on disk, for the kernel's own files.
#pragma once

#include <string>

namespace platform::kernel {

// $TESSARAL_SYSDIR, else $XDG_CONFIG_HOME/tessaral, else ~/.config/tessaral; never with a trailing '/'.
std::string systemDirectory();

} // namespace platform::kernel
