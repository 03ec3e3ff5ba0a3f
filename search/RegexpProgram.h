// The byte program shared by the compiler and the matcher. Every node is a code byte and a 16-bit link (high
// byte first) to the node that follows it in sequence, then its operand, if any. The link is a forward
// distance, except in `NodeLoopBack`, where it is a backward one; 0 means that no node follows.
#pragma once

#include <cstdint>

namespace regexp {

constexpr unsigned char programMagic = 0x9C;
constexpr int nodeHeaderSize = 3;

enum NodeCode : unsigned char {
    NodeStop = 0,
    NodeLineStart = 1,
    NodeLineEnd = 2,
    NodeAnyChar = 3,
    NodeInSet = 4,
    NodeNotInSet = 5,
    NodeChoice = 6,
    NodeLoopBack = 7,
    NodeLiteral = 8,
    NodeEmpty = 9,
    NodeZeroOrMore = 10,
    NodeOneOrMore = 11,
    NodeGroupOpen = 20,  // plus the group number 1-9
    NodeGroupClose = 30, // plus the group number 1-9
};

constexpr int maxGroups = 9;

inline bool isGroupOpen(unsigned char code) {
    return code > NodeGroupOpen && code <= NodeGroupOpen + maxGroups;
}
inline bool isGroupClose(unsigned char code) {
    return code > NodeGroupClose && code <= NodeGroupClose + maxGroups;
}

inline unsigned linkOf(const unsigned char* node) {
    return unsigned(node[1]) << 8 | node[2];
}

// The node that follows `node` in sequence, or null.
inline const unsigned char* nextNode(const unsigned char* node) {
    unsigned distance = linkOf(node);
    if (distance == 0) return nullptr;
    return node[0] == NodeLoopBack ? node - distance : node + distance;
}

inline unsigned char* nextNode(unsigned char* node) {
    return const_cast<unsigned char*>(nextNode(static_cast<const unsigned char*>(node)));
}

inline const unsigned char* operandOf(const unsigned char* node) {
    return node + nodeHeaderSize;
}
inline unsigned char* operandOf(unsigned char* node) {
    return node + nodeHeaderSize;
}

inline const char* operandText(const unsigned char* node) {
    return reinterpret_cast<const char*>(node + nodeHeaderSize);
}

// The first node a run of the whole program acts on: a top-level choice with no further alternative only
// leads to its operand.
inline const unsigned char* entryNode(const unsigned char* program) {
    const unsigned char* choice = program + 1;
    const unsigned char* next = nextNode(choice);
    if (choice[0] == NodeChoice && (!next || next[0] != NodeChoice)) return operandOf(choice);
    return choice;
}

} // namespace regexp
