/*
 * Runs compiled expressions through matchRegexp and checks its result together with the group
 * slots it leaves in the Regexp. Slot 0 bounds the whole match and slots 1 to 9 the groups; they
 * are pointers into the searched text, which boundsOf turns into offsets. Since the slots live in
 * the compiled block, they must be read before that block is used for another match and while the
 * text still exists. The later tests cover repeats that would be exponential when tried naively,
 * very long texts, and errors, whose message boxes a BoxRecorder collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search/RegexpTestSupport.h"

namespace {

// Stands for a null slot. Zero would not do, as it is a valid offset: a group that matched nothing
// at the start of the text is {0, 0}.
constexpr int unset = -1;

// Offsets of a half-open range, so {1, 1} is an empty match at 1, which differs from a group that
// took no part.
struct Bounds {
    int start;
    int end;
    bool operator==(const Bounds&) const = default;
};

// `text` must be the very pointer given to matchRegexp, because the offsets come from subtracting
// it from the slots. An equal string at another address would give meaningless numbers.
Bounds boundsOf(const Regexp& regexp, int slot, const char* text) {
    const char* start = regexp.groupStart[slot];
    const char* end = regexp.groupEnd[slot];
    return {start ? int(start - text) : unset, end ? int(end - text) : unset};
}

// Lets a failed EXPECT_EQ print offsets. It sits in the namespace of Bounds so that lookup by
// argument type finds it from inside gtest.
std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "[" << bounds.start << ", " << bounds.end << ")";
}

} // namespace

// The earliest start wins, even with an empty match: "x*" on "ab" gives {0, 0}. At one start the
// order of alternatives decides, not length, so "a|ab" takes one byte of "ab" and "ab|a" takes
// two. Braces are plain text here: "a{2}" matches those four characters. `^` depends on
// atLineStart, while `$` needs just the end of the text.
TEST(RegexpMatcher, LeftmostMatchWithFirstSuccessfulAlternative) {
    struct Case {
        const char* pattern;
        const char* text;
        bool atLineStart;
        Bounds match; // {unset, unset}: no match
    } cases[] = {
        {"a|ab", "ab", true, {0, 1}},
        {"ab|a", "ab", true, {0, 2}},
        {"", "xyz", true, {0, 0}},
        {"x*", "", true, {0, 0}},
        {"x+", "", true, {unset, unset}},
        {"x*", "ab", true, {0, 0}},
        {"b+", "abbb", true, {1, 4}},
        {"$", "abc", true, {3, 3}},
        {"$", "", false, {0, 0}},
        {"c$", "cbc", true, {2, 3}},
        {"^a", "ab", true, {0, 1}},
        {"^a", "ab", false, {unset, unset}},
        {"^b", "ab", true, {unset, unset}},
        {"x|^a", "a", true, {0, 1}},
        {"a^", "a", true, {unset, unset}},
        {"ab*c", "abbbbc", true, {0, 6}},
        {"ab*c", "abbbbd", true, {unset, unset}},
        {"ab*c", "xabbcd", true, {1, 5}},
        {"ab*bc", "abbbc", true, {0, 5}}, // gives back one b
        {"a*ab", "aaab", true, {0, 4}},
        {"(a|ab)c", "abc", true, {0, 3}},
        {"(ab)*c", "ababc", true, {0, 5}},
        {"(ab)*c", "abac", true, {3, 4}},
        {"x(a|b)+y", "xabbay", true, {0, 6}},
        {"a?b", "b", true, {0, 1}},
        {"a?b", "ab", true, {0, 2}},
        {"[^a]", "", true, {unset, unset}},
        {"[^a]", "a", true, {unset, unset}},
        {"[^a]", "ab", true, {1, 2}},
        {"[^a]*", "bbb", true, {0, 3}},
        {".*", "abc", true, {0, 3}},
        {".*c", "abcbc", true, {0, 5}},
        {"a.c", "abc", true, {0, 3}},
        {"a.", "a", true, {unset, unset}},
        {"\\.", "a.b", true, {1, 2}},
        {"abc", "ababc", true, {2, 5}},
        {"abc", "ab", true, {unset, unset}},
        {"[0-9]+", "ab12c", true, {2, 4}},
        {"\xe9+", "caf\xe9\xe9", true, {3, 5}},
        {"[\xe0-\xef]", "a\xe9", true, {1, 2}},
        {"[\x80-\xff]+x", "a\xfe\xffx", true, {1, 4}},
        {"[^\x80]y", "\x80y zy", true, {3, 5}},
        {"x?\xe9\xe8", "\xe9\xe9\xe8", true, {1, 3}},
        {"a{2}", "a{2}", true, {0, 4}},
        {"x*abc*yy", "zzabccyyz", true, {2, 8}},
        {"x*abc*yy", "zzabccy", true, {unset, unset}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.text);
        RegexpPtr regexp = compile(c.pattern);
        // An ASSERT leaves the whole test, not just this row; it guards the dereferences below.
        ASSERT_TRUE(regexp);
        bool expected = c.match.start != unset;
        EXPECT_EQ(matchRegexp(regexp.get(), c.text, c.atLineStart), expected ? 1 : 0);
        // The slots are read after a success only, because a rejected text can leave the bounds of
        // an earlier match in them.
        if (expected) {
            EXPECT_EQ(boundsOf(*regexp, 0, c.text), c.match);
        }
    }
}

// A group inside a repeat keeps the bounds of the last pass in which it matched, even if later
// passes skip it. For "(a(b)?)+" on "aba" the second pass takes just the final "a", so group 1 is
// {2, 3} while group 2 stays {1, 2}.
TEST(RegexpMatcher, GroupsBoundTheirLastPass) {
    struct Case {
        const char* pattern;
        const char* text;
        std::vector<Bounds> groups; // groups 1, 2, ...
    } cases[] = {
        {"(a)*", "aaa", {{2, 3}}},
        {"(a)|b", "b", {{unset, unset}}},
        {"(x)(y)", "axy", {{1, 2}, {2, 3}}},
        {"a(b*)c", "ac", {{1, 1}}},
        {"(a(b)?)+", "aba", {{2, 3}, {1, 2}}},
        {"((a)|b)+", "ab", {{1, 2}, {0, 1}}},
        {"(a+)+b", "aaab", {{0, 3}}},
        {"(a|ab)(c|bcd)", "abcd", {{0, 1}, {1, 4}}},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)",
         "abcdefghi",
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.text);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        ASSERT_EQ(matchRegexp(regexp.get(), c.text, true), 1);
        // All nine slots are checked, so a group missing from the row must be unset and not merely
        // ignored. The list begins with group 1, hence the index group - 1.
        for (size_t group = 1; group <= 9; ++group) {
            Bounds expected = group <= c.groups.size() ? c.groups[group - 1] : Bounds{unset, unset};
            EXPECT_EQ(boundsOf(*regexp, int(group), c.text), expected) << "group " << group;
        }
    }
}

// The second text does contain "ab" but no "yy", which each match of the pattern must include.
TEST(RegexpMatcher, AbsentRequiredTextRejectsWithoutAnAttempt) {
    RegexpPtr regexp = compile("x*abc*yy");
    ASSERT_TRUE(regexp);
    const char* earlier = "abyy";
    ASSERT_EQ(matchRegexp(regexp.get(), earlier, true), 1);
    // No attempt is made, so the slots still hold the earlier match.
    EXPECT_EQ(matchRegexp(regexp.get(), "abcc yx y", true), 0);
    // On char pointers EXPECT_EQ compares addresses, not contents, which is what proves that the
    // slot still points into the earlier text.
    EXPECT_EQ(regexp->groupStart[0], earlier);
    EXPECT_EQ(regexp->groupEnd[0], earlier + 4);
}

TEST(RegexpMatcher, LongLinksMatchLikeShortOnes) {
    // The wide set makes the links of the group's first alternative and of the top-level choice span more
    // than 255 bytes; `.` stands for the same set on these texts.
    RegexpPtr wide = compile("(x[\x01-\xff]|y)z+w");
    RegexpPtr narrow = compile("(x.|y)z+w");
    ASSERT_TRUE(wide && narrow);
    for (const char* text : {"xazzw", "yzw", "xyzw", "xzw", "xzzzzwq", "xaw", "qqyzzw", ""}) {
        SCOPED_TRACE(text);
        // The narrow program's answer is the reference, so no expected offsets are listed. The
        // texts include failures too: in "xzw" the group takes "xz" and leaves no z for "z+".
        int matched = matchRegexp(narrow.get(), text, true);
        EXPECT_EQ(matchRegexp(wide.get(), text, true), matched);
        if (matched) {
            for (int slot : {0, 1})
                EXPECT_EQ(boundsOf(*wide, slot, text), boundsOf(*narrow, slot, text));
        }
    }
}

// "(a|a)*" has two ways to take each byte, so 1024 of them without a closing b allow 2^1024 paths,
// all of which fail. The rows ending in b also fix the group: "(a|a)*" ends with a pass over one
// byte, {1023, 1024}, while "(a+)+" takes everything in a single pass, {0, 1024}.
TEST(RegexpMatcher, HardPatternsOnLongLinesAnswerExactly) {
    // Without memoised failures each of these would take time exponential in the line's length.
    std::string as(1024, 'a');
    std::string asThenB = as + "b";
    struct Case {
        const char* pattern;
        const std::string& text;
        Bounds match;
        // `{}` means {0, 0} here, not unset; it is harmless because groups are compared only in
        // rows that expect a match.
        Bounds group;
    } cases[] = {
        {"(a|a)*b", as, {unset, unset}, {}},      {"(a|a)*b", asThenB, {0, 1025}, {1023, 1024}},
        {"(a+)+b", as, {unset, unset}, {}},       {"(a+)+b", asThenB, {0, 1025}, {0, 1024}},
        {"(.+)*x", as, {unset, unset}, {}},       {"(a|aa)*c", as, {unset, unset}, {}},
        {"(a*a)*b", as, {unset, unset}, {}},      {"(a?a?a)+b", as, {unset, unset}, {}},
        {"(a|b|ab)*[c]", as, {unset, unset}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        bool expected = c.match.start != unset;
        EXPECT_EQ(matchRegexp(regexp.get(), c.text.c_str(), true), expected ? 1 : 0);
        if (expected) {
            EXPECT_EQ(boundsOf(*regexp, 0, c.text.c_str()), c.match);
            EXPECT_EQ(boundsOf(*regexp, 1, c.text.c_str()), c.group);
        }
    }
}

// Rows with a break in the middle make early starts fail before a later one succeeds. In "aacaab"
// the starts at 0 and 1 stop at the c, and the match is {3, 6} with the group at {3, 5}. A failure
// remembered too broadly would lose that match.
TEST(RegexpMatcher, NestedRepeatsFindTheMatchOfPlainBacktracking) {
    // The runs that nested repeats count once and the positions behind them that failed are reused by later
    // passes and later starts; the match and the group's last pass stay those of trying every choice in turn.
    std::string as(1000, 'a');
    struct Case {
        const char* pattern;
        std::string text;
        Bounds match;
        Bounds group;
    } cases[] = {
        {"(a+)+b", "aacaab", {3, 6}, {3, 5}},
        {"(a+)+b", "baab", {1, 4}, {1, 3}},
        {"(a+)+b", "aaaa", {unset, unset}, {}},
        {"(a+)+b", as + "cab", {1001, 1003}, {1001, 1002}},
        {"(a+)+b", as + "c" + as, {unset, unset}, {}},
        {"(.+)*x$", "axbx", {0, 4}, {0, 3}},
        {"(.+)*x$", "xxx", {0, 3}, {0, 2}},
        {"(.+)*x$", "xa", {unset, unset}, {}},
        {"(.+)*x$", "x" + as, {unset, unset}, {}},
        {"(.+)*x$", as + "x", {0, 1001}, {0, 1000}},
        {"(a|b)*c", "abxabc", {3, 6}, {4, 5}},
        {"(a|b)*c", "ababc", {0, 5}, {3, 4}},
        {"(a|b)*c", "abab", {unset, unset}, {}},
        {"(a|b)*c", as + "xbac", {1001, 1004}, {1002, 1003}},
    };
    for (const auto& c : cases) {
        // Texts reach 2001 bytes, so the trace shows the first twelve and the length, which tells
        // apart rows that begin alike.
        SCOPED_TRACE(std::string(c.pattern) + " on " + c.text.substr(0, 12) + "... of " +
                     std::to_string(c.text.size()));
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        bool expected = c.match.start != unset;
        EXPECT_EQ(matchRegexp(regexp.get(), c.text.c_str(), true), expected ? 1 : 0);
        if (expected) {
            EXPECT_EQ(boundsOf(*regexp, 0, c.text.c_str()), c.match);
            EXPECT_EQ(boundsOf(*regexp, 1, c.text.c_str()), c.group);
        }
    }
}

TEST(RegexpMatcher, VeryLongTextsDoNotExhaustTheStack) {
    // Every repetition of a group keeps three open decisions; a recursive matcher would need that many
    // nested calls.
    std::string text;
    // 2^17 passes give 262144 bytes of text, and at three decisions a pass the matcher holds
    // 393216 of them open.
    for (int i = 0; i < 1 << 17; ++i)
        text += "ab";
    // The `$` makes a match that stops short of the end count as a failure.
    RegexpPtr loop = compile("(ab)*$");
    ASSERT_TRUE(loop);
    ASSERT_EQ(matchRegexp(loop.get(), text.c_str(), true), 1);
    EXPECT_EQ(boundsOf(*loop, 0, text.c_str()), (Bounds{0, int(text.size())}));
    EXPECT_EQ(boundsOf(*loop, 1, text.c_str()), (Bounds{int(text.size()) - 2, int(text.size())}));

    // No match anywhere: failures found by the first attempt are not repeated by the later ones.
    RegexpPtr none = compile("(a|b)*[c]");
    ASSERT_TRUE(none);
    EXPECT_EQ(matchRegexp(none.get(), text.c_str(), true), 0);
}

TEST(RegexpMatcher, ErrorsAreReportedAndCountAsNoMatch) {
    // Must exist before the faulty calls, so that their boxes are recorded.
    BoxRecorder recorder;
    RegexpPtr regexp = compile("ab");
    ASSERT_TRUE(regexp);
    EXPECT_EQ(matchRegexp(nullptr, "ab", true), 0);
    EXPECT_EQ(matchRegexp(regexp.get(), nullptr, true), 0);
    // One box for each call: first the null program, then the null text.
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{"NULL parameter", "NULL parameter"}));
    EXPECT_EQ(recorder.boxes[0].caption, "Rova Varuer: Regular Expression Error");
}

TEST(RegexpMatcher, DamagedProgramsAreReported) {
    // Each damage is applied to a fresh compile of the pattern; the program is magic, a choice at 1 and the
    // first node of the alternative at 4.
    struct Case {
        const char* pattern;
        // Index into the program's bytes. With nodes at 1 and 4 a node's head takes three bytes,
        // so the operand of the repeat at 4 in "x*b" begins at 7.
        size_t offset;
        unsigned char value;
        const char* text;
        // An error does not always mean no match: in the last row the repeat counts zero and "b"
        // still matches, giving 1 along with the message.
        int result;
        const char* message;
    } cases[] = {
        {"ab", 0, 0x9D, "ab", 0, "corrupted program"},
        {"ab", 4, 12, "ab", 0, "memory corruption"},
        {"ab", 4, 30, "ab", 0, "memory corruption"},
        {"ab", 6, 0, "ab", 0, "corrupted pointers"}, // the literal leads nowhere
        // The repeat's operand is no longer a one-character node: nothing is counted, the rest still runs.
        {"x*b", 7, 9, "b", 1, "internal foulup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        // Written after compiling, so it is the matcher that meets the damage. The fresh program
        // in each row keeps damages from adding up.
        regexp->program[c.offset] = c.value;
        BoxRecorder recorder;
        EXPECT_EQ(matchRegexp(regexp.get(), c.text, true), c.result);
        // Comparing the whole list demands exactly one box, so a message repeated for each start
        // would fail.
        EXPECT_EQ(recorder.texts(), std::vector<std::string>{c.message});
    }
}
