// The program's memory as the script's memory command reports it: the bytes taken from the allocator and
// not yet given back, the bytes of live global memory blocks, and the resident size of the process.
#pragma once

#include <string>

namespace platform::automation {

// "memory allocated BYTES global BYTES resident BYTES" and a newline.
std::string memoryLine();

} // namespace platform::automation
