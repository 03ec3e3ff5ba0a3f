// The rounding multiply-divide behind MulDiv, in 64 bits for the layer's own use (the GDI's mapping of
// coordinates). Layer-internal: nothing outside platform/ includes it.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace platform::kernel {

// a * b / c rounded to the nearest integer, halves away from zero; c nonzero.
inline int64_t mulDivRound(int64_t a, int64_t b, int64_t c) {
    int64_t n = a * b;
    int64_t q = n / c;
    int64_t r = n % c;
    if (2 * std::abs(r) >= std::abs(c)) q += ((n < 0) != (c < 0)) ? -1 : 1;
    return q;
}

} // namespace platform::kernel
