// The root classes of the framework derive from HeapObject, so that every framework object comes from the
// framework heap, zero-filled and aligned for any of its members. When the heap has no memory left the
// new-expression yields none and constructs nothing.
#pragma once

#include <cstddef>

#include "framework/core/Heap.h"

class HeapObject {
public:
    static void* operator new(std::size_t bytes) noexcept { return heapAllocateAligned(bytes); }
    static void operator delete(void* p) noexcept { heapFreeAligned(p); }
};
