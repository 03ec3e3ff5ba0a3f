#include <random>

#include "search/FindInDocument.h"
#include "search/LinePattern.h"
#include "search/SearchFlags.h"
#include "tests/view/PaneFixture.h"

namespace {

class FindInDocument : public PaneFixture {
protected:
    // Lines "l1" to "ln"; the given lines say needle instead.
    static std::string linesWithNeedles(int n, std::vector<int> needles) {
        std::string text;
        for (int i = 1; i <= n; ++i) {
            bool needle = std::find(needles.begin(), needles.end(), i) != needles.end();
            text += (needle ? "needle " : "l") + std::to_string(i) + "\n";
        }
        return text;
    }
    // The page begins with the line.
    void showFrom(int32_t line) {
        pane->fileBuffer.goToLine(line);
        pane->redrawPage();
    }
    int find(const char* pattern, int flags, int continueFlag) {
        return findInDocument(*pane, pattern, flags, continueFlag);
    }
    int32_t foundLine() const { return pane->fileBuffer.foundMark.line; }
};

TEST_F(FindInDocument, DownwardsFromTheFirstLineShownThenNextBelowIt) {
    open(linesWithNeedles(30, {5, 6, 20}), 20, 10);
    showFrom(5);
    ASSERT_EQ(find("needle", searchMatchCase, 0), 1);
    EXPECT_EQ(foundLine(), 5) << "the first line shown is examined first";
    EXPECT_EQ(shownRow(3), "needle 5");
    std::vector<int32_t> next;
    while (find("needle", searchMatchCase, 1))
        next.push_back(foundLine());
    EXPECT_EQ(next, (std::vector<int32_t>{6, 20}));
}

TEST_F(FindInDocument, UpwardsFromTheLastLineShown) {
    open(linesWithNeedles(30, {3, 10, 11}), 20, 10);
    ASSERT_EQ(find("needle", searchUpwards, 0), 1);
    EXPECT_EQ(foundLine(), 10);
    ASSERT_EQ(find("needle", searchUpwards, 2), 1);
    EXPECT_EQ(foundLine(), 3);
    EXPECT_EQ(find("needle", searchUpwards, 2), 0);
}

TEST_F(FindInDocument, AfterAnUpwardHitFindNextFindsTheSameLineOnceMore) {
    open(linesWithNeedles(30, {4, 8}), 20, 10);
    showFrom(1);
    ASSERT_EQ(find("needle", searchUpwards, 0), 1);
    EXPECT_EQ(foundLine(), 8);
    ASSERT_EQ(find("needle", 0, 1), 1);
    EXPECT_EQ(foundLine(), 8);
    EXPECT_EQ(find("needle", 0, 1), 0);
}

TEST_F(FindInDocument, AFailedSearchPutsTheCursorBackAndKeepsTheFoundMark) {
    open(linesWithNeedles(30, {2}), 20, 10);
    showFrom(1);
    ASSERT_EQ(find("needle", 0, 0), 1);
    FileMark found = pane->fileBuffer.foundMark;
    struct Case {
        int flags;
        FileMark begin; // where a new search begins
    };
    const Case cases[] = {{0, pane->fileBuffer.pageStartMark},
                          {searchUpwards, pane->fileBuffer.pageEndMark},
                          {searchRegularExpression, pane->fileBuffer.pageStartMark}};
    for (const Case& c : cases) {
        pane->fileBuffer.readCursor = found;
        EXPECT_EQ(find("absent", c.flags, 0), 0) << c.flags;
        EXPECT_EQ(pane->fileBuffer.readCursor.position, c.begin.position) << c.flags;
        EXPECT_EQ(pane->fileBuffer.readCursor.line, c.begin.line) << c.flags;
        EXPECT_EQ(pane->fileBuffer.foundMark.position, found.position) << c.flags;
        EXPECT_EQ(pane->fileBuffer.foundMark.line, found.line) << c.flags;
    }
}

// The lines are tested as the pane shows them: 20 columns from the first visible one, tabs expanded,
// blank-padded to the right edge.
TEST_F(FindInDocument, OnlyWhatThePaneShowsIsSearched) {
    open("abc\n" + std::string(17, 'x') + "abc\n" + std::string(30, 'y') + "needle\n" + "\tneedle\n" +
             "find FIND Find \xC9\n" + "joi\x01" + "ned\n",
         20, 10);
    struct Case {
        const char* pattern;
        int flags;
        int16_t firstColumn;
        int32_t found; // 0: nothing
    };
    const Case cases[] = {
        {"needle", searchMatchCase, 0, 4},         // the tab's blanks come before it
        {"needle", searchMatchCase, 30, 3},        // scrolled into view
        {"^abc", searchRegularExpression, 0, 0},   // no line starts for the matcher
        {"abc$", searchRegularExpression, 0, 2},   // abc fills the last three columns
        {"abc ", searchMatchCase, 0, 1},           // the padding is blanks
        {"        needle", searchMatchCase, 0, 4}, // so is the tab
        {"FIND find", 0, 0, 5},
        {"fInD fInD fInD", 0, 0, 5},
        {"\xE9", 0, 0, 0}, // only a-z fold
        {"find FIND", searchRegularExpression, 0, 5},
        {"FIND find", searchRegularExpression, 0, 0},
        {"joined", searchMatchCase, 0, 6}, // a dropped control byte joins its neighbours
        {"", 0, 0, 1},
    };
    for (const Case& c : cases) {
        pane->firstColumn = c.firstColumn;
        showFrom(1);
        int result = find(c.pattern, c.flags, 0);
        EXPECT_EQ(result, c.found ? 1 : 0) << c.pattern;
        if (c.found && result) {
            EXPECT_EQ(foundLine(), c.found) << c.pattern;
        }
    }
}

TEST_F(FindInDocument, AnEmptyPatternFindsNothingInAPaneNoColumnWide) {
    open(numberedLines(5), 20, 10);
    pane->columns = 0;
    EXPECT_EQ(find("", 0, 0), 0);
}

TEST_F(FindInDocument, ABadRegularExpressionShowsItsBoxAndCountsAsHandled) {
    open(numberedLines(5), 20, 10);
    BoxRecorder boxes;
    EXPECT_EQ(find("a(b", searchRegularExpression, 0), 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Rova Varuer: Regular Expression Error");
}

// The raw-byte pre-scan passes over lines only where the line-by-line test could not hit: on text with
// tabs, control bytes, carriage returns and bytes beyond ASCII, every search finds what testing each
// rendered line finds.
TEST_F(FindInDocument, SkippingLinesFindsWhatTestingEveryLineFinds) {
    std::mt19937 random(11);
    const std::string alphabet = "abAB. \t\t\x01\r\xE9\xC9-";
    std::string bytes;
    for (int line = 0; line < 400; ++line) {
        int length = static_cast<int>(random() % 30);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random() % alphabet.size()];
        bytes += random() % 5 ? "\n" : "\r\n";
    }
    bytes += "ab";
    open(bytes, 12, 6);
    const char* patterns[] = {"ab", "aB", "b a", "a.b", "ab\xE9", "Ba", "a+b", "b[aA]*b", "ab$", "AB"};
    for (int16_t firstColumn : {int16_t{0}, int16_t{3}}) {
        pane->firstColumn = firstColumn;
        for (const char* pattern : patterns) {
            for (int flags : {0, searchMatchCase, searchRegularExpression}) {
                std::vector<int32_t> expected;
                {
                    LinePattern test(pattern, flags);
                    pane->fileBuffer.toStart();
                    for (int32_t n = 1; const char* image = pane->fileBuffer.readLine(12, firstColumn, 0);
                         ++n)
                        if (test.matches(image)) expected.push_back(n);
                }
                std::vector<int32_t> down;
                showFrom(1);
                for (int next = 0; find(pattern, flags, next); next = 1)
                    down.push_back(foundLine());
                EXPECT_EQ(down, expected) << pattern << " flags " << flags << " column " << firstColumn;

                std::vector<int32_t> up;
                pane->fileBuffer.toEnd();
                pane->fileBuffer.markPageEnd();
                for (int next = 0; find(pattern, flags | searchUpwards, next); next = 2)
                    up.push_back(foundLine());
                std::reverse(up.begin(), up.end());
                EXPECT_EQ(up, expected)
                    << "upwards " << pattern << " flags " << flags << " column " << firstColumn;
            }
        }
    }
}

// A regular expression is tested on the threads that scan the pieces of a long file, wherever a line's image
// is its bytes; lines with tabs, control bytes or bytes beyond ASCII, and every hit, are left to the line-by-
// line test. The lines found are those of testing every rendered line, near the start, in the pieces and on
// lines that cross a piece's border, both ways.
TEST_F(FindInDocument, RegularExpressionsInPiecesFindWhatTestingEveryLineFinds) {
    std::string bytes;
    std::mt19937 random(5);
    std::vector<std::string> hits = {"ab12c", "x\tab3c",
                                     "ab\xE9"
                                     "4c",
                                     "ab5c\r",
                                     "ab\x01"
                                     "6c"};
    for (int n = 1; bytes.size() < (size_t{13} << 20); ++n) {
        std::string line = "ab ab9 ab";
        for (int length = 20 + static_cast<int>(random() % 60); length > 0; --length)
            line += "ab 0123\t"[random() % 8];
        bytes += line + (random() % 7 ? "\n" : "\r\n");
        // A hit now and then, some of them too far right for the pane to show.
        if (n % 9973 == 0) bytes += std::string(n % 3 ? 10 : 90, ' ') + hits[(n / 9973) % hits.size()] + "\n";
    }
    // Lines whose hit begins in front of the border of the bytes scanned at once or of a piece, for a search
    // from the first line; their literal "ab7c" is behind it.
    for (size_t at : {size_t{1} << 20, size_t{5} << 20, size_t{9} << 20})
        bytes.replace(at - 3, 8, "\nx ab7c\n");
    open(bytes, 60, 10);
    for (const char* pattern : {"ab[0-9]+c", "ab[0-9]+c *$", "b.c", "x +ab3c", "x +ab7c"}) {
        std::vector<int32_t> expected;
        {
            LinePattern test(pattern, searchRegularExpression);
            pane->fileBuffer.toStart();
            for (int32_t n = 1; const char* image = pane->fileBuffer.readLine(60, 0, 0); ++n)
                if (test.matches(image)) expected.push_back(n);
        }
        ASSERT_GE(expected.size(), 3u) << pattern;
        std::vector<int32_t> down;
        showFrom(1);
        for (int next = 0; find(pattern, searchRegularExpression, next); next = 1)
            down.push_back(foundLine());
        EXPECT_EQ(down, expected) << pattern;

        std::vector<int32_t> up;
        pane->fileBuffer.toEnd();
        pane->fileBuffer.markPageEnd();
        for (int next = 0; find(pattern, searchRegularExpression | searchUpwards, next); next = 2)
            up.push_back(foundLine());
        std::reverse(up.begin(), up.end());
        EXPECT_EQ(up, expected) << "upwards " << pattern;
    }
}

} // namespace
