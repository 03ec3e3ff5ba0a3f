/*
 * Recursive descent over the pattern: an alternation reads branches, a branch reads pieces, a
 * piece reads an atom and its closure, and a parenthesised atom goes back to the alternation. Each
 * level emits its nodes in pattern order, links them, and hands up its first node and flags. Both
 * passes run this same code while node positions are null in the first, so no decision about what
 * to emit may depend on them. An error is reported once and then passed up as false.
 */
#include "search/RegexpCompiler.h"

#include <cstddef>
#include <cstring>

#include "platform/api/check.h"
#include "search/RegexpHints.h"
#include "search/RegexpMemory.h"

namespace regexp {

namespace {

// Flags of a parsed sub-expression.
constexpr int nonEmpty = 1;       // always consumes at least one character
constexpr int singleChar = 2;     // one node that consumes exactly one character
constexpr int leadingClosure = 4; // begins with a `*` or `?` closure

// Keeps every link, a distance between two nodes of the program, within the two bytes that
// `linkChain` writes.
constexpr size_t programSizeLimit = 32767;
constexpr const char* specialCharacters = "^$.[()|?+*\\";

bool isClosure(char c) {
    return c == '*' || c == '+' || c == '?';
}

} // namespace

// Pattern errors come up in the sizing pass, before the block exists, so no failing path has
// memory to release.
Regexp* RegexpCompiler::compile() {
    int flags = 0;
    emitter.startSizing();
    if (!parseProgram(flags)) return nullptr;
    size_t programSize = emitter.size();
    if (programSize >= programSizeLimit) {
        fail("regexp too big");
        return nullptr;
    }

    auto* regexp = static_cast<Regexp*>(allocateMemory(offsetof(Regexp, program) + programSize));
    if (!regexp) {
        fail("out of space");
        return nullptr;
    }

    emitter.startEmitting(regexp->program);
    bool emitted = parseProgram(flags);
    TESSARAL_CHECK(emitted && emitter.size() == programSize,
                   "the emit pass parsed a pattern otherwise than the sizing pass that accepted it");

    computeHints(*regexp, (flags & leadingClosure) != 0, loops);
    return regexp;
}

// Rewinds the cursor and the group numbers so that both passes number groups alike; `loops` needs
// no reset, since a parse only ever sets it to true.
bool RegexpCompiler::parseProgram(int& flags) {
    at = pattern;
    nextGroup = 1;
    emitter.emitByte(programMagic);
    Parsed top;
    if (!parseAlternation(false, top)) return false;
    flags = top.flags;
    return true;
}

// Chains the branches' choice nodes one behind the other and ends both that chain and each branch
// at the closing node. `a|b` gives the magic byte, a choice at 1, literal `a` at 4, a choice at 9,
// literal `b` at 12 and the stop node at 17, 20 bytes in all; the second choice and both literals
// link to 17.
bool RegexpCompiler::parseAlternation(bool parenthesized, Parsed& result) {
    result.flags = nonEmpty;
    int group = 0;
    if (parenthesized) {
        if (nextGroup > maxGroups) return fail("too many ()");
        group = nextGroup++;
        result.node = emitter.emitNode(static_cast<unsigned char>(NodeGroupOpen + group));
    }

    Parsed branch;
    if (!parseBranch(branch)) return false;
    if (parenthesized)
        emitter.linkChain(result.node, branch.node);
    else
        result.node = branch.node;
    auto addBranchFlags = [&result](int branchFlags) {
        if (!(branchFlags & nonEmpty)) result.flags &= ~nonEmpty;
        result.flags |= branchFlags & leadingClosure;
    };
    addBranchFlags(branch.flags);

    while (*at == '|') {
        ++at;
        if (!parseBranch(branch)) return false;
        emitter.linkChain(result.node, branch.node);
        addBranchFlags(branch.flags);
    }

    unsigned char* closing =
        emitter.emitNode(parenthesized ? static_cast<unsigned char>(NodeGroupClose + group)
                                       : static_cast<unsigned char>(NodeStop));
    emitter.linkChain(result.node, closing);
    for (unsigned char* node = result.node; node; node = nextNode(node))
        emitter.linkAlternative(node, closing);

    if (parenthesized) {
        if (*at != ')') return fail("unmatched ()");
        ++at;
    } else if (*at != '\0') {
        return fail(*at == ')' ? "unmatched ()" : "junk on end");
    }
    return true;
}

bool RegexpCompiler::parseBranch(Parsed& result) {
    result.flags = 0;
    result.node = emitter.emitNode(NodeChoice);
    unsigned char* previous = nullptr;
    // Kept apart from `previous`, which stays null while sizing: testing that instead would count
    // an empty node for every branch.
    bool first = true;
    while (*at != '\0' && *at != '|' && *at != ')') {
        Parsed piece;
        if (!parsePiece(piece)) return false;
        result.flags |= piece.flags & nonEmpty;
        if (first)
            result.flags |= piece.flags & leadingClosure;
        else
            emitter.linkChain(previous, piece.node);
        previous = piece.node;
        first = false;
    }
    // A choice's operand is the node right behind it, so an empty branch, as in `a|`, needs a node
    // there.
    if (first) emitter.emitNode(NodeEmpty);
    return true;
}

bool RegexpCompiler::parsePiece(Parsed& result) {
    Parsed atom;
    if (!parseAtom(atom)) return false;
    char op = *at;
    if (!isClosure(op)) {
        result = atom;
        return true;
    }
    // An operand that can match nothing, as in `(a*)*`, could loop without moving through the
    // text; `?` runs it at most once.
    if (!(atom.flags & nonEmpty) && op != '?') return fail("*+ operand could be empty");
    result.flags = op == '+' ? nonEmpty : leadingClosure;

    bool single = (atom.flags & singleChar) != 0;
    if (op == '*' && single) {
        result.node = emitter.insertNode(NodeZeroOrMore, atom.node);
    } else if (op == '+' && single) {
        result.node = emitter.insertNode(NodeOneOrMore, atom.node);
    } else if (op == '*') {
        loops = true;
        // Choice of one more pass through the operand (looping back to the choice) or nothing.
        unsigned char* repeat = emitter.insertNode(NodeChoice, atom.node);
        // The operand's chain must end in the loop-back before it is linked to `repeat`, because
        // only a loop-back may link backwards.
        emitter.linkAlternative(repeat, emitter.emitNode(NodeLoopBack));
        emitter.linkAlternative(repeat, repeat);
        emitter.linkChain(repeat, emitter.emitNode(NodeChoice));
        emitter.linkChain(repeat, emitter.emitNode(NodeEmpty));
        result.node = repeat;
    } else if (op == '+') {
        loops = true;
        // The operand once, then the choice of looping back to it or going on.
        unsigned char* repeat = emitter.emitNode(NodeChoice);
        emitter.linkChain(atom.node, repeat);
        // The loop-back is the operand of `repeat`, off the main chain, so the walk from
        // `atom.node` in the last link below still ends.
        emitter.linkChain(emitter.emitNode(NodeLoopBack), atom.node);
        emitter.linkChain(repeat, emitter.emitNode(NodeChoice));
        emitter.linkChain(atom.node, emitter.emitNode(NodeEmpty));
        result.node = atom.node;
    } else {
        // Choice of the operand or nothing.
        unsigned char* option = emitter.insertNode(NodeChoice, atom.node);
        emitter.linkChain(option, emitter.emitNode(NodeChoice));
        unsigned char* empty = emitter.emitNode(NodeEmpty);
        emitter.linkChain(option, empty);
        emitter.linkAlternative(option, empty);
        result.node = option;
    }

    ++at;
    if (isClosure(*at)) return fail("nested *?+");
    return true;
}

bool RegexpCompiler::parseAtom(Parsed& result) {
    result.flags = 0;
    char c = *at;
    if (c == '\0' || c == '|' || c == ')') return fail("internal urp");
    ++at;
    switch (c) {
    case '^':
        result.node = emitter.emitNode(NodeLineStart);
        return true;
    case '$':
        result.node = emitter.emitNode(NodeLineEnd);
        return true;
    case '.':
        result.node = emitter.emitNode(NodeAnyChar);
        result.flags = nonEmpty | singleChar;
        return true;
    case '[':
        return parseSet(result);
    case '(': {
        Parsed group;
        if (!parseAlternation(true, group)) return false;
        result.node = group.node;
        // `singleChar` is dropped even for `(a)`, since the group's own nodes must run on each
        // pass to set its bounds.
        result.flags = group.flags & (nonEmpty | leadingClosure);
        return true;
    }
    case '?':
    case '+':
    case '*':
        return fail("?+* follows nothing");
    case '\\':
        if (*at == '\0') return fail("trailing \\");
        result.node = emitter.emitNode(NodeLiteral);
        emitter.emitByte(static_cast<unsigned char>(*at++));
        emitter.emitByte(0);
        result.flags = nonEmpty | singleChar;
        return true;
    default:
        --at;
        if (std::strcspn(at, specialCharacters) == 0) return fail("internal disaster");
        parseLiteralRun(result);
        return true;
    }
}

bool RegexpCompiler::parseSet(Parsed& result) {
    bool complement = *at == '^';
    if (complement) ++at;
    result.node = emitter.emitNode(complement ? NodeNotInSet : NodeInSet);
    // A `]` or `-` in first place, also behind `^`, is a plain member; taking it here also ensures
    // that `at[-1]` below is a member and not the bracket.
    if (*at == ']' || *at == '-') emitter.emitByte(static_cast<unsigned char>(*at++));
    while (*at != '\0' && *at != ']') {
        if (*at == '-' && at[1] != ']' && at[1] != '\0') {
            // The range's start, the character before the `-`, is already a member.
            unsigned first = static_cast<unsigned char>(at[-1]);
            unsigned last = static_cast<unsigned char>(at[1]);
            if (first > last) return fail("invalid [] range");
            // For `[a-d]`, `a` is already stored and this adds `b`, `c` and `d`; the counter is
            // wider than a byte, so a range up to 255 ends.
            for (unsigned member = first + 1; member <= last; ++member)
                emitter.emitByte(static_cast<unsigned char>(member));
            at += 2;
        } else {
            emitter.emitByte(static_cast<unsigned char>(*at++));
        }
    }
    if (*at != ']') return fail("unmatched []");
    ++at;
    emitter.emitByte(0);
    result.flags = nonEmpty | singleChar;
    return true;
}

void RegexpCompiler::parseLiteralRun(Parsed& result) {
    // In `abc*` the length drops from 3 to 2: this literal holds `ab`, and the next piece reads
    // `c` as a one-character atom and repeats it.
    size_t length = std::strcspn(at, specialCharacters);
    // A closure behind a run applies to its last character alone.
    if (length > 1 && isClosure(at[length])) --length;
    result.node = emitter.emitNode(NodeLiteral);
    for (size_t i = 0; i < length; ++i)
        emitter.emitByte(static_cast<unsigned char>(at[i]));
    emitter.emitByte(0);
    at += length;
    result.flags = length == 1 ? nonEmpty | singleChar : nonEmpty;
}

bool RegexpCompiler::fail(const char* message) {
    reportRegexpError(message);
    return false;
}

} // namespace regexp
