#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TextFiles.h"
#include "tests/view/FileFixture.h"
#include "view/FileBuffer.h"

namespace {

using Growth = FileBuffer::Growth;

class FileBufferAppend : public ::testing::Test {
protected:
    // The line the read cursor reads forwards, without its blank padding.
    std::string lineAtCursor(FileBuffer& buffer) {
        const char* line = buffer.readLine(20, 0, FileBuffer::forwards);
        std::string text = line ? line : "(end)";
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    test_support::TempFolder files;
    std::string path = files.file("grows.log");
};

// The marks keep their lines; one at the end of a last line without its newline goes back to that line's
// start, as the line it stood behind grows on.
TEST_F(FileBufferAppend, AppendedBytesJoinTheLastLineAndTheMarksKeepTheirLines) {
    test_support::writeFile(path, "one\ntw");
    FileBuffer buffer(path.c_str());
    ASSERT_TRUE(buffer.isLoaded());
    buffer.goToLine(2);
    buffer.foundMark = buffer.readCursor;
    buffer.toEnd();
    ASSERT_EQ(buffer.readCursor.line, 3);

    test_support::writeFile(path, "one\ntwo\nthree\n");
    EXPECT_EQ(buffer.readAppended(), Growth::Grown);
    EXPECT_EQ(buffer.dataSize, 14);
    EXPECT_EQ(buffer.lineCount, 3);
    EXPECT_EQ(buffer.readCursor.line, 2);
    EXPECT_EQ(lineAtCursor(buffer), "two");
    buffer.readCursor = buffer.foundMark;
    EXPECT_EQ(buffer.foundMark.line, 2);
    EXPECT_EQ(lineAtCursor(buffer), "two");
    buffer.toEnd();
    EXPECT_EQ(buffer.readCursor.line, 4);
    EXPECT_EQ(std::string(buffer.readLine(5, 0, FileBuffer::backwards)), "three");
}

TEST_F(FileBufferAppend, ManySmallAppendsAreEachCountedOnce) {
    test_support::writeFile(path, "");
    FileBuffer buffer(path.c_str());
    std::string written;
    for (int i = 1; i <= 300; ++i) {
        written += "line " + std::to_string(i) + "\n";
        test_support::writeFile(path, written);
        ASSERT_EQ(buffer.readAppended(), Growth::Grown) << i;
    }
    EXPECT_EQ(buffer.lineCount, 300);
    EXPECT_EQ(std::string(buffer.dataStart, static_cast<size_t>(buffer.dataSize)), written);
}

TEST_F(FileBufferAppend, AFileNotLongerSaysSoAndLeavesTheData) {
    test_support::writeFile(path, "one\ntwo\n");
    FileBuffer buffer(path.c_str());
    EXPECT_EQ(buffer.readAppended(), Growth::Same);
    test_support::writeFile(path, "one\n");
    EXPECT_EQ(buffer.readAppended(), Growth::Shrunk);
    std::filesystem::remove(path);
    EXPECT_EQ(buffer.readAppended(), Growth::Failed);
    EXPECT_EQ(buffer.lineCount, 2);
    // The buffer is as it was; of a mapped file's data, the bytes the file lost read as zeros.
    ASSERT_EQ(buffer.dataSize, 8);
    EXPECT_EQ(std::string(buffer.dataStart, 4), "one\n");
}

} // namespace
