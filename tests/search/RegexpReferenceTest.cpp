// Compares the engine with the C library's POSIX extended expressions on random patterns over a small
// alphabet. The two pick different ends for a match (first successful alternative against longest), but
// whether a text matches, and where the leftmost match starts, do not depend on that choice.
#include <gtest/gtest.h>
#include <regex.h>

#include <random>
#include <string>

#include "tests/search/RegexpTestSupport.h"

namespace {

class PatternGenerator {
public:
    explicit PatternGenerator(unsigned seed) : random(seed) {}

    std::string pattern() {
        groups = 0;
        return alternation(0);
    }

    std::string text() {
        std::string result;
        for (int length = pick(40); length > 0; --length)
            result += "abc"[pick(3)];
        return result;
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    std::string alternation(int depth) {
        std::string result = branch(depth);
        while (pick(4) == 0)
            result += "|" + branch(depth);
        return result;
    }

    std::string branch(int depth) {
        std::string result;
        for (int pieces = pick(4); pieces > 0; --pieces) {
            result += atom(depth);
            int op = pick(6);
            if (op < 3) result += "*+?"[op];
        }
        return result;
    }

    std::string atom(int depth) {
        switch (pick(depth < 3 && groups < 9 ? 9 : 7)) {
        case 0:
            return ".";
        case 1:
            return "[ab]";
        case 2:
            return pick(2) ? "[^a]" : "[a-b]";
        case 3:
            return pick(4) ? "b" : "^";
        case 4:
            return pick(4) ? "ab" : "$";
        case 5:
        case 6:
            return std::string(1, "ab"[pick(2)]);
        default:
            ++groups;
            return "(" + alternation(depth + 1) + ")";
        }
    }

    std::mt19937 random;
    int groups = 0;
};

// A compiled POSIX expression that frees itself.
class PosixRegex {
public:
    explicit PosixRegex(const std::string& pattern)
        : valid(regcomp(&compiled, pattern.c_str(), REG_EXTENDED) == 0) {}
    ~PosixRegex() {
        if (valid) regfree(&compiled);
    }
    PosixRegex(const PosixRegex&) = delete;
    PosixRegex& operator=(const PosixRegex&) = delete;

    regex_t compiled;
    bool valid;
};

} // namespace

TEST(RegexpReference, MatchAndLeftmostStartAgreeWithPosix) {
    PatternGenerator generator(20240601);
    BoxRecorder rejectedPatterns;
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string pattern = generator.pattern();
        RegexpPtr ours = compile(pattern);
        PosixRegex reference(pattern);
        if (!ours || !reference.valid) continue;
        for (int i = 0; i < 12; ++i) {
            std::string text = generator.text();
            bool atLineStart = i % 3 != 0;
            SCOPED_TRACE("/" + pattern + "/ on \"" + text + "\"" +
                         (atLineStart ? "" : " not at a line start"));
            regmatch_t match[1];
            bool expected =
                regexec(&reference.compiled, text.c_str(), 1, match, atLineStart ? 0 : REG_NOTBOL) == 0;
            ASSERT_EQ(matchRegexp(ours.get(), text.c_str(), atLineStart), expected ? 1 : 0);
            if (expected) {
                ASSERT_EQ(ours->groupStart[0] - text.c_str(), match[0].rm_so);
            }
            ++compared;
        }
    }
    // The generator must give enough patterns that both accept for the comparison to mean something.
    EXPECT_GT(compared, 12 * 1000);
}
