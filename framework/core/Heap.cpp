#include "framework/core/Heap.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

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
    return bytes <= 8 ? 6 : (bytes + 5) / 2;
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

// Wide links: plain addresses.
uint16_t* wideNext(const uint16_t* block) {
    return load<uint16_t*>(block + 1);
}
uint16_t* widePrevious(const uint16_t* block) {
    return load<uint16_t*>(block + 5);
}
void setWideNext(uint16_t* block, uint16_t* next) {
    store(block + 1, next);
}
void setWidePrevious(uint16_t* block, uint16_t* previous) {
    store(block + 5, previous);
}

// Narrow links: Refs.
uint32_t narrowNext(const uint16_t* block) {
    return load<uint32_t>(block + 1);
}
uint32_t narrowPrevious(const uint16_t* block) {
    return load<uint32_t>(block + 3);
}
void setNarrowNext(uint16_t* block, uint32_t next) {
    store(block + 1, next);
}
void setNarrowPrevious(uint16_t* block, uint32_t previous) {
    store(block + 3, previous);
}

void setTags(uint16_t* block, uint16_t words, uint16_t mark) {
    block[0] = static_cast<uint16_t>(words | mark);
    block[words - 1] = static_cast<uint16_t>(words | mark);
}

// Zeroes the first bytes of a payload and gives the payload back. The payload has room for at least 8 bytes,
// or 16 when roomFor16 says so. Requests of up to 64 bytes, the common case, take a few overlapping stores
// with hardly a branch on the size, since sizes arrive in random order; larger ones end in memset, as a tail
// call, so that the common path needs no stack frame.
[[gnu::always_inline]] inline void* zeroed(uint16_t* payload, size_t bytes, bool roomFor16) {
    auto* p = reinterpret_cast<unsigned char*>(payload);
    if (bytes > 64) return std::memset(p, 0, bytes);
    const uint64_t zero[2] = {};
    if (bytes <= 16 && !roomFor16) {
        size_t last = std::max<size_t>(bytes, 8) - 8;
        std::memcpy(p, zero, 8);
        std::memcpy(p + last, zero, 8);
        return p;
    }
    size_t last = std::max<size_t>(bytes, 16) - 16;
#pragma GCC unroll 4
    for (size_t offset = 0; offset < 64; offset += 16)
        std::memcpy(p + std::min(offset, last), zero, 16);
    return p;
}

constinit Heap processHeap;

} // namespace

void Heap::setUp() {
    // The chunk-list head record, in use so that nothing ever merges with it; its links point to itself.
    setTags(book_, headerWords, inUse);
    book_[1] = book_[2] = 0;
    for (int k = 0; k < classCount; ++k) {
        uint16_t* head = book_ + headOffset(k);
        setTags(head, headWords, inUse);
        if (k < firstWideClass) {
            setNarrowNext(head, makeRef(0, headOffset(k)));
            setNarrowPrevious(head, makeRef(0, headOffset(k)));
        } else {
            setWideNext(head, head);
            setWidePrevious(head, head);
        }
    }
    classMask_ = largeClassBit | noClassBit;
    chunkBase_[0] = book_;
    ready_ = true;
}

// ---- Free lists ----

uint16_t* Heap::listNext(int heapClass, const uint16_t* block) const {
    return heapClass < firstWideClass ? at(narrowNext(block)) : wideNext(block);
}

const uint16_t* Heap::linkTarget(int heapClass, const uint16_t* block, bool forward) const {
    const uint16_t* head = book_ + headOffset(heapClass);
    if (heapClass < firstWideClass) {
        Ref r = forward ? narrowNext(block) : narrowPrevious(block);
        if (!chunkBase_[r & 0xFFFF] || (r >> 16) > endWordOffset) return nullptr;
        return at(r);
    }
    const uint16_t* target = forward ? wideNext(block) : widePrevious(block);
    if (target == head) return target;
    const uint16_t* const* place = std::upper_bound(sortedBase_, sortedBase_ + chunkCount_, target);
    if (place == sortedBase_ || target >= place[-1] + endWordOffset) return nullptr;
    return target;
}

// unlink and insert sit on the hot paths of allocate and free, where a call costs as much as their work.
[[gnu::always_inline]] inline void Heap::unlink(uint16_t* block, int heapClass, bool atEnd) {
    unlinkFrom(block, heapClass, atEnd, heapClass >= firstWideClass);
}

