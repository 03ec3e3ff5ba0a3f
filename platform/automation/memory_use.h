// The program's memory as the script's memory command reports it: the bytes taken from the allocator and
// not yet given back, the bytes of live global memory blocks, the bytes of files mapped in place, and the
// resident size of the process with its anonymous share.
#pragma once

#include <string>

namespace platform::automation {

// "memory allocated BYTES global BYTES mapped BYTES resident BYTES anonymous BYTES" and a newline.
std::string memoryLine();

} // namespace platform::automation
