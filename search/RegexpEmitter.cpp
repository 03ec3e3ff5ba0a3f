/*
 * Appends nodes and operand bytes at a moving write position and joins nodes through the two link
 * bytes of each header. The calls add the same counts in both passes, so the size found by the
 * first is what the second fills. A link is a distance, not an address, and a new node's zero link
 * marks the end of its chain.
 */
#include "search/RegexpEmitter.h"

#include <cstring>

#include "platform/api/check.h"

namespace regexp {

void RegexpEmitter::startSizing() {
    sizing = true;
    emitPosition = nullptr;
    byteCount = 0;
}

void RegexpEmitter::startEmitting(unsigned char* program) {
    sizing = false;
    emitPosition = program;
    byteCount = 0;
}

unsigned char* RegexpEmitter::emitNode(unsigned char code) {
    byteCount += nodeHeaderSize;
    if (sizing) return nullptr;
    unsigned char* node = emitPosition;
    node[0] = code;
    node[1] = 0;
    node[2] = 0;
    emitPosition += nodeHeaderSize;
    return node;
}

void RegexpEmitter::emitByte(unsigned char byte) {
    byteCount += 1;
    if (sizing) return;
    *emitPosition++ = byte;
}

unsigned char* RegexpEmitter::insertNode(unsigned char code, unsigned char* operand) {
    byteCount += nodeHeaderSize;
    if (sizing) return nullptr;
    // Links inside the operand survive, as both of their ends move by the same three bytes.
    std::memmove(operand + nodeHeaderSize, operand, size_t(emitPosition - operand));
    operand[0] = code;
    operand[1] = 0;
    operand[2] = 0;
    emitPosition += nodeHeaderSize;
    return operand;
}

void RegexpEmitter::linkChain(unsigned char* from, unsigned char* to) {
    if (!from) return;
    unsigned char* last = from;
    while (unsigned char* next = nextNode(last))
        last = next;
    ptrdiff_t distance = last[0] == NodeLoopBack ? last - to : to - last;
    TESSARAL_CHECK(distance > 0 && distance < 0x10000,
                   "a link backwards (other than from a loop-back) or past the 32767 bytes of a program");
    // High byte first: a distance of 300 is stored as 1 and 44.
    last[1] = static_cast<unsigned char>(distance >> 8);
    last[2] = static_cast<unsigned char>(distance);
}

void RegexpEmitter::linkAlternative(unsigned char* node, unsigned char* to) {
    if (!node || node[0] != NodeChoice) return;
    linkChain(operandOf(node), to);
}

} // namespace regexp