[[gnu::always_inline]] inline void Heap::unlinkFrom(uint16_t* block, int heapClass, bool atEnd, bool wide) {
    // With its head always in the circle, a list becomes empty exactly when both links of the block lead to
    // the head. For a block at either end of its list the head record's own links tell the same without
    // waiting for the block's: every allocation changes the class mask, and the next one waits for it.
    const uint16_t* head = book_ + headOffset(heapClass);
    bool nowEmpty;
    if (wide) [[likely]] {
        uint16_t* next = wideNext(block);
        uint16_t* previous = widePrevious(block);
        nowEmpty = atEnd ? wideNext(head) == widePrevious(head) : next == previous;
        setWideNext(previous, next);
        setWidePrevious(next, previous);
    } else {
        Ref next = narrowNext(block);
        Ref previous = narrowPrevious(block);
        nowEmpty = atEnd ? narrowNext(head) == narrowPrevious(head) : next == previous;
        setNarrowNext(at(previous), next);
        setNarrowPrevious(at(next), previous);
    }
    classMask_ &= ~(uint64_t{nowEmpty} << heapClass & smallClassBits);
}

[[gnu::always_inline]] inline void Heap::insert(uint16_t* block, uint16_t words) {
    int heapClass = classOf(words);
    if (heapClass < firstWideClass) {
        insertNarrow(block, words, heapClass);
        return;
    }
    // Between the head and its first block, or, for an odd size of a small class, between the last block
    // and the head. The two places mirror each other, so the side picks which link words are written rather
    // than taking a branch on a size that arrives at random.
    int side = heapClass != largeClass && (words & 1);
    uint16_t* head = book_ + headOffset(heapClass);
    uint16_t* neighbour = load<uint16_t*>(head + 1 + 4 * side);
    store(block + 1 + 4 * side, neighbour);
    store(block + 5 - 4 * side, head);
    store(head + 1 + 4 * side, block);
    store(neighbour + 5 - 4 * side, block);
    classMask_ |= uint64_t{1} << heapClass;
}

// Out of line, so that the paths through insert need no stack frame for the search of the block's chunk.
void Heap::insertNarrow(uint16_t* block, uint16_t words, int heapClass) {
    int side = words & 1; // as in insert
    uint16_t* head = book_ + headOffset(heapClass);
    Ref ref = refOf(block);
    Ref neighbour = load<Ref>(head + 1 + 2 * side);
    store(block + 1 + 2 * side, neighbour);
    store(block + 3 - 2 * side, makeRef(0, headOffset(heapClass)));
    store(head + 1 + 2 * side, ref);
    store(at(neighbour) + 3 - 2 * side, ref);
    classMask_ |= uint64_t{1} << heapClass;
}

// ---- Allocation ----

[[gnu::always_inline]] inline void* Heap::take(uint16_t* block, int heapClass, uint16_t words, size_t bytes,
                                               bool wide) {
    uint16_t size = block[0];
    if (size - words >= 8) return split(block, heapClass, words, bytes);
    unlinkFrom(block, heapClass, true, wide);
    setTags(block, size, inUse);
    // A whole block of a wide class has at least 10 words.
    return zeroed(block + 1, bytes, wide);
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
    return zeroed(block + 1, bytes, false);
}

void* Heap::allocate(size_t bytes) {
    size_t needed = wordsFor(bytes);
    if (needed >= largeClassWords) [[unlikely]]
        return allocateFromLargeClass(bytes);
    auto words = static_cast<uint16_t>(needed);

    // The first class at or above words / 2 whose list is not empty; class 32's bit ends the scan, and before
    // set-up, when class 32 has no bit yet, noClassBit does.
    int from = words / 2;
    int heapClass = firstClass(classMask_ & (~uint64_t{0} << from));
    if (heapClass >= largeClass) return allocateFromLargeClass(bytes);
    // Every block of the class fits an even request, and of a class above it any request, so the front block
    // is the first fit; an odd request can only fit the last block, where odd sizes stand. The size alone
    // tells most requests that their class is a wide one, before the mask is read; the rest is served out of
    // line, so that this path needs no stack frame.
    if (from >= firstWideClass || heapClass >= firstWideClass) [[likely]] {
        uint16_t* block = load<uint16_t*>(book_ + headOffset(heapClass) + 1 + 4 * (words & 1));
        if (block[0] >= words) [[likely]]
            return take(block, heapClass, words, bytes, true);
    }
    return allocateElsewhere(heapClass, words, bytes);
}

