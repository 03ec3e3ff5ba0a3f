#include "search/RegexpBacktrackStack.h"

#include <cstring>

#include "search/RegexpMemory.h"

namespace regexp {

namespace {

// The most bytes one packed frame takes: three numbers of up to ten bytes each.
constexpr size_t maxPackedSize = 30;

uint64_t zigzag(ptrdiff_t value) {
    return value < 0 ? ~(uint64_t(value) << 1) : uint64_t(value) << 1;
}

ptrdiff_t unzigzag(uint64_t value) {
    return value & 1 ? ptrdiff_t(~(value >> 1)) : ptrdiff_t(value >> 1);
}

} // namespace

BacktrackStack::~BacktrackStack() {
    if (bytes != inlineBytes) releaseMemory(bytes);
}

bool BacktrackStack::push(const BacktrackFrame& frame) {
    if (depth > 0) {
        if (!reserve(maxPackedSize)) return false;
        const char* below = depth > 1 ? belowPosition : innermost.position;
        uint64_t distance = zigzag(innermost.position - below);
        uint64_t node = zigzag(innermost.node - program);
        if ((distance | innermost.count | node) < 0x80) {
            // The usual frame: three numbers of one byte each.
            bytes[used] = static_cast<unsigned char>(distance);
            bytes[used + 1] = static_cast<unsigned char>(innermost.count);
            bytes[used + 2] = static_cast<unsigned char>(node);
            used += 3;
        } else {
            put(distance);
            put(innermost.count);
            put(node);
        }
        belowPosition = innermost.position;
    }
    innermost = frame;
    ++depth;
    return true;
}

void BacktrackStack::pop() {
    if (--depth == 0) {
        used = 0;
        return;
    }
    Packed frame = unpack(used);
    innermost = {program + frame.node, belowPosition, frame.count};
    belowPosition -= frame.distance;
}

bool BacktrackStack::reserve(size_t more) {
    if (capacity - used >= more) return true;
    if (!mayGrow) return false;
    // Growing by half keeps the old and the new block together below three times what the frames need.
    size_t grown = capacity + capacity / 2;
    auto* larger = static_cast<unsigned char*>(allocateMemory(grown));
    if (!larger) return false;
    std::memcpy(larger, bytes, used);
    if (bytes != inlineBytes) releaseMemory(bytes);
    bytes = larger;
    capacity = grown;
    return true;
}

// Seven bits a byte, the top bit set on every byte but the last, so that a number also reads from its end.
void BacktrackStack::put(uint64_t value) {
    while (value >= 0x80) {
        bytes[used++] = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    bytes[used++] = static_cast<unsigned char>(value);
}

BacktrackStack::Packed BacktrackStack::unpack(size_t& end) const {
    // Three one-byte numbers, after the last byte of the frame below or at the bottom.
    if (end >= 3 && ((bytes[end - 1] | bytes[end - 2] | bytes[end - 3]) & 0x80) == 0 &&
        (end == 3 || (bytes[end - 4] & 0x80) == 0)) {
        end -= 3;
        return {unzigzag(bytes[end + 2]), bytes[end + 1], unzigzag(bytes[end])};
    }
    auto take = [&]() {
        size_t start = end - 1;
        while (start > 0 && bytes[start - 1] & 0x80)
            --start;
        uint64_t value = 0;
        for (size_t i = end; i-- > start;)
            value = value << 7 | (bytes[i] & 0x7F);
        end = start;
        return value;
    };
    Packed frame;
    frame.node = unzigzag(take());
    frame.count = size_t(take());
    frame.distance = unzigzag(take());
    return frame;
}

} // namespace regexp
