// Finding where a text holds two given characters in a row, or where it last holds one, eight positions at a
// time. The hints' scans look for the first two characters of a literal this way: one pass over the line,
// instead of stopping at every occurrence of the first character only to find that the second one differs.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace regexp {

namespace detail {

// The top bit of each byte of `word` that equals the byte repeated in `repeated`, exactly: no carry crosses
// from one byte into the next.
inline uint64_t equalBytes(uint64_t word, uint64_t repeated) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    uint64_t x = word ^ repeated;
    return ~(((x & low7) + low7) | x | low7);
}

} // namespace detail

// The first position p in [from, end - 1) with p[0] == first and p[1] == second, or null.
inline const char* findPair(const char* from, const char* end, char first, char second) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t firsts = ones * static_cast<unsigned char>(first);
    const uint64_t seconds = ones * static_cast<unsigned char>(second);
    while (end - from >= 9) {
        uint64_t here;
        uint64_t behind;
        std::memcpy(&here, from, sizeof here);
        std::memcpy(&behind, from + 1, sizeof behind);
        uint64_t pairs = detail::equalBytes(here, firsts) & detail::equalBytes(behind, seconds);
        if (pairs) {
            int bit = std::endian::native == std::endian::little ? std::countr_zero(pairs)
                                                                 : std::countl_zero(pairs);
            return from + bit / 8;
        }
        from += 8;
    }
    for (; end - from >= 2; ++from)
        if (from[0] == first && from[1] == second) return from;
    return nullptr;
}

// The last position p in [from, end) with *p == c, or null.
inline const char* findLastByte(const char* from, const char* end, char c) {
    const uint64_t repeated = 0x0101010101010101ull * static_cast<unsigned char>(c);
    while (end - from >= 8) {
        uint64_t word;
        std::memcpy(&word, end - 8, sizeof word);
        if (uint64_t hits = detail::equalBytes(word, repeated)) {
            int index = std::endian::native == std::endian::little ? (63 - std::countl_zero(hits)) / 8
                                                                   : 7 - std::countr_zero(hits) / 8;
            return end - 8 + index;
        }
        end -= 8;
    }
    while (end > from)
        if (*--end == c) return end;
    return nullptr;
}

} // namespace regexp
