#include "search/RegexpMemory.h"

#include "framework/core/Heap.h"

namespace regexp {

// The block and the matcher's frames hold pointers, so they take the heap's object alignment.
void* allocateMemory(size_t size) {
    return heapAllocateAligned(size);
}

void releaseMemory(void* block) {
    heapFreeAligned(block);
}

} // namespace regexp
