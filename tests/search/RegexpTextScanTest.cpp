#include <gtest/gtest.h>

#include <random>
#include <string>

#include "search/RegexpTextScan.h"

namespace {

long naivePair(const std::string& text, size_t from, char first, char second) {
    for (size_t i = from; i + 1 < text.size(); ++i)
        if (text[i] == first && text[i + 1] == second) return long(i);
    return -1;
}

long scannedPair(const std::string& text, size_t from, char first, char second) {
    const char* found = regexp::findPair(text.data() + from, text.data() + text.size(), first, second);
    return found ? found - text.data() : -1;
}

} // namespace

TEST(RegexpTextScan, PairsAcrossWordsAndAtTheEnds) {
    struct Case {
        std::string text;
        size_t from;
        long expected;
    } cases[] = {
        {"ab", 0, 0},
        {"a", 0, -1},
        {"", 0, -1},
        {"xxxxxxxab", 0, 7},  // straddles the first eight bytes
        {"xxxxxxxxab", 0, 8}, // begins the second word
        {"xxxxxxxxxxxxxxxxxxxab", 0, 19},
        {"abxxxxxxxxxxab", 1, 12},   // the search begins behind the first pair
        {"aaaaaaaaaaaaaaab", 0, 14}, // many first characters, one pair
        {"bababababababab", 0, 1},
        {"xxxxxxxxxxxxxxxa", 0, -1}, // the first character last: nothing follows it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scannedPair(c.text, c.from, 'a', 'b'), c.expected);
    }
}

TEST(RegexpTextScan, PairsAndLastBytesAgreeWithAPlainScanOnEveryByte) {
    // Bytes above 127 and bytes one off the sought ones are where a word-at-a-time comparison can go wrong.
    std::mt19937 random(7);
    const char bytes[] = {'a', 'b', '`', 'c', '\x80', '\xff', '\x7f', '\x01', '\xe1', '\xe2', 'A'};
    for (int round = 0; round < 20000; ++round) {
        std::string text(size_t(random() % 40), ' ');
        for (char& c : text)
            c = bytes[random() % sizeof bytes];
        char first = bytes[random() % sizeof bytes];
        char second = bytes[random() % sizeof bytes];
        size_t from = text.empty() ? 0 : random() % text.size();
        ASSERT_EQ(scannedPair(text, from, first, second), naivePair(text, from, first, second))
            << "round " << round;
        size_t last = text.substr(from).rfind(first);
        const char* found = regexp::findLastByte(text.data() + from, text.data() + text.size(), first);
        ASSERT_EQ(found ? long(found - text.data() - from) : -1, last == std::string::npos ? -1 : long(last))
            << "last byte, round " << round;
    }
}
