/*
 * Checks how String chooses, keeps and replaces its buffer as text is built, assigned, reserved
 * and appended. Capacity includes the terminator and is a multiple of 8, and several tests compare
 * buffer addresses to see whether a buffer was kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/core/String.h"

namespace {

TEST(String, ConstructionSetsCapacityByRound8) {
    struct Case {
        const char* name;
        String s;
        uint16_t capacity;
        const char* text;
    };
    // Apart from the empty string, which starts at 16, capacity is length plus extra plus 1,
    // rounded up to 8. Room 7 gives 8, room 8 gives 9 and so 16, and "abc" with 12 extra gives
    // exactly 16.
    Case cases[] = {
        {"empty", String(), 16, ""},
        {"room 7", String::withRoom(7), 8, ""},
        {"room 8", String::withRoom(8), 16, ""},
        {"text", String("WindowCL"), 16, "WindowCL"},
        {"text and extra", String("abc", 12), 16, "abc"},
        {"missing text", String(nullptr, 3), 8, ""},
        {"copy with extra", String(String("abcdefg"), 8), 16, "abcdefg"},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.s.capacity(), c.capacity) << c.name;
        EXPECT_STREQ(c.s.text(), c.text) << c.name;
        EXPECT_EQ(c.s.length(), std::strlen(c.text)) << c.name;
    }
}

TEST(String, AssigningATextOfTheCapacitysLengthReplacesTheBuffer) {
    String s; // capacity 16
    s = "0123456789";
    const char* kept = s.text();
    EXPECT_EQ(s.capacity(), 16);
    s = "0123456789abcdef"; // 16 bytes: no room for the terminator
    EXPECT_NE(s.text(), kept);
    EXPECT_EQ(s.capacity(), 32); // round8 (16 + 9)
    EXPECT_STREQ(s.text(), "0123456789abcdef");
    const char* grown = s.text();
    s = "short";
    EXPECT_EQ(s.text(), grown) << "a shorter text keeps the buffer";
    EXPECT_EQ(s.length(), 5);
    // Assigning null empties the text but keeps the grown buffer.
    s = static_cast<const char*>(nullptr);
    EXPECT_EQ(s.text(), grown);
    EXPECT_STREQ(s.text(), "");
}

TEST(String, AssigningAStringTakesTheSourcesCapacityWhenItMustGrow) {
    String source("a text longer than sixteen bytes");
    String target;
    target = source;
    // The source holds 32 characters and so has capacity 40. Growing by the rule for plain text
    // would give round8 (32 + 9) = 48 instead.
    EXPECT_EQ(target.capacity(), source.capacity());
    EXPECT_TRUE(target.equals(source));
    // Self-assignment must leave the text intact.
    target = target;
    EXPECT_STREQ(target.text(), "a text longer than sixteen bytes");
}

TEST(String, ReserveKeepsTheBufferWhenTheCapacityIsExactlyNPlusOne) {
    String s("abc"); // capacity 8
    const char* kept = s.text();
    EXPECT_EQ(s.reserve(7), 7);
    EXPECT_EQ(s.text(), kept);
    // reserve answers the usable room, which is capacity less the terminator: 20 + 1 rounds up to
    // 24, giving 23.
    EXPECT_EQ(s.reserve(20), 23);
    EXPECT_NE(s.text(), kept);
    EXPECT_STREQ(s.text(), "abc");
    EXPECT_EQ(s.reserve(1), 7) << "never below the length, and it may shrink";
}

TEST(String, AppendGrowsAndEqualsComparesBytes) {
    String s("Line");
    s.append(" %d/%d");
    s.append(nullptr);
    s.append(" Col %d and then some more");
    EXPECT_STREQ(s.text(), "Line %d/%d Col %d and then some more");
    EXPECT_EQ(s.length(), std::strlen(s.text()));
    EXPECT_TRUE(s.equals(String("Line %d/%d Col %d and then some more")));
    EXPECT_FALSE(s.equals(String("Line")));
    EXPECT_FALSE(String("abc").equals(String("abd")));
}

TEST(String, ALengthWrittenThroughTheBufferIsCountedOnNextUse) {
    String s = String::withRoom(32);
    std::strcpy(s.buffer(), "written by the system");
    EXPECT_EQ(s.length(), 21);
    // Fills all 40 bytes. With no terminator to find, length() stops at 39.
    std::memset(s.buffer(), 'x', s.capacity()); // no terminator at all
    EXPECT_EQ(s.length(), s.capacity() - 1);
}

TEST(String, TextsBeyondSixteenBitsLeaveTheStringAsItWas) {
    // 70000 does not fit in the 16-bit sizes. Assignment and append then keep the old text, while
    // construction gives an empty string.
    std::string huge(70000, 'a');
    String s("kept");
    s = huge.c_str();
    EXPECT_STREQ(s.text(), "kept");
    s.append(huge.c_str());
    EXPECT_STREQ(s.text(), "kept");
    String made(huge.c_str());
    EXPECT_STREQ(made.text(), "");
}

} // namespace
