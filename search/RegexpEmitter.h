// Writes the byte program for the compiler. A pattern is parsed twice through the same emitter: the sizing
// pass only counts bytes (every node position it hands out is null, and linking from null does nothing); the
// emit pass writes into a block of exactly the counted size.
#pragma once

#include <cstddef>

#include "search/RegexpProgram.h"

namespace regexp {

class RegexpEmitter {
public:
    void startSizing();
    void startEmitting(unsigned char* program);

    size_t size() const { return byteCount; }

    // Returns the node's position (null while sizing).
    unsigned char* emitNode(unsigned char code);
    void emitByte(unsigned char byte);
    // Moves everything from `operand` to the end 3 bytes on and puts a node of `code` in the gap.
    unsigned char* insertNode(unsigned char code, unsigned char* operand);
    // Links the last node on the chain that starts at `from` to `to`.
    void linkChain(unsigned char* from, unsigned char* to);
    // Links the chain of the alternative that `node` starts to `to`, if `node` is a choice.
    void linkAlternative(unsigned char* node, unsigned char* to);

private:
    bool sizing = true;
    unsigned char* emitPosition = nullptr;
    // Wider than any program can be, so that no pattern can wrap it below the size limit.
    size_t byteCount = 0;
};

} // namespace regexp
