/*
 * Doubles the matcher's stack, at first from 32 frames to 64; on failure the old frames stay in
 * use.
 */
#include "search/RegexpBacktrackStack.h"

#include <cstring>

#include "search/RegexpMemory.h"

namespace regexp {

bool BacktrackStack::grow() {
    size_t grown = capacity * 2;
    auto* larger = static_cast<BacktrackFrame*>(allocateMemory(grown * sizeof(BacktrackFrame)));
    if (!larger) return false;
    std::memcpy(larger, frames, depth * sizeof(BacktrackFrame));
    // The inline frames are a member and never came from the allocator.
    if (frames != inlineFrames) releaseMemory(frames);
    frames = larger;
    capacity = grown;
    return true;
}

} // namespace regexp
