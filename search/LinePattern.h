// What find-in-document looks for in a line: plain text (with or without Match Case) or a compiled regular
// expression, tested on a line's display image. It also knows a literal that every hit shows, so that the
// search can pass over the raw bytes of lines that cannot hold a hit without rendering them.
#pragma once

#include <cstddef>

struct Regexp;

class LinePattern {
public:
    // flags: the search flags; a regular expression that does not compile has shown its error box.
    LinePattern(const char* pattern, int flags);
    ~LinePattern();
    LinePattern(const LinePattern&) = delete;
    LinePattern& operator=(const LinePattern&) = delete;

    bool compiled() const { return !isRegexp || regexp; }
    // The display image of a line (NUL-terminated) holds a hit.
    bool matches(const char* image) const;

    // False when no literal is known: then every line must be rendered and tested.
    bool canSkip() const { return literalLength > 0; }
    // Only with canSkip. The first byte in [from, end) at which the literal starts, or a control byte that
    // the display image drops (so that characters on either side of it meet there); none when no line in
    // the range can hold a hit. previousCandidate: the last such byte in [begin, to).
    const char* nextCandidate(const char* from, const char* end) const;
    const char* previousCandidate(const char* begin, const char* to) const;

    // Lets the scans of a regular expression test it themselves, on the threads that scan, on each line
    // whose display image (width cells from firstColumn on) is just its bytes, so that a candidate is only
    // given where the line holds a hit or its image has to be rendered to tell. The lines of a scan then
    // start at its from (begin) or behind a newline.
    void testLinesShownAs(int width, int firstColumn);
    // The same for the scans of whole lines (a filter's): the image is the whole line without padding, and
    // `^` matches at its start.
    void testWholeLines();

    // The whole image of a line (NUL-terminated, from its first column, without padding) holds a hit, with
    // `^` at its start and `$` at its end. probeWholeLine may run on any thread: 1 or 0, or -1 when only
    // matchesWholeLine (on the user-interface thread) can tell.
    int probeWholeLine(const char* image) const;
    bool matchesWholeLine(const char* image) const;
    // nextCandidate on the calling thread alone, for scans that run in pieces of their own.
    const char* nextCandidateHere(const char* from, const char* end) const;

private:
    void chooseLiteral(const char* text);
    bool containsPlain(const char* image) const;
    bool isCandidate(const char* p, const char* end) const;
    // The first (last) candidate at a position in [low, high); nothing is read at or behind limit.
    const char* scanForward(const char* low, const char* high, const char* limit) const;
    const char* scanBackward(const char* low, const char* high, const char* limit) const;
    bool literalAt(const char* p) const;
    // scanForward (scanBackward) that passes over the candidates in lines the regular expression was
    // tested on without a hit; floor is where the scan's lines may start at the earliest.
    const char* firstLeft(const char* low, const char* high, const char* limit, const char* floor) const;
    const char* lastLeft(const char* low, const char* high, const char* limit, const char* floor) const;
    // Whether the line [line, lineEnd) may hold a hit: its image is not just its bytes, or the expression
    // matches there (or could not tell).
    bool lineMayHit(const char* line, const char* lineEnd) const;

    const char* pattern;
    size_t patternLength;
    bool isRegexp;
    bool foldCase;
    Regexp* regexp = nullptr;
    // The literal, folded to upper case when the case is folded; at most the pattern's length.
    char literal[256] = {};
    size_t literalLength = 0;
    // Set by testLinesShownAs; a width below 0 means the scans do not test lines.
    int testedWidth = -1;
    int testedFirstColumn = 0;
    bool testedWhole = false;
};
