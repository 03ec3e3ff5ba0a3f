/*
 * Runs tables of Windows-1252 bytes through the character class calls, maps a string to upper case
 * and back in place, and compares pairs of strings without regard to case. The tests share no
 * state and need no window. Table rows are traced, so a failure names the byte or the pair.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/api/user.h"

TEST(CharClass, Windows1252LettersDigitsAndSigns) {
    struct Case {
        int byte;
        bool alpha, alnum, upper, lower;
    } cases[] = {
        {'A', true, true, true, false},     {'z', true, true, false, true},
        {'5', false, true, false, false},   {' ', false, false, false, false},
        {'_', false, false, false, false},  {0xC4, true, true, true, false},
        {0xE9, true, true, false, true},    {0xD7, false, false, false, false},
        {0xF7, false, false, false, false}, {0x8A, true, true, true, false},
        {0x9A, true, true, false, true},    {0xDF, true, true, false, true},
        {0xA9, false, false, false, false}, {0x80, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The table holds ints so that the trace prints a number; where char is signed, bytes such
        // as 0xC4 turn negative here and must still be classified.
        char ch = static_cast<char>(c.byte);
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(IsCharAlpha(ch) != 0, c.alpha);
        EXPECT_EQ(IsCharAlphaNumeric(ch) != 0, c.alnum);
        EXPECT_EQ(IsCharUpper(ch) != 0, c.upper);
        EXPECT_EQ(IsCharLower(ch) != 0, c.lower);
    }
}

TEST(CharClass, CaseMappingRoundTripsAccentedLetters) {
    char text[] = "abc\xE4\xF6\xFC\x9A\xFF xyz\xF7";
    AnsiUpper(text);
    EXPECT_STREQ(text, "ABC\xC4\xD6\xDC\x8A\x9F XYZ\xF7");
    AnsiLower(text);
    EXPECT_STREQ(text, "abc\xE4\xF6\xFC\x9A\xFF xyz\xF7");
}

TEST(CharClass, CompareIgnoringCaseFoldsAsAnsiUpper) {
    struct Case {
        const char* first;
        const char* second;
        int sign;
    } cases[] = {
        {"Button", "BUTTON", 0},
        {"VisualCtrl", "visualctrl", 0},
        {"\xE4pfel", "\xC4PFEL", 0},
        {"\x9A", "\x8A", 0},
        {"edit", "Edits", -1},
        {"ListBox", "Edit", 1},
        {"", "", 0},
        {"a", "", 1},
        {"Z\xE9", "z\xC8", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        int result = lstrcmpi(c.first, c.second);
        // Just the sign of the result is fixed, so it is reduced to -1, 0 or 1: in the last row
        // 0xE9 folds to 0xC9, which is above 0xC8, giving 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}
