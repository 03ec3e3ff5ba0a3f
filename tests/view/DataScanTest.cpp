/*
 * Checks the scans that count newlines, find the nth one from either end, and skip control bytes.
 * The first two run over the same generated data and are compared with plain loops over single
 * bytes, so the expected values do not depend on the code under test. The last runs over a small
 * table of byte strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "view/DataScan.h"

namespace {

// Data with newlines at random distances, runs without any newline longer than the counted blocks, and
// runs of nothing but newlines.
std::string mixedData() {
    // The fixed seed gives the same data on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string data;
    // The size must stay above 4097 + 150000 = 154097, the furthest byte the counting test
    // reaches.
    while (data.size() < 200000) {
        switch (random() % 4) {
        case 0:
            data += std::string(random() % 12000, 'x');
            break;
        case 1:
            data += std::string(random() % 300, '\n');
            break;
        default:
            for (int i = random() % 200; i > 0; --i)
                data += random() % 9 == 0 ? '\n' : static_cast<char>(random());
        }
    }
    return data;
}

TEST(DataScan, CountsLikeTheByteLoopAtEveryAlignmentAndLength) {
    std::string data = mixedData();
    // The starts and lengths lie on and beside multiples of 16 and 64, where a scan that works in
    // blocks changes over to its remainder.
    for (size_t start : {0, 1, 7, 15, 63, 64, 4097})
        for (size_t length : {0, 1, 15, 16, 63, 64, 65, 4095, 64 * 63, 64 * 64 + 3, 150000}) {
            const char* begin = data.data() + start;
            EXPECT_EQ(countNewlines(begin, begin + length), std::count(begin, begin + length, '\n'))
                << start << "+" << length;
        }
}

TEST(DataScan, FindsTheNthNewlineBothWays) {
    std::string data = mixedData();
    std::vector<size_t> newlines;
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i] == '\n') newlines.push_back(i);
    const char* begin = data.data();
    const char* end = begin + data.size();

    for (uint64_t count :
         {uint64_t{1}, uint64_t{2}, uint64_t{77}, uint64_t{1000}, uint64_t{newlines.size()}}) {
        SCOPED_TRACE(count);
        uint64_t passed = 0;
        // The count begins at 1, so the nth newline forward is entry n - 1, and backward entry
        // size - n.
        EXPECT_EQ(findNewlineForward(begin, end, count, passed), begin + newlines[count - 1]);
        EXPECT_EQ(passed, count);
        EXPECT_EQ(findNewlineBackward(begin, end, count, passed), begin + newlines[newlines.size() - count]);
        EXPECT_EQ(passed, count);
    }
    // From inside the data: the scan starts at the given byte and looks no further than the range.
    size_t middle = data.size() / 2;
    // after[0] is the first newline at or past the middle, so the fifth forward is after[4]. The
    // backward range excludes the middle byte, which makes after[-1] its nearest newline and
    // after[-5] its fifth.
    auto after = std::lower_bound(newlines.begin(), newlines.end(), middle);
    uint64_t passed = 0;
    EXPECT_EQ(findNewlineForward(begin + middle, end, 5, passed), begin + after[4]);
    EXPECT_EQ(findNewlineBackward(begin, begin + middle, 5, passed), begin + after[-5]);

    uint64_t tooMany = newlines.size() + 1;
    EXPECT_EQ(findNewlineForward(begin, end, tooMany, passed), nullptr);
    // On failure passed still tells how many newlines the range held.
    EXPECT_EQ(passed, newlines.size());
    EXPECT_EQ(findNewlineBackward(begin, end, tooMany, passed), nullptr);
    EXPECT_EQ(passed, newlines.size());
    EXPECT_EQ(findNewlineBackward(begin, begin, 1, passed), nullptr);
    // The previous call left a large number in passed, so this shows that an empty range resets
    // it.
    EXPECT_EQ(passed, 0u);
}

TEST(DataScan, SkipsControlBytesUpToTheFirstTabNewlineOrShownByte) {
    const struct {
        std::string bytes;
        size_t skipped;
    } cases[] = {
        {"", 0},
        {"a", 0},
        {std::string("\0\0\x01\x1Fz", 5), 4},
        {std::string(40, '\0') + "\t", 40},
        {std::string(33, '\r') + "\n", 33},
        {std::string(17, '\x1B') + "\x80", 17},
        {std::string(16, '\x02') + " ", 16},
        {std::string(100, '\x03'), 100},
    };
    for (const auto& c : cases) {
        const char* begin = c.bytes.data();
        // With nothing but control bytes the result is the end of the range, as in the last case.
        EXPECT_EQ(skipControlBytes(begin, begin + c.bytes.size()) - begin, static_cast<long>(c.skipped))
            << c.bytes.size();
    }
}

} // namespace
