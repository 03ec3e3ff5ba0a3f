// Turns a pattern into a `Regexp`: parses it once to size the program, allocates the block, parses it again
// to emit the program, then computes the hints. One object per compile holds the parse state.
#pragma once

#include "search/Regexp.h"
#include "search/RegexpEmitter.h"

namespace regexp {

class RegexpCompiler {
public:
    explicit RegexpCompiler(const char* pattern) : pattern(pattern) {}

    // Returns the compiled block, or null after reporting the first error.
    Regexp* compile();

private:
    // What the parse of a sub-expression gives: its first node (null while sizing) and its flags.
    struct Parsed {
        unsigned char* node = nullptr;
        int flags = 0;
    };

    bool parseProgram(int& flags);
    bool parseAlternation(bool parenthesized, Parsed& result);
    bool parseBranch(Parsed& result);
    bool parsePiece(Parsed& result);
    bool parseAtom(Parsed& result);
    bool parseSet(Parsed& result);
    void parseLiteralRun(Parsed& result);
    bool fail(const char* message);

    const char* pattern;
    const char* at = nullptr;
    int nextGroup = 1;
    bool loops = false; // a group is repeated
    RegexpEmitter emitter;
};

} // namespace regexp
