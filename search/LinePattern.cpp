#include "search/LinePattern.h"

#include <algorithm>
#include <cstring>

#include "search/PieceScan.h"
#include "search/Regexp.h"
#include "search/RegexpHints.h"
#include "search/SearchFlags.h"
#include "view/FileBuffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A byte that the display image shows as itself in one cell of its own.
bool showsAsItself(char c) {
    return c >= ' ' && c <= '~';
}

// The start of the line that holds p, not before floor (itself a line start).
const char* lineStartOf(const char* p, const char* floor) {
    while (p > floor && p[-1] != '\n')
        --p;
    return p;
}

// The newline that ends the line holding p, or end.
const char* lineEndOf(const char* p, const char* end) {
    auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    return newline ? newline : end;
}

// The bytes scanned on the calling thread before the rest goes in pieces to several.
constexpr ptrdiff_t nearBytes = ptrdiff_t{1} << 20;
constexpr ptrdiff_t pieceBytes = ptrdiff_t{4} << 20;

// Match Case off folds the letters a-z only.
char folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The display image shows a printable byte as itself, so a run of the pattern's characters stands in the
// raw line as it stands in the image, unless the image drops a control byte between two of them. A blank
// may come from a tab or the padding and a "." from a byte the image cannot show: neither is in a literal.
bool rawIsShown(char c) {
    return static_cast<unsigned char>(c) > ' ' && c != '.';
}

// A control byte that the image drops between two characters; a carriage return before the newline ends
// its line and joins nothing.
bool isJoiner(const char* p, const char* end) {
    auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x20 || byte == '\t' || byte == '\n') return false;
    return !(byte == '\r' && p + 1 < end && p[1] == '\n');
}

} // namespace

LinePattern::LinePattern(const char* pattern, int flags)
    : pattern(pattern), patternLength(std::strlen(pattern)), isRegexp(flags & searchRegularExpression),
      foldCase(!isRegexp && !(flags & searchMatchCase)) {
    if (isRegexp) {
        regexp = compileRegexp(pattern);
        if (regexp)
            regexp::forEachRequiredLiteral(*regexp, [this](const char* text) { chooseLiteral(text); });
    } else {
        chooseLiteral(pattern);
    }
}

LinePattern::~LinePattern() {
    releaseRegexp(regexp);
}

void LinePattern::chooseLiteral(const char* text) {
    for (const char* p = text; *p;) {
        while (*p && !rawIsShown(*p))
            ++p;
        const char* run = p;
        while (rawIsShown(*p))
            ++p;
        auto length = std::min<size_t>(static_cast<size_t>(p - run), sizeof literal - 1);
        if (length > literalLength) {
            for (size_t i = 0; i < length; ++i)
                literal[i] = foldCase ? folded(run[i]) : run[i];
            literalLength = length;
        }
    }
}

bool LinePattern::matches(const char* image) const {
    if (isRegexp) return regexp && matchRegexp(regexp, image, false) == 1;
    return containsPlain(image);
}

int LinePattern::probeWholeLine(const char* image) const {
    if (isRegexp) return regexp ? probeRegexp(regexp, image, true) : 0;
    return containsPlain(image) ? 1 : 0;
}

bool LinePattern::matchesWholeLine(const char* image) const {
    if (isRegexp) return regexp && matchRegexp(regexp, image, true) == 1;
    return containsPlain(image);
}

bool LinePattern::containsPlain(const char* image) const {
    for (const char* at = image; *at; ++at) {
        size_t i = 0;
        if (foldCase)
            while (i < patternLength && folded(at[i]) == folded(pattern[i]))
                ++i;
        else
            while (i < patternLength && at[i] == pattern[i])
                ++i;
        if (i == patternLength) return true;
    }
    return false;
}

bool LinePattern::literalAt(const char* p) const {
    if (!foldCase) return std::memcmp(p, literal, literalLength) == 0;
    for (size_t i = 0; i < literalLength; ++i)
        if (folded(p[i]) != literal[i]) return false;
    return true;
}

bool LinePattern::isCandidate(const char* p, const char* end) const {
    if (isJoiner(p, end)) return true;
    return static_cast<size_t>(end - p) >= literalLength && literalAt(p);
}

#if defined(__SSE2__)
namespace {

// Sixteen positions at once: bit i is set where the literal's first and last characters stand at p + i
// and p + i + length - 1, or where p[i] is a joiner. Reads p to p + 15 + max(length - 1, 1).
class CandidateMask {
public:
    CandidateMask(const char* literal, size_t length, bool foldCase)
        : firstCase(caseBit(literal[0], foldCase)), lastCase(caseBit(literal[length - 1], foldCase)),
          first(_mm_set1_epi8(static_cast<char>(literal[0] | caseBitValue(literal[0], foldCase)))),
          last(_mm_set1_epi8(
              static_cast<char>(literal[length - 1] | caseBitValue(literal[length - 1], foldCase)))),
          lastOffset(static_cast<ptrdiff_t>(length - 1)) {}

    int at(const char* p) const {
        __m128i bytes = load(p);
        __m128i firsts = _mm_cmpeq_epi8(_mm_or_si128(bytes, firstCase), first);
        __m128i lasts = _mm_cmpeq_epi8(_mm_or_si128(load(p + lastOffset), lastCase), last);
        __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
        __m128i kept = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
        __m128i lineEnd = _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                        _mm_cmpeq_epi8(load(p + 1), _mm_set1_epi8('\n')));
        __m128i joiners = _mm_andnot_si128(_mm_or_si128(kept, lineEnd), control);
        return _mm_movemask_epi8(_mm_or_si128(_mm_and_si128(firsts, lasts), joiners));
    }

