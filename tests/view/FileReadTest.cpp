/*
 * Calls readFileInto directly with an open file, a block and a size, and checks the bytes read,
 * the newlines counted and the failure flag it returns. The file is made shorter or longer than
 * the size asked for, or cannot be read at all. Most sizes are many mebibytes, so that the
 * parallel reading has several pieces to put together.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/view/FileFixture.h"
#include "view/FileRead.h"

namespace {

// Many pieces of the parallel reading, with newlines spread unevenly.
std::string pieces(size_t size) {
    std::string data(size, 'p');
    // The step is at least 1 and varies with the position: newlines fall on 0, 1, 3, 7, 15 and so
    // on.
    for (size_t i = 0; i < size; i += 1 + i % 977)
        data[i] = '\n';
    return data;
}

TEST(FileRead, AFileThatShrankAfterOpeningEndsWhereTheFirstShortReadEnded) {
    test_support::TempFolder dir;
    std::string bytes = pieces(40u << 20);
    std::string path = dir.write("shrinking", bytes);
    HFILE file = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    // The odd remainder puts the new end away from a round offset.
    const size_t kept = (9u << 20) + 12345;
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kept)), 0);

    std::vector<char> block(bytes.size());
    FileReadResult result = readFileInto(file, block.data(), bytes.size());
    _lclose(file);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.bytesRead, kept);
    EXPECT_EQ(result.newlines, static_cast<uint64_t>(std::count(bytes.begin(), bytes.begin() + kept, '\n')));
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + kept, bytes.begin()));
}

TEST(FileRead, AFileThatGrewIsReadOnlyToTheSizeAsked) {
    test_support::TempFolder dir;
    std::string bytes = pieces(12u << 20);
    std::string path = dir.write("growing", bytes);
    HFILE file = _lopen(path.c_str(), OF_READ);
    // The newlines in the 2 MiB or so behind this size must not be counted.
    const size_t asked = (10u << 20) + 1;
    std::vector<char> block(asked);
    FileReadResult result = readFileInto(file, block.data(), asked);
    _lclose(file);
    EXPECT_EQ(result.bytesRead, asked);
    EXPECT_EQ(result.newlines, static_cast<uint64_t>(std::count(bytes.begin(), bytes.begin() + asked, '\n')));
}

TEST(FileRead, AReadErrorFailsTheWholeRead) {
    test_support::TempFolder dir;
    // Reading a directory fails at the first read, for every piece.
    int directory = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    // One size is tiny and one large, and both must report failure with no bytes read.
    for (size_t size : {size_t{100}, size_t{20} << 20}) {
        std::vector<char> block(size);
        FileReadResult result = readFileInto(directory, block.data(), size);
        EXPECT_TRUE(result.failed) << size;
        EXPECT_EQ(result.bytesRead, 0u);
    }
    close(directory);
}

} // namespace
