// The matcher's explicit stack of open decisions (choices, repeat counts, group bounds), so that the depth of
// backtracking is limited by memory rather than by the thread's stack.
#pragma once

#include <cstddef>
#include <iterator>

#include "search/RegexpMemory.h"

namespace regexp {

struct BacktrackFrame {
    const unsigned char* node; // the choice now being tried, the repeat node or the group node
    const char* position;      // input position on entry (for a repeat: where its run began)
    size_t count;              // repeat: the number of repetitions now being tried
};

class BacktrackStack {
public:
    BacktrackStack() = default;
    ~BacktrackStack() {
        if (frames != inlineFrames) releaseMemory(frames);
    }
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    // Returns false when the stack cannot grow.
    bool push(const BacktrackFrame& frame) {
        if (depth == capacity && !grow()) return false;
        frames[depth++] = frame;
        return true;
    }
    void pop() { --depth; }
    void clear() { depth = 0; }

    bool empty() const { return depth == 0; }
    size_t size() const { return depth; }
    BacktrackFrame& top() { return frames[depth - 1]; }
    const BacktrackFrame& operator[](size_t index) const { return frames[index]; }

private:
    bool grow();

    BacktrackFrame inlineFrames[32];
    BacktrackFrame* frames = inlineFrames;
    size_t depth = 0;
    size_t capacity = std::size(inlineFrames);
};

} // namespace regexp
