// The hints of a compiled program that let the matcher reject texts and start positions without running it.
#pragma once

#include "search/Regexp.h"
#include "search/RegexpProgram.h"

namespace regexp {

// Calls visit with the text of each literal on the main chain of a program of a single top-level
// alternative, in order: every match contains each of them.
template <typename Visit> void forEachRequiredLiteral(const Regexp& regexp, Visit visit) {
    const unsigned char* choice = regexp.program + 1;
    const unsigned char* behind = nextNode(choice);
    if (!behind || behind[0] != NodeStop) return;
    for (const unsigned char* node = operandOf(choice); node; node = nextNode(node))
        if (node[0] == NodeLiteral) visit(operandText(node));
}

// Sets `firstChar`, `anchored`, `loops`, `mustText`, `mustLength` and `lastText` from the finished program.
// `leadingClosure` says whether the whole pattern begins with a `*` or `?` closure, the case in which a
// required literal is worth looking for.
void computeHints(Regexp& regexp, bool leadingClosure, bool loops);

} // namespace regexp
