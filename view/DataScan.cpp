/*
 * Scans byte ranges for newlines and control bytes, 16 or 64 at a time where SSE2 is available,
 * with plain loops for the remainder or for builds without it. The two newline searches use
 * countNewlines to pass whole blocks, then step from newline to newline within the block that
 * holds the wanted one. Ranges exclude their end, and no state is kept between calls.
 */
#include "view/DataScan.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/api/check.h"

namespace {

// Moving by many lines counts whole blocks first and looks for the exact newline only in the block that
// holds it.
constexpr ptrdiff_t countedBlock = 4096;

#if defined(__SSE2__)
// Bit i is set when p[i] is a newline byte.
uint64_t newlineMask(const char* p) {
    const __m128i newline = _mm_set1_epi8('\n');
    auto mask16 = [&](int offset) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset));
        return static_cast<uint64_t>(
            static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline))));
    };
    // Each part is widened to 64 bits before its shift; a 32-bit value could not be shifted by 48.
    return mask16(0) | (mask16(16) << 16) | (mask16(32) << 32) | (mask16(48) << 48);
}
#endif

const char* lastNewline(const char* begin, const char* end) {
#if defined(__SSE2__)
    while (end - begin >= 64) {
        // The highest set bit is the newline nearest the end: if that is bit 5, clz gives 58 and
        // 63 - 58 = 5 is its offset in the block.
        if (uint64_t mask = newlineMask(end - 64)) return end - 64 + (63 - __builtin_clzll(mask));
        end -= 64;
    }
#endif
    while (end > begin)
        if (*--end == '\n') return end;
    return nullptr;
}

} // namespace

uint64_t countNewlines(const char* begin, const char* end) {
    uint64_t total = 0;
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    // Each step adds at most 4 to a byte lane of the tally, so 63 steps fit before the lanes are summed.
    while (end - p >= 64) {
        ptrdiff_t steps = std::min<ptrdiff_t>((end - p) / 64, 63);
        __m128i tally = zero;
        for (ptrdiff_t i = 0; i < steps; ++i, p += 64) {
            for (int offset = 0; offset < 64; offset += 16) {
                __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset));
                // A match compares as 0xFF, which is -1, so subtracting it adds one to the lane.
                tally = _mm_sub_epi8(tally, _mm_cmpeq_epi8(bytes, newline));
            }
        }
        // Adds the byte lanes into two 64-bit sums, one per half. With 63 steps a lane reaches at
        // most 252; a 64th could wrap it to 0.
        __m128i sums = _mm_sad_epu8(tally, zero);
        total += static_cast<uint64_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    return total + static_cast<uint64_t>(std::count(p, end, '\n'));
}

const char* findNewlineForward(const char* begin, const char* end, uint64_t count, uint64_t& passed) {
    TESSARAL_CHECK(count >= 1, "a search for the 0th newline, which does not exist");
    passed = 0;
    const char* p = begin;
    while (end - p >= countedBlock) {
        uint64_t inBlock = countNewlines(p, p + countedBlock);
        // The block holding the wanted newline stays uncounted in passed: for count 100 with 80
        // passed and 30 here, the loop below starts at this block and finds the 20th.
        if (passed + inBlock >= count) break;
        passed += inBlock;
        p += countedBlock;
    }
    while (p < end) {
        auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!newline) break;
        if (++passed == count) return newline;
        p = newline + 1;
    }
    return nullptr;
}

const char* findNewlineBackward(const char* begin, const char* end, uint64_t count, uint64_t& passed) {
    TESSARAL_CHECK(count >= 1, "a search for the 0th newline, which does not exist");
    passed = 0;
    const char* p = end;
    // For a single newline, counting a block first would only read its bytes twice.
    if (count > 1) {
        while (p - begin >= countedBlock) {
            uint64_t inBlock = countNewlines(p - countedBlock, p);
            if (passed + inBlock >= count) break;
            passed += inBlock;
            p -= countedBlock;
        }
    }
    while (p > begin) {
        const char* newline = lastNewline(begin, p);
        if (!newline) break;
        if (++passed == count) return newline;
        // The end is exclusive, so the newline just found is not met again.
        p = newline;
    }
    return nullptr;
}

const char* skipControlBytes(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i newline = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Unsigned bytes at or above the blank are those that the unsigned maximum leaves unchanged.
        __m128i shown = _mm_cmpeq_epi8(_mm_max_epu8(bytes, space), bytes);
        __m128i stops =
            _mm_or_si128(shown, _mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, newline)));
        // The lowest set bit is the first byte to stop at.
        if (int mask = _mm_movemask_epi8(stops)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
    // pass for control bytes.
    while (p < end && static_cast<unsigned char>(*p) < ' ' && *p != '\t' && *p != '\n')
        ++p;
    return p;
}