void* Heap::allocateElsewhere(int heapClass, uint16_t words, size_t bytes) {
    if (heapClass < firstWideClass) {
        uint16_t* block = at(load<Ref>(book_ + headOffset(heapClass) + 1 + 2 * (words & 1)));
        if (block[0] >= words) return take(block, heapClass, words, bytes, false);
    }
    // The search passes on to the next class above, where every block fits.
    heapClass = firstClass(classMask_ & (~uint64_t{1} << heapClass));
    if (heapClass >= largeClass) return allocateFromLargeClass(bytes);
    return take(listNext(heapClass, book_ + headOffset(heapClass)), heapClass, words, bytes,
                heapClass >= firstWideClass);
}

void* Heap::allocateFromLargeClass(size_t bytes) {
    if (!ready_) setUp();
    size_t needed = wordsFor(bytes);
    if (needed > largestBlockWords) return allocateLarge(bytes);
    auto words = static_cast<uint16_t>(needed);
    uint16_t* block = firstFitLarge(words);
    if (!block) {
        uint16_t chunk = newChunk();
        if (!chunk) return nullptr;
        block = chunkBase_[chunk] + headerWords;
    }
    return take(block, largeClass, words, bytes, true);
}

uint16_t* Heap::firstFitLarge(uint16_t words) const {
    const uint16_t* head = book_ + headOffset(largeClass);
    for (uint16_t* block = wideNext(head); block != head; block = wideNext(block))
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
    assert((head[0] & inUse) && "a block freed twice or a pointer that the heap never gave");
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

uint16_t Heap::newChunk() {
    if (chunkCount_ == maxChunks) return 0;
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE, chunkBytes);
    if (!global) return 0;
    auto* base = static_cast<uint16_t*>(GlobalLock(global));
    if (!base) {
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

    base[1] = book_[1];
    base[2] = 0;
    chunkBase_[book_[1]][2] = global;
    book_[1] = global;

    const uint16_t** place = std::upper_bound(sortedBase_, sortedBase_ + chunkCount_, base);
    auto index = static_cast<size_t>(place - sortedBase_);
    std::memmove(sortedBase_ + index + 1, sortedBase_ + index, (chunkCount_ - index) * sizeof sortedBase_[0]);
    std::memmove(sortedChunk_ + index + 1, sortedChunk_ + index,
                 (chunkCount_ - index) * sizeof sortedChunk_[0]);
    sortedBase_[index] = base;
    sortedChunk_[index] = global;
    ++chunkCount_;

    insert(base + headerWords, largestBlockWords);
    return global;
}

void Heap::releaseChunk(uint16_t chunk) {
    uint16_t* base = chunkBase_[chunk];
    chunkBase_[base[2]][1] = base[1];
    chunkBase_[base[1]][2] = base[2];

    const uint16_t** place = std::lower_bound(sortedBase_, sortedBase_ + chunkCount_, base);
    auto index = static_cast<size_t>(place - sortedBase_);
    --chunkCount_;
    std::memmove(sortedBase_ + index, sortedBase_ + index + 1, (chunkCount_ - index) * sizeof sortedBase_[0]);
    std::memmove(sortedChunk_ + index, sortedChunk_ + index + 1,
                 (chunkCount_ - index) * sizeof sortedChunk_[0]);

    chunkBase_[chunk] = nullptr;
    if (recentChunk_ == chunk) recentChunk_ = 0;
    GlobalUnlock(chunk);
    GlobalFree(chunk);
}

Heap::Ref Heap::refOf(const uint16_t* block) {
    // Blocks freed one after another mostly share a chunk, so the chunk found last is tried first.
    uint16_t chunk = recentChunk_;
    uintptr_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(chunkBase_[chunk]);
    if (chunk == 0 || offset >= chunkBytes) {
        const uint16_t* const* place = std::upper_bound(sortedBase_, sortedBase_ + chunkCount_, block);
        assert(place != sortedBase_ && "a block below every chunk of this heap");
        chunk = sortedChunk_[place - sortedBase_ - 1];
        recentChunk_ = chunk;
        offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(chunkBase_[chunk]);
    }
    return makeRef(chunk, static_cast<uint16_t>(offset / 2));
}

void Heap::compact() {
    if (!ready_) return;
    for (uint16_t chunk = book_[1]; chunk != 0;) {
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
    while (book_[1] != 0)
        releaseChunk(book_[1]);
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
