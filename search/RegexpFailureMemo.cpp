#include "search/RegexpFailureMemo.h"

#include <cstring>
#include <iterator>

#include "search/RegexpMemory.h"
#include "search/RegexpProgram.h"

namespace regexp {

namespace {

// Failures a call may meet before it starts recording them: enough for an ordinary line of the viewer, few
// enough that the work a hard pattern does before the table exists stays small.
constexpr int failuresBeforeRecording = 256;

// The program's length: the top-level stop node is the last node emitted and the only one of its kind. The
// walk also ends at a code that no program holds, so that a corrupted program only loses memoisation.
size_t programLength(const unsigned char* program) {
    const unsigned char* node = program + 1;
    for (;;) {
        unsigned char code = node[0];
        if (code == NodeStop) return size_t(node - program) + nodeHeaderSize;
        bool known = code <= NodeOneOrMore || isGroupOpen(code) || isGroupClose(code);
        if (!known) return size_t(node - program);
        node += nodeHeaderSize;
        if (code == NodeLiteral || code == NodeInSet || code == NodeNotInSet)
            node += std::strlen(reinterpret_cast<const char*>(node)) + 1;
    }
}

} // namespace

bool FailureMemo::setUp() {
    programSize = programLength(program);
    size_t positionCount = std::strlen(text) + 1;
    size_t words = (programSize * positionCount + 63) / 64;
    if (words <= std::size(inlineBits)) {
        bits = inlineBits;
        std::memset(bits, 0, words * sizeof(uint64_t));
    } else if (mayAllocate) {
        bits = static_cast<uint64_t*>(allocateMemory(words * sizeof(uint64_t)));
    }
    return bits != nullptr;
}

bool FailureMemo::indexOf(const unsigned char* node, const char* position, size_t& index) const {
    if (!node) return false;
    // Wraps around for a node before the program, which a corrupted link can give.
    uintptr_t offset = reinterpret_cast<uintptr_t>(node) - reinterpret_cast<uintptr_t>(program);
    if (offset >= programSize) return false;
    index = size_t(position - text) * programSize + offset;
    return true;
}

bool FailureMemo::markFailed(const unsigned char* node, const char* position) {
    if (!bits) {
        if (++unrecordedFailures <= failuresBeforeRecording) return true;
        if (!setUp()) return false;
    }
    size_t index;
    if (indexOf(node, position, index)) bits[index / 64] |= uint64_t(1) << (index % 64);
    return true;
}

} // namespace regexp
