#include "search/RegexpStartFilter.h"

#include "search/RegexpProgram.h"

namespace regexp {

namespace {

// How many nodes the filter follows at most; beyond that, working it out costs more than it saves on a line.
constexpr int nodeBudget = 24;

bool isOneCharNode(unsigned char code) {
    return code == NodeAnyChar || code == NodeInSet || code == NodeNotInSet || code == NodeLiteral;
}

} // namespace

StartFilter::StartFilter(const unsigned char* program) : budget(nodeBudget) {
    const unsigned char* entry = entryNode(program);
    usable = collect(entry);
    // A literal entry is left to the first-character hint.
    decidesEntry = usable && isOneCharNode(entry[0]) && entry[0] != NodeLiteral;
}

// Adds the bytes that can be consumed first by a match running from `node`. Returns false if such a run can
// end, or reach a node that is not followed, without consuming anything.
bool StartFilter::collect(const unsigned char* node) {
    for (;;) {
        if (!node || --budget < 0) return false;
        const unsigned char* next = nextNode(node);
        unsigned char code = node[0];
        switch (code) {
        case NodeAnyChar:
            addMembers("", true);
            return true;
        case NodeInSet:
        case NodeNotInSet:
            addMembers(operandText(node), code == NodeNotInSet);
            return true;
        case NodeLiteral:
            if (operandText(node)[0] == '\0') return false;
            addStop(static_cast<unsigned char>(operandText(node)[0]));
            return true;
        case NodeZeroOrMore:
        case NodeOneOrMore: {
            const unsigned char* operand = operandOf(node);
            // The operand's bytes are consumed first unless it repeats zero times.
            if (!isOneCharNode(operand[0]) || !collect(operand)) return false;
            if (code == NodeOneOrMore) return true;
            break;
        }
        case NodeChoice:
            if (!next || next[0] != NodeChoice) {
                next = operandOf(node);
                break;
            }
            for (const unsigned char* choice = node; choice && choice[0] == NodeChoice;
                 choice = nextNode(choice))
                if (!collect(operandOf(choice))) return false;
            return true;
        case NodeLineStart:
        case NodeEmpty:
            break;
        default:
            if (isGroupOpen(code) || isGroupClose(code)) break;
            // The stop node, the line end (which matches at the NUL), loop-backs and corrupted codes.
            return false;
        }
        node = next;
    }
}

void StartFilter::addMembers(const char* members, bool complement) {
    uint64_t listed[4] = {};
    for (; *members; ++members) {
        auto byte = static_cast<unsigned char>(*members);
        listed[byte / 64] |= uint64_t(1) << (byte % 64);
    }
    // The complement is every byte but the members; the NUL is a stop anyway.
    for (int i = 0; i < 4; ++i)
        stops[i] |= complement ? ~listed[i] : listed[i];
}

} // namespace regexp
