/*
 * Scales an int by a ratio, holding the product in 64 bits.
 */
#include "platform/kernel/mul_div.h"

#include <limits>

#include "platform/api/kernel.h"

int MulDiv(int a, int b, int c) {
    // The division below needs a nonzero c; -1 can also be a genuine quotient.
    if (c == 0) return -1;
    int64_t result = platform::kernel::mulDivRound(a, b, c);
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(result);
}
