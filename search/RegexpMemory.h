// Where the engine's memory comes from, the framework heap: the compiled block and the matcher's work space
// on long or hard texts. Blocks are zero-filled; allocation gives null when memory is exhausted.
#pragma once

#include <cstddef>

namespace regexp {

void* allocateMemory(size_t size);
void releaseMemory(void* block);

} // namespace regexp
