#include "framework/core/Heap.h"

#include <algorithm>
#include <cstring>

#include "platform/api/check.h"
#include "platform/api/kernel.h"

namespace {

constexpr uint16_t inUse = 0x8000;
constexpr uint16_t sizeBits = 0x7FFF;
constexpr uint16_t headerWords = 6;
constexpr uint16_t endWordOffset = 32766; // header 6 + free block 32760
constexpr size_t chunkBytes = 65534;
constexpr int largeClass = 32;
constexpr uint16_t largeClassWords = 64;
constexpr uint64_t largeClassBit = uint64_t{1} << largeClass;
constexpr uint64_t smallClassBits = largeClassBit - 1;
constexpr uint16_t largeBlockMark = 0xFFFF;

// The first class in a part of the class mask, which always holds noClassBit and so is never zero.
int firstClass(uint64_t mask) {
    return __builtin_ctzll(mask);
}

// The block size for a request: the payload rounded up to whole words, at least 4, and the two tags.
size_t wordsFor(size_t bytes) {
    return std::max<size_t>((bytes + 5) / 2, 6);
}

int classOf(uint16_t words) {
    return words >= largeClassWords ? largeClass : words / 2;
}

template <typename T> T load(const uint16_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
template <typename T> void store(uint16_t* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

void setTags(uint16_t* block, uint16_t words, uint16_t mark) {
    block[0] = static_cast<uint16_t>(words | mark);
    block[words - 1] = static_cast<uint16_t>(words | mark);
}

// Zeroes the first bytes of a payload, which has room for at least 8, and gives the payload back. Requests
// of up to 16 bytes take two overlapping stores of 8 bytes (a small block has no room for more), those of
// up to 64 four of 16; larger ones end in memset, as a tail call, so that the common path needs no stack
// frame.
[[gnu::always_inline]] inline void* zeroed(uint16_t* payload, size_t bytes) {
    auto* p = reinterpret_cast<unsigned char*>(payload);
    if (bytes > 64) return std::memset(p, 0, bytes);
    const uint64_t zero[2] = {};
    if (bytes <= 16) {
        std::memcpy(p, zero, 8);
        std::memcpy(p + std::max<size_t>(bytes, 8) - 8, zero, 8);
        return p;
    }
    size_t last = bytes - 16;
#pragma GCC unroll 4
    for (size_t offset = 0; offset < 64; offset += 16)
        std::memcpy(p + std::min(offset, last), zero, 16);
    return p;
}

constinit Heap processHeap;

} // namespace

// The list heads take global memory of a chunk's size although they need little of it, so that they lie
// among the chunks, within reach of a Ref: glibc's heap grows in one piece, and allocators that keep
// requests of one size together (as the sanitizers' do) put them beside the chunks too.
bool Heap::setUp() {
    headsMemory_ = GlobalAlloc(GMEM_MOVEABLE, chunkBytes);
    if (!headsMemory_) return false;
    void* heads = GlobalLock(headsMemory_);
    if (!heads) {
        GlobalFree(headsMemory_);
        headsMemory_ = 0;
        return false;
    }
    anchor_ = reinterpret_cast<intptr_t>(heads);
    for (int k = 0; k < classCount; ++k) {
        uint16_t* record = head(k);
        setTags(record, headWords, inUse);
        store<Ref>(record + 1, headRef(k));
        store<Ref>(record + 3, headRef(k));
    }
    // In use, so that nothing ever merges with it; its links lead to itself.
    setTags(chunkList_, headerWords, inUse);
    chunkList_[1] = chunkList_[2] = 0;
    chunkBase_[0] = chunkList_;
    classMask_ = largeClassBit | noClassBit;
    ready_ = true;
    return true;
}

// ---- Free lists ----

// unlink and insert sit on the hot paths of allocate and free, where a call costs as much as their work.
[[gnu::always_inline]] inline void Heap::unlink(uint16_t* block, int heapClass, bool atEnd) {
    // With its head always in the circle, a list becomes empty exactly when both links of the block lead to
    // the head. For a block at either end of its list the head record's own links tell the same without
    // waiting for the block's: every allocation changes the class mask, and the next one waits for it.
    const uint16_t* listHead = head(heapClass);
    Ref next = load<Ref>(block + 1);
    Ref previous = load<Ref>(block + 3);
    bool nowEmpty = atEnd ? load<Ref>(listHead + 1) == load<Ref>(listHead + 3) : next == previous;
    uint16_t* nextBlock = at(next);
    uint16_t* previousBlock = at(previous);
    store(previousBlock + 1, next);
    store(nextBlock + 3, previous);
    classMask_ &= ~(uint64_t{nowEmpty} << heapClass & smallClassBits);
}

[[gnu::always_inline]] inline void Heap::insert(uint16_t* block, uint16_t words) {
    int heapClass = classOf(words);
    // Between the head and its first block, or, for an odd size of a small class, between the last block
    // and the head. The two places mirror each other, so the side picks which link words are written rather
    // than taking a branch on a size that arrives at random.
    int side = heapClass != largeClass && (words & 1);
    uint16_t* listHead = head(heapClass);
    Ref self = refOf(block);
    Ref neighbour = load<Ref>(listHead + 1 + 2 * side);
    uint16_t* neighbourBlock = at(neighbour);
    store(block + 1 + 2 * side, neighbour);
    store(block + 3 - 2 * side, headRef(heapClass));
    store(listHead + 1 + 2 * side, self);
    store(neighbourBlock + 3 - 2 * side, self);
    classMask_ |= uint64_t{1} << heapClass;
}

// ---- Allocation ----

[[gnu::always_inline]] inline void* Heap::take(uint16_t* block, int heapClass, uint16_t words, size_t bytes) {
    uint16_t size = block[0];
    if (size - words >= 8) return split(block, heapClass, words, bytes);
    unlink(block, heapClass, true);
    setTags(block, size, inUse);
    return zeroed(block + 1, bytes);
}

void* Heap::split(uint16_t* block, int heapClass, uint16_t words, size_t bytes) {
    // The request takes the end of the block, so the free remainder keeps its place and often its list.
    auto remainder = static_cast<uint16_t>(block[0] - words);
    if (classOf(remainder) != heapClass) {
        unlink(block, heapClass, true);
        setTags(block, remainder, 0);
        insert(block, remainder);
    } else {
        setTags(block, remainder, 0);
    }
    block += remainder;
    setTags(block, words, inUse);
    return zeroed(block + 1, bytes);
}

void* Heap::allocate(size_t bytes) {
    size_t needed = wordsFor(bytes);
    if (needed >= largeClassWords) [[unlikely]]
        return allocateFromLargeClass(bytes);
    auto words = static_cast<uint16_t>(needed);

    // The first class at or above words / 2 whose list is not empty; class 32's bit ends the scan, and before
    // set-up, when class 32 has no bit yet, noClassBit does.
    int heapClass = firstClass(classMask_ & (~uint64_t{0} << words / 2));
    if (heapClass >= largeClass) return allocateFromLargeClass(bytes);
    // Every block of the class fits an even request, and of a class above it any request, so the front block
    // is the first fit; an odd request can only fit the last block, where odd sizes stand.
    uint16_t* block = at(load<Ref>(head(heapClass) + 1 + 2 * (words & 1)));
    if (block[0] >= words) [[likely]]
        return take(block, heapClass, words, bytes);
    return allocateAbove(heapClass, words, bytes);
}

void* Heap::allocateAbove(int heapClass, uint16_t words, size_t bytes) {
    heapClass = firstClass(classMask_ & (~uint64_t{1} << heapClass));
    if (heapClass >= largeClass) return allocateFromLargeClass(bytes);
    return take(at(load<Ref>(head(heapClass) + 1)), heapClass, words, bytes);
}

void* Heap::allocateFromLargeClass(size_t bytes) {
    if (!ready_ && !setUp()) return nullptr;
    size_t needed = wordsFor(bytes);
    if (needed > largestBlockWords) return allocateLarge(bytes);
    auto words = static_cast<uint16_t>(needed);
    uint16_t* block = firstFitLarge(words);
    if (!block) {
        uint16_t chunk = newChunk();
        if (!chunk) return nullptr;
        block = chunkBase_[chunk] + headerWords;
    }
    return take(block, largeClass, words, bytes);
}

uint16_t* Heap::firstFitLarge(uint16_t words) const {
    const uint16_t* listHead = head(largeClass);
    for (uint16_t* block = at(load<Ref>(listHead + 1)); block != listHead; block = at(load<Ref>(block + 1)))
        if (block[0] >= words) return block;
    return nullptr;
}

void* Heap::allocateLarge(size_t bytes) {
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes + 2);
    if (!global) return nullptr;
    auto* head = static_cast<uint16_t*>(GlobalLock(global));
    if (!head) {
        GlobalFree(global);
        return nullptr;
    }
    head[0] = largeBlockMark;
    return head + 1;
}

// ---- Freeing ----

void Heap::free(void* p) {
    if (!p) return;
    uint16_t* head = static_cast<uint16_t*>(p) - 1;
    TESSARAL_CHECK(head[0] & inUse, "a block freed twice or a pointer that the heap never gave");
    auto size = static_cast<uint16_t>(head[0] & sizeBits);
    // Most blocks freed lie between blocks in use: nothing merges and the block goes straight into its list.
    if (size < largestBlockWords && (head[-1] & head[size] & inUse)) [[likely]] {
        setTags(head, size, 0);
        insert(head, size);
        return;
    }
    freeMerging(head, size);
}

void Heap::freeMerging(uint16_t* head, uint16_t size) {
    if (size > largestBlockWords) {
        freeLarge(head);
        return;
    }
    uint16_t* start = head;
    uint16_t total = size;
    if (uint16_t before = head[-1]; !(before & inUse)) {
        start = head - before;
        unlink(start, classOf(before));
        total = static_cast<uint16_t>(total + before);
    }
    if (uint16_t* after = head + size; !(after[0] & inUse)) {
        unlink(after, classOf(after[0]));
        total = static_cast<uint16_t>(total + after[0]);
    }
    if (total == largestBlockWords) {
        releaseChunk(start[-headerWords + 3]); // the chunk header's own handle
        return;
    }
    setTags(start, total, 0);
    insert(start, total);
}

void Heap::freeLarge(uint16_t* head) {
    head[0] &= sizeBits;
    HGLOBAL global = GlobalHandle(head);
    GlobalUnlock(global);
    GlobalFree(global);
}

// ---- Chunks ----

bool Heap::reachable(const uint16_t* base) const {
    intptr_t first = (reinterpret_cast<intptr_t>(base) - anchor_) / 2;
    return first >= INT32_MIN && first + endWordOffset <= INT32_MAX;
}

uint16_t Heap::newChunk() {
    if (chunkCount_ == maxChunks) return 0;
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, chunkBytes);
    if (!global) return 0;
    auto* base = static_cast<uint16_t*>(GlobalLock(global));
    // A chunk beyond the reach of a Ref, 4 GiB from the list heads, is as good as no memory.
    if (!base || !reachable(base)) {
        if (base) GlobalUnlock(global);
        GlobalFree(global);
        return 0;
    }
    // Header block (in use; words 1-3: next chunk, previous chunk, own handle), one free block, end word.
    setTags(base, headerWords, inUse);
    base[3] = global;
    base[4] = 0;
    setTags(base + headerWords, largestBlockWords, 0);
    base[endWordOffset] = inUse;
    chunkBase_[global] = base;

