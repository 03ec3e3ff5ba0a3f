/*
 * Checks the conversion between Windows-1252 bytes and UTF-8, both ways and for input that has to
 * be refused.
 */
#include <gtest/gtest.h>

#include "platform/host/windows1252.h"

using platform::host::utf8FromWindows1252;
using platform::host::windows1252FromUtf8;

TEST(Windows1252, EveryByteConvertsToUtf8AndBack) {
    std::string all;
    // The counter is an int because an 8-bit type could not reach 256 and end the loop.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    auto back = windows1252FromUtf8(utf8FromWindows1252(all));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(Windows1252, HighBytesAreTheirCodePageCharacters) {
    EXPECT_EQ(utf8FromWindows1252("\x80 \x93q\x94 \xE9"), "\u20AC \u201Cq\u201D \u00E9");
    EXPECT_EQ(windows1252FromUtf8("\u0160\u2122\u00FF"), std::string("\x8A\x99\xFF"));
}

TEST(Windows1252, RefusesWhatItCannotShowAndMalformedUtf8) {
    // The first string is valid UTF-8 outside the code page; the others break the encoding's
    // rules.
    for (const char* bad : {"\u4E00", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "a\x80z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(windows1252FromUtf8(bad));
    }
}
