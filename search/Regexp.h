// The viewer's regular-expression engine: a pattern compiles into one heap block (`Regexp`) holding a byte
// program, hints that let the matcher skip hopeless texts and start positions, and the bounds of the last
// match and its groups. The caller of `compileRegexp` owns the block and gives it back with `releaseRegexp`.
#pragma once

#include <cstdint>

struct Regexp {
    // Index 0 bounds the whole match, 1-9 the groups; null where not set. An end points one past the last
    // character.
    const char* groupStart[10];
    const char* groupEnd[10];
    char firstChar;          // every match begins with this character; 0 = none
    uint8_t anchored;        // 1 if the pattern can only match at the line start
    uint8_t loops;           // 1 if the pattern repeats a group: an attempt may cost a pass over the text
    const char* mustText;    // a literal in `program` that every match contains; null = none
    int16_t mustLength;      // length of `mustText`; 0 when there is none
    const char* lastText;    // the last literal in `program` that every match contains; null = none
    unsigned char program[]; // the magic byte and the node list, exactly as long as the sizing pass counted
};

// Compiles `pattern` (NUL-terminated, 8-bit). Returns the new block, or null after exactly one error box.
Regexp* compileRegexp(const char* pattern);

// Gives back a block from `compileRegexp`; null is ignored.
void releaseRegexp(Regexp* regexp);

// Returns 1 if `regexp` matches somewhere in `text`, else 0, leaving the bounds of the leftmost match and of
// the groups it passed in the block. `atLineStart` says whether `text` begins at a line start, the only
// place where `^` can match.
int matchRegexp(Regexp* regexp, const char* text, bool atLineStart);

// For a worker thread, which may neither show a box nor use the framework heap: 1 if `regexp` matches
// somewhere in `text`, 0 if it does not, -1 if only matchRegexp can tell (a text too hard for the matcher's
// own room, a damaged program). Nothing is written into the block.
int probeRegexp(const Regexp* regexp, const char* text, bool atLineStart);

// Shows `message` in the engine's information box and waits for the user.
void reportRegexpError(const char* message);