    base[1] = chunkList_[1];
    base[2] = 0;
    chunkBase_[chunkList_[1]][2] = global;
    chunkList_[1] = global;
    ++chunkCount_;

    insert(base + headerWords, largestBlockWords);
    return global;
}

void Heap::releaseChunk(uint16_t chunk) {
    uint16_t* base = chunkBase_[chunk];
    chunkBase_[base[2]][1] = base[1];
    chunkBase_[base[1]][2] = base[2];
    chunkBase_[chunk] = nullptr;
    --chunkCount_;
    GlobalUnlock(chunk);
    GlobalFree(chunk);
}

void Heap::compact() {
    if (!ready_) return;
    for (uint16_t chunk = chunkList_[1]; chunk != 0;) {
        uint16_t* base = chunkBase_[chunk];
        uint16_t next = base[1];
        if (base[headerWords] == largestBlockWords) {
            unlink(base + headerWords, largeClass);
            releaseChunk(chunk);
        }
        chunk = next;
    }
}

void Heap::release() {
    if (!ready_) return;
    while (chunkList_[1] != 0)
        releaseChunk(chunkList_[1]);
    GlobalUnlock(headsMemory_);
    GlobalFree(headsMemory_);
    headsMemory_ = 0;
    anchor_ = 0;
    ready_ = false;
    classMask_ = noClassBit; // allocate finds no class and sets the heap up again
}

// ---- The process-wide heap ----

void* heapAllocate(size_t bytes) {
    return processHeap.allocate(bytes);
}
void heapFree(void* p) {
    processHeap.free(p);
}
void heapCompact() {
    processHeap.compact();
}

// Heap blocks are aligned to a word only; an aligned block starts a few bytes into a heap block, and the word
// before it says how many (2 to 8), so that heapFreeAligned finds the heap block again.
void* heapAllocateAligned(size_t bytes) {
    auto* raw = static_cast<char*>(heapAllocate(bytes + heapObjectAlignment));
    if (!raw) return nullptr;
    auto shift =
        static_cast<uint16_t>(heapObjectAlignment - reinterpret_cast<uintptr_t>(raw) % heapObjectAlignment);
    char* object = raw + shift;
    std::memcpy(object - sizeof shift, &shift, sizeof shift);
    return object;
}

void heapFreeAligned(void* p) {
    if (!p) return;
    uint16_t shift;
    std::memcpy(&shift, static_cast<char*>(p) - sizeof shift, sizeof shift);
    heapFree(static_cast<char*>(p) - shift);
}
