// The heap's consistency walker: reads every tag of every chunk, every free list and the chunk list, and
// reports the first fault it finds. Tests run it after long random sequences of allocations and frees.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "framework/core/Heap.h"

namespace {

// Heap.cpp keeps its own constants of these names local to itself, so a change of the chunk layout
// has to be made in both places, or the walker reports sound chunks as damaged.
constexpr uint16_t inUse = 0x8000;
constexpr uint16_t headerWords = 6;
// The last word of a chunk: 65534 bytes are 32767 words, and blocks fill words 6 to 32765.
constexpr uint16_t endWordOffset = 32766;

// Chunks are separate allocations, whose pointers have no guaranteed order under <; their integer
// values do.
uintptr_t addressOf(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

std::string describe(const char* what, const void* where, unsigned value) {
    char text[160];
    std::snprintf(text, sizeof text, "%s at %p (%u)", what, where, value);
    return text;
}

} // namespace

// Walks the chunk list first, collecting the free blocks by their tags, and only then compares
// them with the free lists, since that step reads the tags of these blocks. A heap that is not set
// up gives an empty report.
Heap::Report Heap::check() const {
    Report report;
    if (!ready_) return report;
    std::vector<const uint16_t*> freeBlocks;

    uint16_t previous = 0;
    size_t listed = 0;
    for (uint16_t chunk = chunkList_[1]; chunk != 0 && report.fault.empty(); chunk = chunkBase_[chunk][1]) {
        // The count ends the walk if the links run in a circle, and the null test comes before
        // anything below, or the loop's own step, reads through the base.
        if (++listed > chunkCount_ || !chunkBase_[chunk]) {
            report.fault = describe("chunk list runs past the chunks", nullptr, chunk);
            break;
        }
        if (chunkBase_[chunk][2] != previous)
            report.fault = describe("chunk list back link broken", chunkBase_[chunk], chunk);
        previous = chunk;
        report.chunks.push_back(chunkBase_[chunk]);
        checkChunk(chunk, report, freeBlocks);
    }
    // After the walk previous is the last chunk, or 0 for an empty list, which is what the head's
    // word 2 must hold.
    if (report.fault.empty() && chunkList_[2] != previous)
        report.fault = describe("chunk list head's back link broken", chunkList_, chunkList_[2]);
    if (report.fault.empty() && listed != chunkCount_)
        report.fault = describe("chunks missing from the chunk list", nullptr, static_cast<unsigned>(listed));
    if (report.fault.empty()) checkLists(report, freeBlocks);
    return report;
}

void Heap::checkChunk(uint16_t chunk, Report& report, std::vector<const uint16_t*>& freeBlocks) const {
    const uint16_t* base = chunkBase_[chunk];
    if (base[0] != (inUse | headerWords) || base[headerWords - 1] != (inUse | headerWords) ||
        base[3] != chunk) {
        report.fault = describe("chunk header damaged", base, base[0]);
        return;
    }
    // The end word is a tag in use with size 0, so that freeing the last block finds no free
    // neighbour behind it.
    if (base[endWordOffset] != inUse) {
        report.fault = describe("chunk end word damaged", base + endWordOffset, base[endWordOffset]);
        return;
    }
    bool previousFree = false;
    uint16_t offset = headerWords;
    // Each block's size leads to the next one. In a fresh chunk the single block at 6 has 32760
    // words, so one step reaches 32766 and the loop ends.
    while (offset < endWordOffset) {
        const uint16_t* block = base + offset;
        uint16_t words = block[0] & 0x7FFF;
        bool free = !(block[0] & inUse);
        // Checked before the size is used: at least 6 words means the walk moves on, and the upper
        // bound keeps the tail tag read inside the chunk.
        if (words < 6 || offset + words > endWordOffset) {
            report.fault = describe("block size out of range", block, words);
            return;
        }
        if (block[words - 1] != block[0]) {
            report.fault = describe("tail tag differs from head tag", block, block[words - 1]);
            return;
        }
        // Freeing merges a block with free neighbours at once, so two in a row mean that a merge
        // was missed or a tag is wrong.
        if (free && previousFree) {
            report.fault = describe("two free blocks side by side", block, words);
            return;
        }
        if (free)
            freeBlocks.push_back(block);
        else
            ++report.usedBlocks;
        previousFree = free;
        offset = static_cast<uint16_t>(offset + words);
    }
    if (offset != endWordOffset)
        report.fault = describe("blocks overrun the end word", base + offset, offset);
}

const uint16_t* Heap::linkTarget(const uint16_t* block, bool forward,
                                 const std::vector<const uint16_t*>& bases) const {
    Ref link;
    std::memcpy(&link, block + (forward ? 1 : 3), sizeof link);
    // Heads stand at multiples of 8 from 0 to 256. A link such as 257 is no head and goes on to
    // the chunk search.
    if (link >= 0 && link < headRef(classCount) && link % headWords == 0) return at(link);
    const uint16_t* target = at(link);
    // Finds the first base above the target; the chunk just before it is the only one that can
    // hold the target.
    auto place =
        std::upper_bound(bases.begin(), bases.end(), target,
                         [](const uint16_t* a, const uint16_t* b) { return addressOf(a) < addressOf(b); });
    if (place == bases.begin()) return nullptr;
    uintptr_t offset = (addressOf(target) - addressOf(place[-1])) / 2;
    // Accepts any word between header and end word; whether a free block really starts there is
    // settled by checkLists.
    return offset >= headerWords && offset < endWordOffset ? target : nullptr;
}

void Heap::checkLists(Report& report, std::vector<const uint16_t*>& freeBlocks) const {
    // Each block met in a list is erased from this set. A second visit therefore erases nothing,
    // which also ends the walk of a list that loops without returning to its head.
    std::set<const uint16_t*> unlisted(freeBlocks.begin(), freeBlocks.end());
    std::vector<const uint16_t*> bases;
    for (const void* base : report.chunks)
        bases.push_back(static_cast<const uint16_t*>(base));
    std::sort(bases.begin(), bases.end(),
              [](const uint16_t* a, const uint16_t* b) { return addressOf(a) < addressOf(b); });
    for (int k = 0; k < classCount; ++k) {
        const uint16_t* listHead = head(k);
        bool empty = true;
        bool oddSeen = false;
        const uint16_t* previous = listHead;
        const uint16_t* block = linkTarget(listHead, true, bases);
        for (; block != listHead; previous = block, block = linkTarget(block, true, bases)) {
            if (!block) {
                report.fault = describe("free list link leads outside the heap", previous, k);
                return;
            }
            if (unlisted.erase(block) == 0) {
                report.fault =
                    describe("free list holds a block that is not free or is listed twice", block, k);
                return;
            }
            if (linkTarget(block, false, bases) != previous) {
                report.fault = describe("free list back link broken", block, k);
                return;
            }
            uint16_t words = block[0];
            // The same rule as classOf in Heap.cpp: 13 words give class 6, 63 give 31, and 64 or
            // more give 32.
            int expected = words >= 64 ? 32 : words / 2;
            if (expected != k) {
                report.fault = describe("block in the wrong class", block, words);
                return;
            }
            if (k < 32) {
                // allocate tries only the front block for an even request and the last for an odd
                // one, so in class 6 blocks of 12 words must stand before those of 13. Class 32 is
                // searched block by block and needs no order.
                if (!(words & 1) && oddSeen) {
                    report.fault = describe("even block behind an odd one", block, words);
                    return;
                }
                oddSeen = oddSeen || (words & 1);
            }
            report.freeBlocks.push_back(FreeBlock{block, words, k});
            empty = false;
        }
        if (linkTarget(listHead, false, bases) != previous) {
            report.fault = describe("list head's back link broken", listHead, k);
            return;
        }
        bool marked = classMask_ & (uint64_t{1} << k);
        // Class 32 keeps its bit even with an empty list, because it ends the scan in allocate.
        if (marked != (!empty || k == 32)) {
            report.fault = describe("class mark disagrees with its list", listHead, k);
            return;
        }
    }
    if (!unlisted.empty())
        report.fault = describe("free block in no list", *unlisted.begin(), **unlisted.begin());
}
