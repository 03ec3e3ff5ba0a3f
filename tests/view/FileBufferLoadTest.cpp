/*
 * Loads files through FileBuffer's constructor and checks both what the buffer holds afterwards
 * and which message boxes appeared on the way. The BoxRecorder is declared ahead of the buffer in
 * every test, since the constructor itself loads the file and reports failures. Tests that give up
 * rights or limit memory do so in a forked child, because neither could be undone for the tests
 * that follow. The child answers by exit code: 0 is success, 10 a setup that failed, 11 a buffer
 * that holds data after all, 12 the wrong boxes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/TextFiles.h"
#include "tests/view/FileFixture.h"
#include "view/FileBuffer.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, GCC through the macro above. The nested #if is needed
// because a preprocessor without __has_feature could not parse the question on the #elif line.
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// A zero dataBlock alone does not prove a failure, as a mapped file has none either; the missing
// name and data pointer tell the two apart.
void expectUnloaded(const FileBuffer& buffer) {
    EXPECT_FALSE(buffer.isLoaded());
    EXPECT_EQ(buffer.loadedName(), nullptr);
    EXPECT_EQ(buffer.dataStart, nullptr) << "a failed load keeps no data";
    EXPECT_EQ(buffer.dataBlock, 0);
}

// A name that stands for no regular file gets a box with the name that says what is wrong with it.
TEST(FileBufferLoad, NamesOfNoRegularFileSayWhatTheyAre) {
    test_support::TempFolder dir;
    std::string fifo = dir.file("fifo");
    // A plain blocking open of a FIFO for reading waits for a writer. None comes here, so a load
    // that opened it that way would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string socketPath = dir.file("socket");
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and its last path byte is never written, so the path stays
    // terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string loop = dir.file("loop");
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    std::string dangling = dir.file("dangling");
    ASSERT_EQ(symlink(dir.file("gone").c_str(), dangling.c_str()), 0);
    std::string fifoLink = dir.file("fifo-link");
    ASSERT_EQ(symlink(fifo.c_str(), fifoLink.c_str()), 0);

    // Two names are too long in different ways: MAX_PATH characters leave no room for the
    // terminating NUL, while 300 characters exceed what common file systems allow for a single
    // component. A dangling link gets the link caption, not that of a missing file, and a folder
    // counts as a file that does not exist.
    const struct {
        std::string name;
        const char* caption;
    } cases[] = {
        {dir.file("missing"), "File does not exist"},
        {dir.file("missing/below"), "File does not exist"},
        {"", "File does not exist"},
        {dir.path(), "File does not exist"},
        {fifo, "Not a regular file"},
        {fifoLink, "Not a regular file"},
        {socketPath, "Not a regular file"},
        {"/dev/null", "Not a regular file"},
        {loop, "Link cannot be followed"},
        {dir.file("loop/below"), "Link cannot be followed"},
        {dangling, "Link cannot be followed"},
        {std::string(MAX_PATH, 'n'), "File name too long"},
        {dir.path() + "/" + std::string(300, 'n'), "File name too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 80));
        BoxRecorder boxes;
        FileBuffer buffer(c.name.c_str());
        expectUnloaded(buffer);
        // The constructor has already shown its box. This second attempt must return 0 and add
        // none, so the list below still holds exactly one.
        EXPECT_EQ(buffer.load(), 0);
        EXPECT_EQ(boxes.boxes, std::vector{informationBox(c.name, c.caption)})
            << "load itself reports nothing for these";
    }
    close(listener);
}

TEST(FileBufferLoad, AnUnreadableFileShowsTheOpenError) {
    test_support::TempFolder dir;
    // Others may enter the folder, so that the failure comes from the file's own mode and not from
    // the way to it.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    std::string path = dir.write("secret", "hidden\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    // Permissions do not stop the superuser: the load then runs as nobody in a child.
    int result = runInChild([&] {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        BoxRecorder boxes;
        FileBuffer buffer(path.c_str());
        if (buffer.isLoaded() || buffer.dataStart) return 11;
        return boxes.boxes == std::vector{informationBox("File Open Error", "File could not be read")} ? 0
                                                                                                       : 12;
    });
    EXPECT_EQ(result, 0);
}

TEST(FileBufferLoad, AFileInAFolderThatMayNotBeSearchedSaysSo) {
    test_support::TempFolder dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    std::string closed = dir.file("closed");
    // The folder starts out open to its owner so that the file can be written into it, and is
    // closed only afterwards.
    ASSERT_EQ(mkdir(closed.c_str(), 0700), 0);
    std::string path = closed + "/inside.txt";
    std::ofstream(path) << "text\n";
    ASSERT_EQ(chmod(closed.c_str(), 0), 0);
    int result = runInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        BoxRecorder boxes;
        FileBuffer buffer(path.c_str());
        if (buffer.isLoaded()) return 11;
        return boxes.boxes == std::vector{informationBox(path, "Access denied")} ? 0 : 12;
    });
    // Without these rights a user other than root could not remove the file inside.
    chmod(closed.c_str(), 0700);
    EXPECT_EQ(result, 0);
}

TEST(FileBufferLoad, AFailingReadShowsTheReadError) {
    // Reading the speed of the loopback device fails although its status reports a regular file.
    const char* failing = "/sys/class/net/lo/speed";
    int probe = open(failing, O_RDONLY);
    char byte;
    // Only an open that succeeds followed by a read that fails gives the wanted case, so a direct
    // read tries it first.
    bool readFails = probe >= 0 && read(probe, &byte, 1) < 0;
    if (probe >= 0) close(probe);
    if (!readFails) GTEST_SKIP() << "no file whose reading fails here";
    BoxRecorder boxes;
    FileBuffer buffer(failing);
    expectUnloaded(buffer);
    EXPECT_EQ(boxes.boxes, std::vector{informationBox("Error: File could not be read", "Tessaral")});
}

TEST(FileBufferLoad, AFileThatDeliversLessThanItsSizeEndsWhereTheReadingEnded) {
    // Kernel attribute files report a size of a page and deliver a few bytes, like a file that shrank
    // between its status and its reading.
    const char* shrinking = "/sys/kernel/mm/transparent_hugepage/enabled";
    std::string bytes = test_support::readFile(shrinking);
    struct stat info {};
    if (bytes.empty() || stat(shrinking, &info) != 0 || static_cast<size_t>(info.st_size) <= bytes.size())
        GTEST_SKIP() << "no such file here";
    BoxRecorder boxes;
    FileBuffer buffer(shrinking);
    ASSERT_TRUE(buffer.isLoaded());
    EXPECT_EQ(buffer.dataSize, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(GlobalSize(buffer.dataBlock), bytes.size()) << "the block keeps only what the file delivered";
    EXPECT_EQ(std::string(buffer.dataStart, bytes.size()), bytes);
    EXPECT_EQ(buffer.lineCount, std::count(bytes.begin(), bytes.end(), '\n'));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(FileBufferLoad, EveryByteArrivesUnchangedAndNewlinesAreCounted) {
    test_support::TempFolder dir;
    std::string small;
    // Each byte value occurs three times, NUL and carriage return included, which gives 768 bytes
    // and three newlines.
    for (int i = 0; i < 3 * 256; ++i)
        small += static_cast<char>(i % 256);
    // Larger than one piece of the parallel reading, with lines of every length up to a few pages.
    std::string large;
    // The factor makes the lengths jump about instead of growing evenly: 0, 7919, 6838, 5757 and
    // so on, all below 9000.
    for (size_t i = 0; large.size() < (18u << 20); ++i)
        large += std::string(i * 7919 % 9000, 'a' + i % 26) + '\n';
    large += "unterminated";

    for (const std::string& bytes : {small, large}) {
        SCOPED_TRACE(bytes.size());
        std::string path = dir.write("data", bytes);
        BoxRecorder boxes;
        FileBuffer buffer(path.c_str());
        ASSERT_TRUE(buffer.isLoaded());
        EXPECT_STREQ(buffer.loadedName(), path.c_str());
        EXPECT_EQ(buffer.dataSize, static_cast<int64_t>(bytes.size()));
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer.dataStart));
        EXPECT_EQ(buffer.lineCount, std::count(bytes.begin(), bytes.end(), '\n'));
        EXPECT_EQ(buffer.readCursor.position, buffer.dataStart);
        EXPECT_EQ(buffer.readCursor.line, 1);
        EXPECT_EQ(buffer.foundMark.position, buffer.dataStart);
        EXPECT_EQ(buffer.foundMark.line, 1);
        EXPECT_EQ(buffer.pageStartMark.line, 1);
        EXPECT_EQ(buffer.pageEndMark.line, 1);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST(FileBufferLoad, NamesAsLongAsLinuxAllowsAreAccepted) {
    test_support::TempFolder dir;
    std::string path = dir.path();
    const std::string component(200, 'd');
    // A round adds 201 bytes. When the loop ends, at most 208 characters are left for the file's
    // name, which still fits into one component.
    while (path.size() + component.size() + 10 < MAX_PATH) {
        path += "/" + component;
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    // One character is taken off for the slash and one for the terminating NUL, so the path gets
    // MAX_PATH - 1 characters.
    path += "/" + std::string(MAX_PATH - 1 - path.size() - 1, 'f');
    ASSERT_EQ(path.size(), static_cast<size_t>(MAX_PATH - 1));
    std::ofstream(path) << "deep\n";
    BoxRecorder boxes;
    FileBuffer buffer(path.c_str());
    EXPECT_TRUE(buffer.isLoaded());
    EXPECT_EQ(buffer.loadedName(), std::string(path));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(FileBufferLoad, WithoutMemoryTheLoadShowsMemoryUnavailable) {
    if (addressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs a large address space";
    test_support::TempFolder dir;
    std::string path = dir.file("large");
    { std::ofstream(path) << "x"; }
    // Extending the file by truncate leaves a hole, so the gibibyte takes hardly any disk space.
    ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
    int result = runInChild([&] {
        // Half a gibibyte of address space can hold neither a mapping nor a copy of the whole
        // file.
        rlimit limit{off_t{512} << 20, off_t{512} << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 10;
        BoxRecorder boxes;
        FileBuffer buffer(path.c_str());
        if (buffer.isLoaded() || buffer.dataStart) return 11;
        return boxes.boxes == std::vector{informationBox("Memory unavailable", "File could not be read")}
                   ? 0
                   : 12;
    });
    EXPECT_EQ(result, 0);
}

TEST(FileBufferLoad, FilesLargerThanFourGibibytesAreCountedAndWalked) {
    constexpr off_t fourGiB = off_t{1} << 32;
    std::string meminfo = test_support::readFile("/proc/meminfo");
    size_t available = meminfo.find("MemAvailable:");
    // The value follows the 13 characters of the label and is in kibibytes, so 12 << 20 of them
    // are 12 GiB.
    if (available == std::string::npos || std::stoull(meminfo.substr(available + 13)) < (12ull << 20))
        GTEST_SKIP() << "needs 12 GiB of free memory";
    test_support::TempFolder dir;
    std::string path = dir.file("huge");
    {
        std::ofstream out(path, std::ios::binary);
        out << "first\n";
        out.seekp(fourGiB);
        out << "\nsecond\nlast";
    }
    BoxRecorder boxes;
    FileBuffer buffer(path.c_str());
    ASSERT_TRUE(buffer.isLoaded());
    EXPECT_EQ(buffer.dataSize, fourGiB + 12);
    EXPECT_EQ(buffer.lineCount, 3);
    buffer.goToLine(3);
    EXPECT_EQ(buffer.readCursor.position - buffer.dataStart, fourGiB + 1);
    EXPECT_STREQ(buffer.readLine(6, 0, FileBuffer::forwards), "second");
    buffer.toEnd();
    EXPECT_EQ(buffer.readCursor.line, 5);
    EXPECT_STREQ(buffer.readLine(4, 0, FileBuffer::backwards), "last");
    buffer.goToLine(1);
    EXPECT_STREQ(buffer.readLine(5, 0, FileBuffer::forwards), "first");
}

} // namespace
