// The heap's consistency walker: reads every tag of every chunk, every free list and the chunk list, and
// reports the first fault it finds. Tests run it after long random sequences of allocations and frees.
#include <algorithm>
#include <cstdio>
#include <set>

#include "framework/core/Heap.h"

namespace {

constexpr uint16_t inUse = 0x8000;
constexpr uint16_t headerWords = 6;
constexpr uint16_t endWordOffset = 32766;

std::string describe(const char* what, const void* where, unsigned value) {
    char text[160];
    std::snprintf(text, sizeof text, "%s at %p (%u)", what, where, value);
    return text;
}

} // namespace

Heap::Report Heap::check() const {
    Report report;
    if (!ready_) return report;
    std::vector<const uint16_t*> freeBlocks;

    uint16_t previous = 0;
    size_t listed = 0;
    for (uint16_t chunk = book_[1]; chunk != 0 && report.fault.empty(); chunk = chunkBase_[chunk][1]) {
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
    if (report.fault.empty() && book_[2] != previous)
        report.fault = describe("chunk list head's back link broken", book_, book_[2]);
    if (report.fault.empty() && listed != chunkCount_)
        report.fault = describe("chunks missing from the chunk list", nullptr, static_cast<unsigned>(listed));
    if (report.fault.empty() && !std::is_sorted(sortedBase_, sortedBase_ + chunkCount_))
        report.fault = "chunk address table out of order";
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
    if (base[endWordOffset] != inUse) {
        report.fault = describe("chunk end word damaged", base + endWordOffset, base[endWordOffset]);
        return;
    }
    bool previousFree = false;
    uint16_t offset = headerWords;
    while (offset < endWordOffset) {
        const uint16_t* block = base + offset;
        uint16_t words = block[0] & 0x7FFF;
        bool free = !(block[0] & inUse);
        if (words < 6 || offset + words > endWordOffset) {
            report.fault = describe("block size out of range", block, words);
            return;
        }
        if (block[words - 1] != block[0]) {
            report.fault = describe("tail tag differs from head tag", block, block[words - 1]);
            return;
        }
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

void Heap::checkLists(Report& report, std::vector<const uint16_t*>& freeBlocks) const {
    std::set<const uint16_t*> unlisted(freeBlocks.begin(), freeBlocks.end());
    for (int k = 0; k < classCount; ++k) {
        const uint16_t* head = book_ + headOffset(k);
        bool empty = true;
        bool oddSeen = false;
        const uint16_t* previous = head;
        const uint16_t* block = linkTarget(k, head, true);
        for (; block != head; previous = block, block = linkTarget(k, block, true)) {
            if (!block) {
                report.fault = describe("free list link leads outside the heap", previous, k);
                return;
            }
            if (unlisted.erase(block) == 0) {
                report.fault =
                    describe("free list holds a block that is not free or is listed twice", block, k);
                return;
            }
            if (linkTarget(k, block, false) != previous) {
                report.fault = describe("free list back link broken", block, k);
                return;
            }
            uint16_t words = block[0];
            int expected = words >= 64 ? 32 : words / 2;
            if (expected != k) {
                report.fault = describe("block in the wrong class", block, words);
                return;
            }
            if (k < 32) {
                if (!(words & 1) && oddSeen) {
                    report.fault = describe("even block behind an odd one", block, words);
                    return;
                }
                oddSeen = oddSeen || (words & 1);
            }
            report.freeBlocks.push_back(FreeBlock{block, words, k});
            empty = false;
        }
        if (linkTarget(k, head, false) != previous) {
            report.fault = describe("list head's back link broken", head, k);
            return;
        }
        bool marked = classMask_ & (uint64_t{1} << k);
        if (marked != (!empty || k == 32)) {
            report.fault = describe("class mark disagrees with its list", head, k);
            return;
        }
    }
    if (!unlisted.empty())
        report.fault = describe("free block in no list", *unlisted.begin(), **unlisted.begin());
}
