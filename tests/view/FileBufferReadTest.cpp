/*
 * Checks how a loaded FileBuffer turns lines into images of a given width, and how its read
 * cursor, marks and line numbers move. Tests hand bytes to the fixture's open(), which must come
 * before read() and cursor() because both work on the buffer it creates. A forward read leaves the
 * cursor at the start of the next line, a backward read at the start of the line just read. Line
 * numbers start at 1, and the place behind the last line has a number of its own, so a position
 * and its number are checked together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/view/FileFixture.h"
#include "view/FileBuffer.h"

namespace {

class FileBufferRead : public testing::Test {
protected:
    // Opening again replaces the buffer, so references and marks taken from the earlier one must
    // not be used any more.
    FileBuffer& open(const std::string& bytes) {
        buffer = std::make_unique<FileBuffer>(dir.write("file.txt", bytes).c_str());
        EXPECT_TRUE(buffer->isLoaded());
        return *buffer;
    }
    std::string read(int width, int firstColumn = 0, int direction = FileBuffer::forwards) {
        // A null image means that there is no line in that direction; an empty line gives blanks
        // instead.
        const char* image = buffer->readLine(width, firstColumn, direction);
        return image ? image : "<none>";
    }
    // Where the read cursor stands, as an offset into the data, and its line number.
    std::pair<long, int> cursor() const {
        return {buffer->readCursor.position - buffer->dataStart, buffer->readCursor.line};
    }

    // Members are destroyed in reverse order, so the buffer goes before the recorder and the
    // folder with its file.
    test_support::TempFolder dir;
    BoxRecorder boxes;
    std::unique_ptr<FileBuffer> buffer;
};

struct RenderCase {
    const char* name;
    std::string line;
    int width;
    int firstColumn;
    std::string image;
};

TEST_F(FileBufferRead, RendersALineIntoExactlyWidthCells) {
    // Tab stops are 8 columns apart, counted from the line's start: b stands in column 8, so
    // scrolling by 3 shows it in cell 5. A control byte takes up a column but no cell, and the
    // text behind it moves left. After a, 30 such bytes and b, the tab leads from column 32 to 40,
    // where c stays, while b appears in cell 1. An image has at most 1024 cells, and widths below
    // 1 give an empty one.
    const RenderCase cases[] = {
        {"tab stop", "a\tb", 10, 0, "a       b "},
        {"tab stop scrolled", "a\tb", 10, 3, "     b    "},
        {"scrolled into a tab", "\tX", 6, 3, "     X"},
        {"tab right before a stop", "1234567\tX", 10, 0, "1234567 X "},
        {"carriage return", "line\r", 6, 0, "line  "},
        {"control byte shifts left",
         "a\x01"
         "b\tc",
         10, 0, "ab      c "},
        {"NUL bytes", std::string("a\0b", 3), 3, 0, "ab "},
        {"long control run", "a" + std::string(5000, '\x01') + "b\tc", 4, 0, "ab  "},
        {"control run then tab", "a" + std::string(30, '\x01') + "b\tc", 42, 0,
         "ab" + std::string(38, ' ') + "c "},
        {"control run scrolled", std::string(20, '\x02') + "xyz", 3, 21, "yz "},
        {"high bytes", "\x80\xE9\xFF\x7F", 4, 0, ".\xE9\xFF."},
        {"cut at the width", "abcdefghijklmnopqrstuvwxyz0123", 10, 0, "abcdefghij"},
        {"scrolled past the end", "short", 4, 10, "    "},
        {"no width", "text", 0, 0, ""},
        {"negative width", "text", -5, 0, ""},
        {"width above the image", std::string(2000, 'w'), 5000, 0, std::string(1024, 'w')},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.line + "\nnext\n");
        EXPECT_EQ(read(c.width, c.firstColumn), c.image);
        EXPECT_EQ(cursor(), std::make_pair(static_cast<long>(c.line.size() + 1), 2))
            << "the cursor goes behind the whole line";
        EXPECT_EQ(read(4), "next");
    }
}

TEST_F(FileBufferRead, ALastLineWithoutNewlineIsReadButNotCounted) {
    open("abc");
    EXPECT_EQ(buffer->lineCount, 0);
    EXPECT_EQ(read(5), "abc  ");
    EXPECT_EQ(cursor(), std::make_pair(3L, 2));
    EXPECT_TRUE(buffer->atEnd());
    EXPECT_EQ(read(5), "<none>");
    EXPECT_EQ(read(5, 0, FileBuffer::backwards), "abc  ");
    EXPECT_EQ(cursor(), std::make_pair(0L, 1));
    EXPECT_EQ(read(5, 0, FileBuffer::backwards), "<none>");
}

TEST_F(FileBufferRead, ReadingBackwardsFromTheSecondLineReturnsAnEmptyFirstLine) {
    open("\nsecond\n");
    buffer->goToLine(2);
    EXPECT_EQ(cursor(), std::make_pair(1L, 2));
    EXPECT_EQ(read(3, 0, FileBuffer::backwards), "   ");
    EXPECT_EQ(cursor(), std::make_pair(0L, 1));
    EXPECT_TRUE(buffer->atStart());
}

TEST_F(FileBufferRead, LineEndsOfEveryKind) {
    open("crlf\r\ncr\rcr\n\n");
    EXPECT_EQ(buffer->lineCount, 3);
    EXPECT_EQ(read(8), "crlf    ");
    EXPECT_EQ(read(8), "crcr    ") << "a lone carriage return ends no line";
    EXPECT_EQ(read(8), "        ");
    EXPECT_EQ(read(8), "<none>");
    EXPECT_EQ(cursor().second, 4);
}

TEST_F(FileBufferRead, ToEndStandsBehindTheLastLine) {
    open("one\ntwo\nthree\n");
    buffer->toEnd();
    EXPECT_EQ(cursor(), std::make_pair(14L, 4));
    EXPECT_EQ(buffer->pageStartMark.line, 4);
    EXPECT_EQ(read(5, 0, FileBuffer::backwards), "three");
    EXPECT_EQ(cursor(), std::make_pair(8L, 3));

    open("one\ntwo");
    buffer->toEnd();
    EXPECT_EQ(cursor(), std::make_pair(7L, 3)) << "an unterminated last line is a line";
    EXPECT_EQ(read(3, 0, FileBuffer::backwards), "two");
    EXPECT_EQ(cursor(), std::make_pair(4L, 2));
}

TEST_F(FileBufferRead, GoToLineMovesBothWaysAndClampsToTheData) {
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += "line " + std::to_string(i) + "\n";
    open(text);
    auto startOf = [&](int line) {
        return static_cast<long>(text.find("line " + std::to_string(line) + "\n"));
    };

    // The order matters, as each move starts where the one before ended. Nine lines of 7 bytes and
    // one of 8 make 71, the offset at which targets 11 and 99 both stop.
    const struct {
        int target;
        long offset;
        int line;
    } moves[] = {{5, startOf(5), 5},    {2, startOf(2), 2}, {10, startOf(10), 10}, {99, 71, 11}, {11, 71, 11},
                 {10, startOf(10), 10}, {0, 0, 1},          {7, startOf(7), 7},    {-3, 0, 1},   {1, 0, 1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.target);
        buffer->goToLine(move.target);
        EXPECT_EQ(cursor(), std::make_pair(move.offset, move.line));
        EXPECT_EQ(buffer->pageStartMark.position, buffer->readCursor.position);
        EXPECT_EQ(buffer->pageStartMark.line, move.line);
    }
}

TEST_F(FileBufferRead, GoToLineKeepsNumbersRightAroundAnUnterminatedLastLine) {
    open("1\n2\n3");
    buffer->goToLine(99);
    EXPECT_EQ(cursor(), std::make_pair(5L, 4));
    buffer->goToLine(3);
    EXPECT_EQ(cursor(), std::make_pair(4L, 3));
    buffer->goToLine(99);
    buffer->goToLine(2);
    EXPECT_EQ(cursor(), std::make_pair(2L, 2));
    buffer->goToLine(99);
    EXPECT_EQ(read(1, 0, FileBuffer::backwards), "3");
    EXPECT_EQ(cursor(), std::make_pair(4L, 3));
}

TEST_F(FileBufferRead, MarksRememberPositionsAndLines) {
    open("a\nb\nc\nd\n");
    buffer->goToLine(3);
    buffer->markPageEnd();
    buffer->toStart();
    EXPECT_EQ(cursor(), std::make_pair(0L, 1));
    EXPECT_EQ(buffer->pageStartMark.position, buffer->dataStart);
    buffer->toPageEnd();
    EXPECT_EQ(cursor(), std::make_pair(4L, 3));

    buffer->foundMark = FileMark{buffer->dataStart + 6, 4};
    buffer->markPageStartAt(buffer->foundMark.position);
    EXPECT_EQ(buffer->pageStartMark.position - buffer->dataStart, 6);
    EXPECT_EQ(buffer->pageStartMark.line, 4);
    buffer->toPageStart();
    EXPECT_EQ(read(1), "d");

    buffer->markPageStartAt(nullptr);
    EXPECT_EQ(buffer->pageStartMark.position, buffer->readCursor.position);
    EXPECT_EQ(buffer->pageStartMark.line, 5);
}

TEST_F(FileBufferRead, MoreLinesThanSixteenBitsCountAreNumberedRight) {
    std::string text;
    for (int i = 1; i <= 70000; ++i)
        text += std::to_string(i) + "\n";
    open(text);
    EXPECT_EQ(buffer->lineCount, 70000);
    // Each line's text is its own number, so the image shows whether the move hit the right line.
    // The targets lie just beyond the unsigned and the signed 16-bit range.
    buffer->goToLine(65537);
    EXPECT_EQ(read(5), "65537");
    buffer->goToLine(32768);
    EXPECT_EQ(read(5), "32768");
    buffer->toEnd();
    EXPECT_EQ(read(5, 0, FileBuffer::backwards), "70000");
    EXPECT_EQ(cursor().second, 70000);
}

TEST_F(FileBufferRead, ALongLineIsCutAndSkippedWhole) {
    std::string longLine(10 << 20, 'x');
    // The tab lies beyond the 80 cells read below, so it must not show in the image.
    longLine[100] = '\t';
    open("before\n" + longLine + "\nafter");
    buffer->goToLine(2);
    EXPECT_EQ(read(80), std::string(80, 'x'));
    EXPECT_EQ(cursor().second, 3);
    EXPECT_EQ(read(5), "after");
    buffer->goToLine(3);
    EXPECT_EQ(read(4, 0, FileBuffer::backwards), "xxxx");
    EXPECT_EQ(cursor(), std::make_pair(7L, 2));
    EXPECT_EQ(read(6, 0, FileBuffer::backwards), "before");
}

TEST_F(FileBufferRead, AnEmptyFileIsAnEmptyDocument) {
    open("");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(buffer->dataSize, 0);
    // Even without bytes the data pointer is set, which tells an empty file from a failed load.
    EXPECT_NE(buffer->dataStart, nullptr);
    EXPECT_EQ(read(10), "<none>");
    EXPECT_EQ(read(10, 0, FileBuffer::backwards), "<none>");
    buffer->toEnd();
    EXPECT_EQ(cursor(), std::make_pair(0L, 1));
    buffer->goToLine(5);
    EXPECT_EQ(cursor(), std::make_pair(0L, 1));
}

} // namespace
