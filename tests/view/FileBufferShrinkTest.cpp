// A file that shrinks on disk while its data is mapped: the bytes that are gone read as zeros instead of
// faulting, and the buffer ends where the file now ends, telling the user once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "tests/view/FileFixture.h"
#include "view/FileBuffer.h"

namespace {

// Lines "line 1" .. "line count", each padded to 100 bytes, so that the data spans many pages.
std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        std::string line = "line " + std::to_string(i);
        text += line + std::string(99 - line.size(), ' ') + '\n';
    }
    return text;
}

std::string trimmed(const char* image) {
    std::string text = image ? image : "(none)";
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

const ShownBox changedBox(const std::string& path) {
    return informationBox(path, "File changed on disk");
}

TEST(FileBufferShrink, ARegularFileIsMappedInPlace) {
    test_support::TempFolder dir;
    std::string path = dir.write("data", numberedLines(3));
    FileBuffer buffer(path.c_str());
    ASSERT_TRUE(buffer.isLoaded());
    EXPECT_TRUE(buffer.mapped);
    EXPECT_EQ(buffer.dataBlock, 0) << "no copy of the data";
    EXPECT_EQ(buffer.lineCount, 3);
}

TEST(FileBufferShrink, BytesGoneFromTheFileReadAsZerosAndTheBufferEndsAtTheNewEnd) {
    test_support::TempFolder dir;
    const int lines = 2000; // 200 000 bytes, about 49 pages
    struct Case {
        const char* what;
        int keptLines;
        int extraBytes; // bytes of the next line that stay
    } cases[] = {
        {"to a line's end", 50, 0},
        {"inside a line", 50, 37},
        {"to nothing", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.write("data", numberedLines(lines));
        BoxRecorder boxes;
        FileBuffer buffer(path.c_str());
        ASSERT_TRUE(buffer.mapped);
        buffer.goToLine(1500);
        buffer.foundMark = buffer.readCursor;
        buffer.markPageEnd();
        const char* oldEnd = buffer.dataStart + buffer.dataSize;

        off_t kept = off_t{c.keptLines} * 100 + c.extraBytes;
        ASSERT_EQ(truncate(path.c_str(), kept), 0);
        // What the cursor passes over now has gone: reading it must not fault.
        EXPECT_EQ(oldEnd[-1], '\0');
        EXPECT_EQ(buffer.dataStart[150000], '\0');
        EXPECT_TRUE(boxes.boxes.empty()) << "nothing is said before the buffer looks";

        buffer.toPageStart();
        EXPECT_EQ(buffer.dataSize, kept);
        EXPECT_EQ(buffer.lineCount, c.keptLines);
        int32_t endLine = c.keptLines + 1 + (c.extraBytes ? 1 : 0);
        for (const FileMark* mark :
             {&buffer.readCursor, &buffer.pageStartMark, &buffer.pageEndMark, &buffer.foundMark}) {
            EXPECT_EQ(mark->position, buffer.dataStart + kept);
            EXPECT_EQ(mark->line, endLine);
        }
        EXPECT_EQ(boxes.boxes, std::vector{changedBox(path)});

        // Paging and Goto Line stop at the new end.
        EXPECT_EQ(buffer.readLine(80, 0, FileBuffer::forwards), nullptr);
        if (c.keptLines) {
            std::string last = c.extraBytes ? "line " + std::to_string(c.keptLines + 1)
                                            : "line " + std::to_string(c.keptLines);
            EXPECT_EQ(trimmed(buffer.readLine(80, 0, FileBuffer::backwards)),
                      last.substr(0, c.extraBytes ? 37 : 80));
        }
        buffer.goToLine(1999);
        EXPECT_EQ(buffer.readCursor.position, buffer.dataStart + kept);
        EXPECT_EQ(buffer.readCursor.line, endLine);
        buffer.goToLine(1);
        buffer.toEnd();
        EXPECT_EQ(buffer.readCursor.line, endLine);

        // A second shrink ends the buffer again but says nothing more.
        if (kept > 0) {
            ASSERT_EQ(truncate(path.c_str(), 10 * 100), 0);
            buffer.toStart();
            EXPECT_EQ(buffer.dataSize, 1000);
            EXPECT_EQ(buffer.lineCount, 10);
            EXPECT_EQ(boxes.boxes.size(), 1u);
        }
    }
}

// A file replaced under its name keeps the data of the file that was opened: the view holds that file.
TEST(FileBufferShrink, AFileReplacedUnderItsNameKeepsWhatWasOpened) {
    test_support::TempFolder dir;
    std::string text = numberedLines(100);
    std::string path = dir.write("data", text);
    BoxRecorder boxes;
    FileBuffer buffer(path.c_str());
    ASSERT_TRUE(buffer.mapped);
    std::string replacement = dir.write("new", "short\n");
    ASSERT_EQ(rename(replacement.c_str(), path.c_str()), 0);
    buffer.toEnd();
    EXPECT_EQ(buffer.dataSize, static_cast<int64_t>(text.size()));
    EXPECT_EQ(trimmed(buffer.readLine(80, 0, FileBuffer::backwards)), "line 100");
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
