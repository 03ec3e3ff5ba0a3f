/*
 * Checks MulDiv on a table: 8 * 96 / 72 is 10.67 and gives 11, halves round away from zero, and a
 * zero divisor or overflow gives -1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/api/kernel.h"

TEST(MulDiv, RoundsToTheNearestAndFailsWithMinusOne) {
    struct Case {
        int a, b, c, result;
    };
    for (Case t : {Case{8, 96, 72, 11}, Case{10, 96, 72, 13}, Case{3, 1, 2, 2}, Case{-3, 1, 2, -2},
                   Case{3, 1, -2, -2}, Case{5, 1, 3, 2}, Case{4, 1, 3, 1},
                   Case{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Case{7, 1, 0, -1}, Case{INT_MAX, 2, 1, -1}})
        EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.result) << t.a << " * " << t.b << " / " << t.c;
}
