#include "search/RegexpBacktrackStack.h"

#include <cstring>

#include "search/RegexpMemory.h"

namespace regexp {

BacktrackStack::~BacktrackStack() {
    if (frames != inlineFrames) releaseMemory(frames);
}

bool BacktrackStack::push(const BacktrackFrame& frame) {
    if (depth == capacity) {
        size_t grown = capacity * 2;
        auto* larger = static_cast<BacktrackFrame*>(allocateMemory(grown * sizeof(BacktrackFrame)));
        if (!larger) return false;
        std::memcpy(larger, frames, depth * sizeof(BacktrackFrame));
        if (frames != inlineFrames) releaseMemory(frames);
        frames = larger;
        capacity = grown;
    }
    frames[depth++] = frame;
    return true;
}

} // namespace regexp
