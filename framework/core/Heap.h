// The framework heap. Every object and buffer of the program is sub-allocated from chunks of 65534 bytes of
// global memory. A block carries a head and a tail tag word holding its size in 16-bit words (tags included)
// with bit 15 set while in use; free blocks stand in 33 size classes, are split from the end and merge with
// their free neighbours at once. Requests above 32760 words get a global block of their own.
//
// The process-wide heap behind heapAllocate lives for the whole process; tests make heaps of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/types.h"

class Heap {
public:
    static constexpr uint16_t largestBlockWords = 32760;
    static constexpr int classCount = 33;

    // Zero-filled memory of at least bytes bytes, aligned to a word (2 bytes); none when the system has no
    // memory left.
    void* allocate(size_t bytes);
    // None is ignored; anything else must come from allocate of this heap.
    void free(void* p);
    // Gives every chunk that holds nothing back to the system.
    void compact();
    // Gives every chunk back at once. Only for a heap whose blocks are all dead, such as a test's own heap.
    void release();

    // The size in words of the block that p, a live result of allocate, belongs to.
    static uint16_t blockWords(const void* p) { return static_cast<const uint16_t*>(p)[-1] & 0x7FFF; }

    // What the consistency walker found: every tag of every chunk, every free list and the chunk list.
    struct FreeBlock {
        const void* address; // the head tag
        uint16_t words;
        int heapClass;
    };
    struct Report {
        std::string fault; // empty when everything is consistent
        std::vector<const void*> chunks;
        std::vector<FreeBlock> freeBlocks; // class by class, in list order
        size_t usedBlocks = 0;
    };
    Report check() const;

private:
    // Free-list links live in the free block after its head tag. A block of 10 words or more has room for
    // two plain addresses (next in words 1-4, previous in words 5-8); the blocks of classes 3 and 4 (6 to 9
    // words) keep each link as a Ref in two words (next in words 1-2, previous in words 3-4).
    static constexpr int firstWideClass = 5;

    // A place in the heap as a compact link holds it: the chunk (its global handle; 0 is the heap's own
    // bookkeeping area, which holds the list heads) in the low half, the word offset in the high half.
    using Ref = uint32_t;
    static Ref makeRef(uint16_t chunk, uint16_t offset) { return chunk | (static_cast<Ref>(offset) << 16); }
    uint16_t* at(Ref r) const { return chunkBase_[r & 0xFFFF] + (r >> 16); }

    // Bookkeeping area: the chunk-list head record (6 words), then one 10-word head record per class, laid
    // out like a free block of that class so that list code treats heads and blocks alike.
    static constexpr int headWords = 10;
    static constexpr int bookWords = 6 + headWords * classCount;
    static constexpr uint16_t headOffset(int heapClass) {
        return static_cast<uint16_t>(6 + headWords * heapClass);
    }
    static constexpr int maxChunks = 65535;
    // Always set in the class mask, above every class: a scan that finds no class stops there, and before
    // set-up it is the only bit, so that allocate sends the first request to the set-up.
    static constexpr uint64_t noClassBit = uint64_t{1} << 40;

    void setUp();
    // Serves a request from class 32 or a new chunk, or a request above 32760 words from a global block of
    // its own; also sets the heap up on its first call.
    [[gnu::noinline]] void* allocateFromLargeClass(size_t bytes);
    // The rest of the search of allocate after the first class found (heapClass < 32): its narrow lists, or
    // the next class above when the candidate does not fit.
    [[gnu::noinline]] void* allocateElsewhere(int heapClass, uint16_t words, size_t bytes);
    void* allocateLarge(size_t bytes);
    // Frees a block that merges with a neighbour, fills its chunk or stands alone in global memory.
    [[gnu::noinline]] void freeMerging(uint16_t* head, uint16_t size);
    void freeLarge(uint16_t* head);
    uint16_t* firstFitLarge(uint16_t words) const;
    // wide: the class keeps plain addresses as links (heapClass >= firstWideClass), when the caller knows.
    void* take(uint16_t* block, int heapClass, uint16_t words, size_t bytes, bool wide);
    [[gnu::noinline]] void* split(uint16_t* block, int heapClass, uint16_t words, size_t bytes);

    uint16_t* listNext(int heapClass, const uint16_t* block) const;
    // For the walker: where a link of a free block leads, or none when it leads outside the heap.
    const uint16_t* linkTarget(int heapClass, const uint16_t* block, bool forward) const;
    // atEnd: the block is the first or the last of its list.
    void unlink(uint16_t* block, int heapClass, bool atEnd = false);
    void unlinkFrom(uint16_t* block, int heapClass, bool atEnd, bool wide);
    void insert(uint16_t* block, uint16_t words);
    [[gnu::noinline]] void insertNarrow(uint16_t* block, uint16_t words, int heapClass);

    uint16_t newChunk();
    void releaseChunk(uint16_t chunk);
    Ref refOf(const uint16_t* block);

    void checkChunk(uint16_t chunk, Report& report, std::vector<const uint16_t*>& freeBlocks) const;
    void checkLists(Report& report, std::vector<const uint16_t*>& freeBlocks) const;

    bool ready_ = false;
    // Bit k: the list of class k is not empty. Bit 32 is always set once the heap is set up, and noClassBit
    // always.
    uint64_t classMask_ = noClassBit;
    uint16_t book_[bookWords] = {};
    uint16_t* chunkBase_[maxChunks + 1] = {};
    // The chunks' bases in address order, to find the chunk of a small block being freed.
    uint32_t chunkCount_ = 0;
    const uint16_t* sortedBase_[maxChunks] = {};
    uint16_t sortedChunk_[maxChunks] = {};
    uint16_t recentChunk_ = 0; // the chunk that refOf found last, or 0
};

// The process-wide heap.
void* heapAllocate(size_t bytes);
void heapFree(void* p);
void heapCompact();

// Zero-filled memory from the process-wide heap aligned for any framework object (8 bytes), for objects and
// records that hold pointers; given back with heapFreeAligned only.
constexpr size_t heapObjectAlignment = 8;
void* heapAllocateAligned(size_t bytes);
void heapFreeAligned(void* p);