    // How far behind a block's start its reads reach.
    ptrdiff_t reach() const { return 16 + std::max<ptrdiff_t>(lastOffset, 1); }

private:
    static char caseBitValue(char c, bool foldCase) { return foldCase && isAsciiLetter(c) ? 0x20 : 0; }
    static __m128i caseBit(char c, bool foldCase) { return _mm_set1_epi8(caseBitValue(c, foldCase)); }
    static __m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

    __m128i firstCase;
    __m128i lastCase;
    __m128i first;
    __m128i last;
    ptrdiff_t lastOffset;
};

} // namespace
#endif

const char* LinePattern::scanForward(const char* low, const char* high, const char* limit) const {
    const char* p = low;
#if defined(__SSE2__)
    CandidateMask mask(literal, literalLength, foldCase);
    for (; high - p >= 16 && limit - p >= mask.reach(); p += 16)
        for (int bits = mask.at(p); bits; bits &= bits - 1) {
            const char* at = p + __builtin_ctz(static_cast<unsigned>(bits));
            if (isCandidate(at, limit)) return at;
        }
#endif
    for (; p < high; ++p)
        if (isCandidate(p, limit)) return p;
    return nullptr;
}

const char* LinePattern::scanBackward(const char* low, const char* high, const char* limit) const {
    const char* p = high;
#if defined(__SSE2__)
    CandidateMask mask(literal, literalLength, foldCase);
    // The positions too near the limit for a whole block go one by one.
    const char* blocksEnd = std::max(low, std::min(high, limit - mask.reach() + 16));
    while (p > blocksEnd)
        if (isCandidate(--p, limit)) return p;
    for (; p - low >= 16; p -= 16)
        for (int bits = mask.at(p - 16); bits;) {
            int highest = 31 - __builtin_clz(static_cast<unsigned>(bits));
            const char* at = p - 16 + highest;
            if (isCandidate(at, limit)) return at;
            bits &= ~(1 << highest);
        }
#endif
    while (p > low)
        if (isCandidate(--p, limit)) return p;
    return nullptr;
}

void LinePattern::testLinesShownAs(int width, int firstColumn) {
    if (!isRegexp || !regexp) return;
    testedWidth = std::clamp(width, 0, FileBuffer::maxCells);
    testedFirstColumn = std::max(firstColumn, 0);
}

void LinePattern::testWholeLines() {
    testLinesShownAs(FileBuffer::maxCells, 0);
    testedWhole = true;
}

bool LinePattern::lineMayHit(const char* line, const char* lineEnd) const {
    // A carriage return before the newline comes behind every cell of the line and shows nothing.
    if (lineEnd > line && lineEnd[-1] == '\r') --lineEnd;
    ptrdiff_t shownLength = std::min<ptrdiff_t>(lineEnd - line, testedFirstColumn + testedWidth);
    for (ptrdiff_t i = 0; i < shownLength; ++i)
        if (!showsAsItself(line[i])) return true;
    char image[FileBuffer::maxCells + 1];
    std::memset(image, ' ', static_cast<size_t>(testedWidth));
    ptrdiff_t imageLength = testedWhole ? shownLength : testedWidth;
    if (shownLength > testedFirstColumn)
        std::memcpy(image, line + testedFirstColumn, static_cast<size_t>(shownLength - testedFirstColumn));
    image[imageLength] = '\0';
    // The call that matches makes, on the image the line renders to.
    return probeRegexp(regexp, image, testedWhole) != 0;
}

const char* LinePattern::firstLeft(const char* low, const char* high, const char* limit,
                                   const char* floor) const {
    for (const char* p = low; p < high;) {
        const char* candidate = scanForward(p, high, limit);
        if (!candidate || testedWidth < 0) return candidate;
        const char* lineEnd = lineEndOf(candidate, limit);
        if (lineMayHit(lineStartOf(candidate, floor), lineEnd)) return candidate;
        if (lineEnd >= high) return nullptr;
        p = lineEnd + 1;
    }
    return nullptr;
}

const char* LinePattern::lastLeft(const char* low, const char* high, const char* limit,
                                  const char* floor) const {
    for (const char* p = high; p > low;) {
        const char* candidate = scanBackward(low, p, limit);
        if (!candidate || testedWidth < 0) return candidate;
        const char* line = lineStartOf(candidate, floor);
        if (lineMayHit(line, lineEndOf(candidate, limit))) return candidate;
        p = line;
    }
    return nullptr;
}

const char* LinePattern::nextCandidateHere(const char* from, const char* end) const {
    return firstLeft(from, end, end, from);
}

// The bytes near the start are scanned at once, so that a near hit costs no threads; a long rest goes in
// pieces on several threads.
const char* LinePattern::nextCandidate(const char* from, const char* end) const {
    const char* nearEnd = end - from > nearBytes ? from + nearBytes : end;
    if (const char* found = firstLeft(from, nearEnd, end, from)) return found;
    uint64_t pieces = static_cast<uint64_t>(end - nearEnd + pieceBytes - 1) / pieceBytes;
    return firstInPieces(pieces, [&](uint64_t piece) {
        const char* low = nearEnd + piece * pieceBytes;
        return firstLeft(low, end - low > pieceBytes ? low + pieceBytes : end, end, from);
    });
}

const char* LinePattern::previousCandidate(const char* begin, const char* to) const {
    const char* nearStart = to - begin > nearBytes ? to - nearBytes : begin;
    if (const char* found = lastLeft(nearStart, to, to, begin)) return found;
    uint64_t pieces = static_cast<uint64_t>(nearStart - begin + pieceBytes - 1) / pieceBytes;
    return firstInPieces(pieces, [&](uint64_t piece) {
        const char* high = nearStart - piece * pieceBytes;
        return lastLeft(high - begin > pieceBytes ? high - pieceBytes : begin, high, to, begin);
    });
}
