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
    // A free block's links follow its head tag, next in words 1-2 and previous in words 3-4, which even the
    // smallest block has. Each is a Ref: the place it leads to as a signed count of words from the list
    // heads' area, which lies among the chunks (see setUp), so that following or making a link is one
    // addition or subtraction.
    using Ref = int32_t;
    uint16_t* at(Ref r) const { return reinterpret_cast<uint16_t*>(anchor_ + static_cast<intptr_t>(r) * 2); }
    Ref refOf(const uint16_t* block) const {
        return static_cast<Ref>((reinterpret_cast<intptr_t>(block) - anchor_) >> 1);
    }

    // The list heads' area: one head record of 8 words per class, tagged in use and laid out like a free
    // block, so that list code treats heads and blocks alike.
    static constexpr int headWords = 8;
    static constexpr Ref headRef(int heapClass) { return headWords * heapClass; }
    uint16_t* head(int heapClass) const { return at(headRef(heapClass)); }

    static constexpr int maxChunks = 65535;
    // Always set in the class mask, above every class: a scan that finds no class stops there, and before
    // set-up it is the only bit, so that allocate sends the first request to the set-up.
    static constexpr uint64_t noClassBit = uint64_t{1} << 40;

    bool setUp();
    // Serves a request from class 32 or a new chunk, or a request above 32760 words from a global block of
    // its own; also sets the heap up on its first call.
    [[gnu::noinline]] void* allocateFromLargeClass(size_t bytes);
    // The rest of the search of allocate when the block tried does not fit: the next class above.
    [[gnu::noinline]] void* allocateAbove(int heapClass, uint16_t words, size_t bytes);
    void* allocateLarge(size_t bytes);
    // Frees a block that merges with a neighbour, fills its chunk or stands alone in global memory.
    [[gnu::noinline]] void freeMerging(uint16_t* head, uint16_t size);
    void freeLarge(uint16_t* head);
    uint16_t* firstFitLarge(uint16_t words) const;
    void* take(uint16_t* block, int heapClass, uint16_t words, size_t bytes);
    [[gnu::noinline]] void* split(uint16_t* block, int heapClass, uint16_t words, size_t bytes);

    // atEnd: the block is the first or the last of its list.
    void unlink(uint16_t* block, int heapClass, bool atEnd = false);
    void insert(uint16_t* block, uint16_t words);

    // Whether a chunk at base lies where Refs reach it.
    bool reachable(const uint16_t* base) const;
    uint16_t newChunk();
    void releaseChunk(uint16_t chunk);

    // For the walker: where a link of a free block leads, or none when it leads to no head and into no chunk.
    const uint16_t* linkTarget(const uint16_t* block, bool forward,
                               const std::vector<const uint16_t*>& bases) const;
    void checkChunk(uint16_t chunk, Report& report, std::vector<const uint16_t*>& freeBlocks) const;
    void checkLists(Report& report, std::vector<const uint16_t*>& freeBlocks) const;

    bool ready_ = false;
    // Bit k: the list of class k is not empty. Bit 32 is always set once the heap is set up, and noClassBit
    // always.
    uint64_t classMask_ = noClassBit;
    // The address of the list heads' area, in global memory of its own.
    intptr_t anchor_ = 0;
    HGLOBAL headsMemory_ = 0;
    // The chunk-list head record: in use, words 1-2 the first and last chunk (0: none).
    uint16_t chunkList_[6] = {};
    // Every chunk's base by its global handle; [0] is the chunk-list head record, so that the chunk list's
    // links treat head and chunks alike.
    uint16_t* chunkBase_[maxChunks + 1] = {};
    uint32_t chunkCount_ = 0;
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
