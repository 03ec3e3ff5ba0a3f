// The matcher's explicit stack of open decisions (choices, repeat counts, group bounds), so that the depth of
// backtracking is limited by memory rather than by the thread's stack. A hard pattern keeps a few decisions
// open for every character of a long text, so every frame but the innermost one is kept packed: its node as
// an offset into the program, its count and its position as the distance from the frame below (positions
// never fall from the bottom of the stack to its top), each as a variable-length number of mostly one byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace regexp {

struct BacktrackFrame {
    const unsigned char* node; // the choice now being tried, the repeat node or the group node
    const char* position;      // input position on entry (for a repeat: where its run began)
    size_t count;              // repeat: the number of repetitions now being tried
};

class BacktrackStack {
public:
    // mayGrow: false where the framework heap may not be used; the stack then holds only what fits inline.
    BacktrackStack(const unsigned char* program, bool mayGrow) : program(program), mayGrow(mayGrow) {}
    ~BacktrackStack();
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    // Returns false when the stack cannot grow.
    bool push(const BacktrackFrame& frame);
    void pop();
    void clear() {
        used = 0;
        depth = 0;
    }

    bool empty() const { return depth == 0; }
    BacktrackFrame& top() { return innermost; }

    // Calls visit with each frame from the innermost to the outermost.
    template <typename Visit> void forEachFromTop(Visit visit) const {
        if (depth == 0) return;
        visit(static_cast<const BacktrackFrame&>(innermost));
        const char* position = belowPosition;
        for (size_t end = used; end > 0;) {
            Packed frame = unpack(end);
            visit(BacktrackFrame{program + frame.node, position, frame.count});
            position -= frame.distance;
        }
    }

private:
    struct Packed {
        ptrdiff_t node;
        size_t count;
        ptrdiff_t distance; // from the position of the frame below
    };

    bool reserve(size_t more);
    void put(uint64_t value);
    // The frame that ends at `end`, which moves back to where it begins.
    Packed unpack(size_t& end) const;

    const unsigned char* program;
    bool mayGrow;
    BacktrackFrame innermost{};
    const char* belowPosition = nullptr; // the position of the packed frame on top
    size_t depth = 0;
    // Room for some hundreds of open decisions on a line of the viewer without an allocation.
    unsigned char inlineBytes[2048];
    unsigned char* bytes = inlineBytes;
    size_t used = 0;
    size_t capacity = sizeof inlineBytes;
};

} // namespace regexp
