/*
 * Pins down what compiling a pattern produces: the bytes of the node program, the hints stored
 * beside it, or the one message box shown on failure. The successful cases compile a pattern and
 * then look straight into the returned block. The failing ones put a BoxRecorder in place first
 * and compare the texts it collected. A program starts with 0x9C, followed by nodes made of a code
 * byte, a two-byte link with the high byte first, and for literals and sets a NUL-terminated text.
 * Changing codes, layout or node order therefore breaks the expected tables here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search/RegexpTestSupport.h"

namespace {

// The program's bytes up to and including the top-level stop node, the last node emitted.
std::vector<int> programBytes(const Regexp& regexp, size_t size) {
    // The length comes from the expected bytes, so whatever follows them in the block is not
    // compared.
    return std::vector<int>(regexp.program, regexp.program + size);
}

// One set costs 259 program bytes: 3 for code and link, 255 members and the NUL. That makes it a
// cheap way to approach the size limit.
std::string wideSets(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i)
        pattern += "[\x01-\xff]";
    return pattern;
}

} // namespace

// Links count from their own node. In "a|b" the choice at 1 links 8 on to the choice at 9, and the
// literal at 4 links 13 on to the stop at 17. Code 7 links backwards: in "(a)*" the one at 21 goes
// back 17 to the choice at 4. In "abc*" the c is split from the literal, because the star applies
// to that character alone.
TEST(RegexpCompiler, ProgramsOfSmallPatterns) {
    struct Case {
        const char* pattern;
        std::vector<int> bytes;
    } cases[] = {
        {"", {0x9C, 6, 0, 6, 9, 0, 3, 0, 0, 0}},
        {"abc*", {0x9C, 6, 0, 17, 8, 0, 6, 'a', 'b', 0, 10, 0, 8, 8, 0, 0, 'c', 0, 0, 0, 0}},
        {"a|b", {0x9C, 6, 0, 8, 8, 0, 13, 'a', 0, 6, 0, 8, 8, 0, 5, 'b', 0, 0, 0, 0}},
        {"[^a-c]", {0x9C, 6, 0, 10, 5, 0, 7, 'a', 'b', 'c', 0, 0, 0, 0}},
        {"a+", {0x9C, 6, 0, 11, 11, 0, 8, 8, 0, 0, 'a', 0, 0, 0, 0}},
        {"a?", {0x9C, 6, 0, 17, 6, 0, 8, 8, 0, 8, 'a', 0, 6, 0, 3, 9, 0, 3, 0, 0, 0}},
        // Choice, group, loop back to the choice, then the choice of going on.
        {"(a)*", {0x9C, 6,  0, 29, 6, 0, 20, 21, 0, 3, 6, 0, 8, 8, 0, 5, 'a',
                  0,    31, 0, 3,  7, 0, 17, 6,  0, 3, 9, 0, 3, 0, 0, 0}},
        // Group, then the choice of looping back to the group or going on.
        {"(a)+", {0x9C, 6, 0, 29, 21, 0, 3,  6, 0, 8, 8, 0, 5, 'a', 0, 31, 0,
                  3,    6, 0, 6,  7,  0, 17, 6, 0, 3, 9, 0, 3, 0,   0, 0}},
        {"^$.", {0x9C, 6, 0, 12, 1, 0, 3, 2, 0, 3, 3, 0, 3, 0, 0, 0}},
        {"\\*\\t", {0x9C, 6, 0, 13, 8, 0, 5, '*', 0, 8, 0, 5, 't', 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        EXPECT_EQ(programBytes(*regexp, c.bytes.size()), c.bytes);
    }
}

TEST(RegexpCompiler, SetMembersInOrder) {
    // Code 4 is a set, 5 a negated one. A ] in first place and a - at either end are members, a
    // backslash is an ordinary character, and duplicates are kept. In "[a-c-e]" the second dash
    // continues from c, which gives abcde.
    struct Case {
        const char* pattern;
        int code;
        const char* members;
    } cases[] = {
        {"[]a]", 4, "]a"},       {"[-a]", 4, "-a"},
        {"[a-]", 4, "a-"},       {"[a-a]", 4, "a"},
        {"[a-c-e]", 4, "abcde"}, {"[^]a]", 5, "]a"},
        {"[^-]", 5, "-"},        {"[\\n]", 4, "\\n"},
        {"[aa^]", 4, "aa^"},     {"[\xf0-\xf2]", 4, "\xf0\xf1\xf2"},
        {"[.*]", 4, ".*"},       {"[]-_]", 4, "]^_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        EXPECT_EQ(regexp->program[4], c.code);
        // Members begin at 7: one magic byte, three for the top-level choice, three for the set's
        // code and link.
        EXPECT_STREQ(reinterpret_cast<const char*>(regexp->program + 7), c.members);
    }
}

TEST(RegexpCompiler, EachErrorIsOneBoxAndNoBlock) {
    struct Case {
        // Owns its text, unlike the tables above, because wideSets() returns a temporary string.
        std::string pattern;
        const char* message;
    } cases[] = {
        {"a**", "nested *?+"},
        {"a*?", "nested *?+"},
        {"a+*", "nested *?+"},
        {"(ab)??", "nested *?+"},
        {"*a", "?+* follows nothing"},
        {"a|*b", "?+* follows nothing"},
        {"(*a)", "?+* follows nothing"},
        {"^*", "*+ operand could be empty"},
        {"$+", "*+ operand could be empty"},
        {"(a|)*", "*+ operand could be empty"},
        {"(a*)+", "*+ operand could be empty"},
        {"(.*)*x", "*+ operand could be empty"},
        {"[z-a]", "invalid [] range"},
        {"[abc", "unmatched []"},
        {"[]", "unmatched []"},
        {"[a-", "unmatched []"},
        {"(a", "unmatched ()"},
        {"a)", "unmatched ()"},
        {"(a))", "unmatched ()"},
        {"((((((((((a))))))))))", "too many ()"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "too many ()"},
        {"abc\\", "trailing \\"},
        {"\\", "trailing \\"},
        // Only the first error is reported.
        {"a**)", "nested *?+"},
        {wideSets(127), "regexp too big"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Created anew for each pattern, so the count of one below covers this compile alone.
        BoxRecorder recorder;
        EXPECT_EQ(compileRegexp(c.pattern.c_str()), nullptr);
        // Fatal, as the next lines index the first box.
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, c.message);
        EXPECT_EQ(recorder.boxes[0].caption, "Rova Varuer: Regular Expression Error");
        EXPECT_EQ(recorder.boxes[0].type, MB_ICONINFORMATION | MB_OK);
    }
}

TEST(RegexpCompiler, NullPatternIsReported) {
    BoxRecorder recorder;
    EXPECT_EQ(compileRegexp(nullptr), nullptr);
    EXPECT_EQ(recorder.texts(), std::vector<std::string>{"NULL argument"});
}

TEST(RegexpCompiler, PatternsThatCompileShowNoBox) {
    BoxRecorder recorder;
    // Near misses of the errors above: ? accepts an operand that can be empty where * and + do
    // not, nine groups are still allowed, and braces, - and ] are plain characters outside a set.
    for (const char* pattern :
         {"^?", "(a|)?", "(a)(b)(c)(d)(e)(f)(g)(h)(i)", "a{2}-]", "x?^$?", "(((a)))+"}) {
        SCOPED_TRACE(pattern);
        EXPECT_TRUE(compile(pattern));
    }
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(RegexpCompiler, ProgramSizeLimitIsExclusive) {
    // 126 sets of 259 bytes, magic, choice and stop leave 125 bytes: a literal node of 121 characters fills
    // the program to 32766 bytes, one character more reaches the limit.
    BoxRecorder recorder;
    EXPECT_TRUE(compile(wideSets(126) + std::string(121, 'a')));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_FALSE(compile(wideSets(126) + std::string(122, 'a')));
    // One text in the recorder shows that the first compile stayed silent and the second reported
    // once.
    EXPECT_EQ(recorder.texts(), std::vector<std::string>{"regexp too big"});
}

TEST(RegexpCompiler, Hints) {
    struct Case {
        const char* pattern;
        // 0 means no known first character. It is set only for a pattern of one alternative that
        // starts with a literal, so "a|b" has none.
        char firstChar;
        int anchored;
        // Expected only where the pattern starts with a repeated or optional item. The longest
        // literal is taken, hence "abcd" and not "y" in "x*abcd(efghij)y".
        const char* mustText;
    } cases[] = {
        {"abc*", 'a', 0, nullptr},
        {"a|b", 0, 0, nullptr},
        {"^ab", 0, 1, nullptr},
        {"^a|b", 0, 0, nullptr},
        {"x*abc*yy", 0, 0, "yy"}, // equally long literals: the later wins
        {"x?abc", 0, 0, "abc"},
        {"a*bc*de", 0, 0, "de"},
        {"x*abcd(efghij)y", 0, 0, "abcd"}, // literals inside groups do not count
        {"x*y(z)*", 0, 0, "y"},
        {"x*", 0, 0, nullptr},
        {"ab*", 'a', 0, nullptr}, // no leading closure, so no required literal
        {"(ab)", 0, 0, nullptr},
        {"\\^a", '^', 0, nullptr},
        {"", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RegexpPtr regexp = compile(c.pattern);
        ASSERT_TRUE(regexp);
        EXPECT_EQ(regexp->firstChar, c.firstChar);
        EXPECT_EQ(regexp->anchored, c.anchored);
        if (c.mustText) {
            ASSERT_NE(regexp->mustText, nullptr);
            EXPECT_STREQ(regexp->mustText, c.mustText);
            EXPECT_EQ(regexp->mustLength, static_cast<int16_t>(std::string(c.mustText).size()));
            // The text lies inside the block's own program.
            auto* text = reinterpret_cast<const unsigned char*>(regexp->mustText);
            EXPECT_GT(text, regexp->program);
        } else {
            // Without a required text both fields must be clear, not just the pointer.
            EXPECT_EQ(regexp->mustText, nullptr);
            EXPECT_EQ(regexp->mustLength, 0);
        }
    }
}

TEST(RegexpCompiler, LinksBeyondOneByteSpanTheProgram) {
    RegexpPtr regexp = compile("[\x01-\xff]b*c");
    ASSERT_TRUE(regexp);
    // The top-level choice links over the set to the stop node.
    unsigned link = unsigned(regexp->program[2]) << 8 | regexp->program[3];
    // Choice, set, star, its operand b and the literal c add up to 275, stored as 1 and 19.
    // Dropping the high byte would land inside the set.
    EXPECT_EQ(link, 3u + 259u + 3u + 5u + 5u);
}
