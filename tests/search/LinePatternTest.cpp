/*
 * Checks which text a LinePattern matches and that its search for candidates stops at the same
 * places forwards and backwards. A 13 MiB buffer is seeded with marks, several on or next to
 * whole-MiB borders, and both scans must reproduce the offsets recorded while it was filled. The
 * last test drives firstInPieces alone, with a callback in place of a real scan.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/LinePattern.h"
#include "search/PieceScan.h"
#include "search/SearchFlags.h"

namespace {

constexpr size_t mib = size_t{1} << 20;

// A regular expression keeps case even without searchMatchCase, unlike plain text. The empty
// pattern matches a single blank but not an empty image.
TEST(LinePattern, PlainTextFoldsOnlyTheLettersAToZ) {
    struct Case {
        const char* pattern;
        int flags;
        const char* image;
        bool hit;
    };
    const Case cases[] = {
        {"find", 0, "a FIND b", true},
        {"FiNd", 0, "find", true},
        {"find", searchMatchCase, "a FIND b", false},
        {"\xE9", 0, "\xC9", false},
        {"\xE9", 0, "x\xE9", true},
        {"find", searchRegularExpression, "FIND", false},
        {"", 0, " ", true},
        {"", 0, "", false},
        {"abc", 0, "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinePattern(c.pattern, c.flags).matches(c.image), c.hit) << c.pattern << " in " << c.image;
}

TEST(LinePattern, PatternsOfBlanksAndDotsOnlyKnowNoLiteral) {
    EXPECT_FALSE(LinePattern(" . ", 0).canSkip());
    EXPECT_FALSE(LinePattern("", 0).canSkip());
    EXPECT_FALSE(LinePattern("a|b", searchRegularExpression).canSkip()) << "no literal is in every match";
    EXPECT_TRUE(LinePattern("ab[0-9]+c", searchRegularExpression).canSkip());
    EXPECT_TRUE(LinePattern("x y", 0).canSkip());
}

// Candidates near the start, across the border of the bytes scanned at once and across the borders of the
// pieces scanned on other threads come in the order of a plain scan, both ways.
TEST(LinePattern, CandidatesInEveryPieceComeInOrderBothWays) {
    std::string data(13 * mib, 'x');
    std::vector<size_t> expected;
    // Calls must go in ascending offsets, since `expected` is compared with the scans unsorted.
    // The lone 0x01 and "\r" are expected as candidates although they hold no literal.
    auto put = [&](size_t at, const std::string& bytes) {
        data.replace(at, bytes.size(), bytes);
        expected.push_back(at);
    };
    put(100, "NeEdLe");
    put(mib - 3, "needle");
    put(3 * mib, "\x01");
    data.replace(4 * mib, 2, "\r\n"); // a line end joins nothing
    put(5 * mib - 2, "NEEDLE");
    put(9 * mib - 1, "\r");
    put(13 * mib - 6, "needle");
    LinePattern pattern("needle", 0);
    ASSERT_TRUE(pattern.canSkip());
    const char* begin = data.data();
    const char* end = begin + data.size();

    std::vector<size_t> forwards;
    // A candidate at p itself is returned again, so the step past it is what ends the loop.
    for (const char* p = begin; (p = pattern.nextCandidate(p, end)); ++p)
        forwards.push_back(static_cast<size_t>(p - begin));
    EXPECT_EQ(forwards, expected);

    std::vector<size_t> backwards;
    // The limit is exclusive, so passing the last answer back already moves on.
    for (const char* p = end; (p = pattern.previousCandidate(begin, p));)
        backwards.insert(backwards.begin(), static_cast<size_t>(p - begin));
    EXPECT_EQ(backwards, expected);

    LinePattern matchCase("needle", searchMatchCase);
    EXPECT_EQ(matchCase.nextCandidate(begin + 200, end) - begin, static_cast<ptrdiff_t>(mib - 3));
    // The limit cuts one byte off the needle at 13 MiB - 6, so the answer falls back to the lone
    // "\r".
    EXPECT_EQ(matchCase.previousCandidate(begin, end - 1) - begin, static_cast<ptrdiff_t>(9 * mib - 1))
        << "a literal that does not end before the limit is not a candidate";
}

TEST(PieceScan, TheLowestPieceWithAnAnswerWins) {
    const char answers[] = "abc";
    for (uint64_t pieces : {uint64_t{0}, uint64_t{1}, uint64_t{40}}) {
        for (uint64_t first : {uint64_t{0}, uint64_t{7}, uint64_t{39}, uint64_t{99}}) {
            // The first answering piece gives answers + 1 and later ones answers + 2, so a later
            // piece winning shows up as a different pointer.
            const char* found = firstInPieces(pieces, [&](uint64_t piece) {
                return piece >= first ? answers + (piece == first ? 1 : 2) : nullptr;
            });
            const char* wanted = first < pieces ? answers + 1 : nullptr;
            EXPECT_EQ(found, wanted) << pieces << " pieces, first answer in " << first;
        }
    }
}

} // namespace
