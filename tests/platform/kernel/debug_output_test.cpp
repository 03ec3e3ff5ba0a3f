/*
 * Checks the text, the returned length and the length limit of wsprintf.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/api/kernel.h"

TEST(Formatting, WritesTheFormattedTextAndItsLength) {
    char buffer[64];
    EXPECT_EQ(wsprintf(buffer, "Line %d/%d Col %d", 12, 340, 5), 17);
    EXPECT_STREQ(buffer, "Line 12/340 Col 5");
    EXPECT_EQ(wsprintf(buffer, "%s is %lx", "map", 0xBEEFL), 11);
    EXPECT_STREQ(buffer, "map is beef");
}

TEST(Formatting, StopsAtTheDocumentedLimit) {
    std::string longText(3000, 'x');
    // The buffer is larger than the limit, so it is the limit of 1023 characters plus the NUL that
    // cuts the text.
    char buffer[2048];
    EXPECT_EQ(wsprintf(buffer, "%s", longText.c_str()), 1023);
    EXPECT_EQ(std::string(buffer), std::string(1023, 'x'));
}
