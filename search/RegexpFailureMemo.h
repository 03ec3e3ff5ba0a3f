// The (node, input position) pairs from which running the program has already failed during one match call.
// Without back-references, whether the rest of the program matches from a pair never depends on how the pair
// was reached. Most texts fail only a few times, so the table is set up only once failures go on; from then
// on the matcher runs from each pair at most once, and its work stays polynomial in the length of the text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/RegexpMemory.h"

namespace regexp {

class FailureMemo {
public:
    // mayAllocate: false where the framework heap may not be used; only a table that fits inline is kept.
    FailureMemo(const unsigned char* program, const char* text, bool mayAllocate)
        : program(program), text(text), mayAllocate(mayAllocate) {}
    ~FailureMemo() {
        if (bits && bits != inlineBits) releaseMemory(bits);
    }
    FailureMemo(const FailureMemo&) = delete;
    FailureMemo& operator=(const FailureMemo&) = delete;

    bool hasFailed(const unsigned char* node, const char* position) const {
        size_t index;
        return bits && indexOf(node, position, index) && (bits[index / 64] >> (index % 64) & 1);
    }
    // Returns false when the table cannot be allocated.
    bool markFailed(const unsigned char* node, const char* position);

private:
    bool setUp();
    bool indexOf(const unsigned char* node, const char* position, size_t& index) const;

    const unsigned char* program;
    const char* text;
    bool mayAllocate;
    size_t programSize = 0;
    uint64_t* bits = nullptr;
    int unrecordedFailures = 0;
    // Room for a pattern of up to 63 bytes on a line of the viewer's widest image, so that it needs no
    // allocation, which a worker thread may not make.
    uint64_t inlineBits[1024];
};

} // namespace regexp
