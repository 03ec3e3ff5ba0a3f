#include "search/RegexpMemory.h"

#include <cstdlib>

namespace regexp {

// FIXME: the standard allocator stands in for the framework heap until heapAllocate and heapFree exist.
void* allocateMemory(size_t size) {
    return std::calloc(1, size);
}

void releaseMemory(void* block) {
    std::free(block);
}

} // namespace regexp
