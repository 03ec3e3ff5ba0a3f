/*
 * Reads the hints off the finished program, so it needs all links in place. The fields get neutral
 * values first, and a pattern with several top-level alternatives keeps them, apart from `loops`.
 */
#include "search/RegexpHints.h"

#include <cstring>

#include "search/RegexpProgram.h"

namespace regexp {

void computeHints(Regexp& regexp, bool leadingClosure, bool loops) {
    regexp.firstChar = 0;
    regexp.anchored = 0;
    regexp.loops = loops ? 1 : 0;
    regexp.mustText = nullptr;
    regexp.mustLength = 0;
    regexp.lastText = nullptr;

    const unsigned char* choice = regexp.program + 1;
    const unsigned char* behind = nextNode(choice);
    // Hints only hold for a single top-level alternative.
    if (!behind || behind[0] != NodeStop) return;

    const unsigned char* first = operandOf(choice);
    // For `a*b` the first node is the repeat, so neither hint is set, though `b` still becomes
    // `lastText`.
    if (first[0] == NodeLiteral)
        regexp.firstChar = operandText(first)[0];
    else if (first[0] == NodeLineStart)
        regexp.anchored = 1;
    forEachRequiredLiteral(regexp, [&regexp](const char* text) { regexp.lastText = text; });

    if (!leadingClosure) return;
    // Of equally long literals the later wins.
    const char* longest = nullptr;
    size_t longestLength = 0;
    forEachRequiredLiteral(regexp, [&](const char* text) {
        size_t length = std::strlen(text);
        if (length >= longestLength) {
            longest = text;
            longestLength = length;
        }
    });
    regexp.mustText = longest;
    // The length fits, since the compiler refuses programs of 32767 bytes or more.
    regexp.mustLength = static_cast<int16_t>(longestLength);
}

} // namespace regexp
