/*
 * Tests the file calls against a real folder on disk: asking for a name's status, opening it,
 * reading at an offset and closing. Status and opening are checked side by side, because a name
 * can have a status and still be refused by the open. The refusals cover special files, broken
 * links, overlong and null names, and modes other than reading.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "platform/api/kernel.h"
#include "tests/support/TempFolder.h"

namespace {

class FileAccess : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) { return temp.write(name, bytes); }

    test_support::TempFolder temp{"tessaral-files"};
    // Initialised from temp, so it has to be declared after it.
    std::string dir = temp.path();
};

TEST_F(FileAccess, ReadsAtAnyOffsetUntilTheEnd) {
    std::string path = write("text", "0123456789");
    FILESTATUS status{};
    ASSERT_TRUE(GetFileStatus(path.c_str(), &status));
    EXPECT_EQ(status.size, 10u);
    EXPECT_TRUE(status.regular);

    HFILE file = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[16] = {};
    EXPECT_EQ(_hreadAt(file, buffer, 4, 6), 4);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    // A count beyond the end gives a short read of the 10 bytes there are. Starting at the end or
    // past it gives 0, which keeps the end of the file apart from HFILE_ERROR.
    EXPECT_EQ(_hreadAt(file, buffer, 16, 0), 10) << "an offset read does not move the position";
    EXPECT_EQ(_hreadAt(file, buffer, 16, 10), 0);
    EXPECT_EQ(_hreadAt(file, buffer, 16, 1000), 0);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_hreadAt(file, buffer, 4, 0), HFILE_ERROR) << "a closed file";
    EXPECT_EQ(_lclose(file), HFILE_ERROR);
}

TEST_F(FileAccess, NamesThatAreNoRegularFileAreRefusedWithoutWaiting) {
    // A plain blocking open of a FIFO for reading waits for a writer, and none comes here, so an
    // open that did not refuse it could hang the test.
    std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string socketPath = dir + "/socket";
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves the last byte of the zeroed array as the terminator. The path has to fit, or the
    // socket would be bound under a shorter name than the one looked up below.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding alone creates the socket's name in the folder; nothing needs to listen.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    for (const std::string& path : {dir, fifo, socketPath, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        FILESTATUS status{};
        ASSERT_TRUE(GetFileStatus(path.c_str(), &status));
        EXPECT_FALSE(status.regular);
        EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR);
    }
    close(listener);
}

TEST_F(FileAccess, MissingNamesAndOtherModesAreRefused) {
    std::string missing = dir + "/missing";
    std::string loop = dir + "/loop";
    // A link to itself, which can't be resolved however often it is followed.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    std::string dangling = dir + "/dangling";
    // The link exists but its target does not, which must be told apart from a name that is
    // missing itself.
    ASSERT_EQ(symlink(missing.c_str(), dangling.c_str()), 0);
    const struct {
        const char* name;
        std::string path;
        UINT failure;
    } cases[] = {
        {"missing", missing, FILE_NOT_FOUND},
        {"below a file", write("plain", "x") + "/below", FILE_NOT_FOUND},
        {"link loop", loop, FILE_BROKEN_LINK},
        {"dangling link", dangling, FILE_BROKEN_LINK},
        {"long name", dir + "/" + std::string(300, 'n'), FILE_NAME_TOO_LONG},
    };
    FILESTATUS status{};
    for (const auto& c : cases) {
        // Cleared so that a case can't pass on the code left by the one before.
        status.failure = 0;
        EXPECT_FALSE(GetFileStatus(c.path.c_str(), &status)) << c.name;
        EXPECT_EQ(status.failure, c.failure) << c.name;
    }
    EXPECT_FALSE(GetFileStatus(nullptr, &status));
    // The failure is not cleared by the test here, so the 0 expected below has to come from the
    // calls themselves.
    ASSERT_TRUE(GetFileStatus(dir.c_str(), &status));
    EXPECT_TRUE(status.directory);
    EXPECT_EQ(status.failure, 0u);
    EXPECT_EQ(_lopen(missing.c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
    // The file exists and can be read, so the refusal can be due to the mode alone.
    std::string path = write("text", "x");
    EXPECT_EQ(_lopen(path.c_str(), 1), HFILE_ERROR) << "only reading is offered";
}

} // namespace
