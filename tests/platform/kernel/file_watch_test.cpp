/*
 * Tests the watching of files for changes, with the clock passed in as a number so that no test
 * has to sleep. The fixture's tests run once with inotify and once with polling and expect the
 * same reports from both. Each changes a real file, moves the clock on and collects what the next
 * look hands to its callback. The callback's answer matters: true accepts a change, false ends the
 * watch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/file_watch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

using platform::kernel::FileChange;
using platform::kernel::lookForFileChanges;

namespace {

// Watches a file of a folder of its own, by inotify or by polling, and looks at given times.
class FileWatch : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Has to come before WatchFile, since a watch keeps the way of looking that was set when
        // it was made.
        platform::kernel::pollFilesAlways(GetParam());
        test_support::writeFile(log, "one\n");
        watch = WatchFile(7, log.c_str());
        ASSERT_NE(watch, 0u);
    }
    void TearDown() override {
        // In the test where the watch has already ended, this call just returns false.
        UnwatchFile(watch);
        // The switch outlives the fixture, so it is put back for the tests that follow.
        platform::kernel::pollFilesAlways(false);
    }

    // The changes a look at the time finds, as FILE_CHANGE_ bits.
    std::vector<LPARAM> lookAt(DWORD now) {
        // Stays empty when the look reports nothing, which the tests compare with Found{}.
        std::vector<LPARAM> found;
        lookForFileChanges(now, [&](const FileChange& change) {
            EXPECT_EQ(change.window, 7);
            EXPECT_EQ(change.watch, watch);
            found.push_back(change.what);
            return true;
        });
        return found;
    }
    using Found = std::vector<LPARAM>;

    test_support::TempFolder folder;
    // Uses folder, which must therefore be declared first.
    std::string log = folder.file("app.log");
    UINT watch = 0;
    DWORD clock = 1000;
};

TEST_P(FileWatch, GrowthRotationAndTruncationAreEachReportedOnceAtTheNextLook) {
    EXPECT_EQ(lookAt(clock), Found{}) << "an unchanged file";
    test_support::writeFile(log, "one\ntwo\n");
    // The file has already grown, but a second look at 1000 finds nothing; the growth comes out at
    // 1500.
    EXPECT_EQ(lookAt(clock), Found{}) << "the clock has not moved since the last look";
    EXPECT_EQ(lookAt(clock += 500), Found{FILE_CHANGE_DATA});
    EXPECT_EQ(lookAt(clock += 500), Found{}) << "reported once";

    std::filesystem::rename(log, log + ".1");
    test_support::writeFile(log, "new\n");
    // The name now leads to another file, so both bits arrive in one report and not as two.
    EXPECT_EQ(lookAt(clock += 500), Found{FILE_CHANGE_REPLACED | FILE_CHANGE_DATA});

    // Shrinking from 4 bytes to none counts as a data change, without the bit for a replaced file.
    std::filesystem::resize_file(log, 0);
    EXPECT_EQ(lookAt(clock += 500), Found{FILE_CHANGE_DATA});
    // A change to another file of the folder is none of the watch's.
    test_support::writeFile(log + ".1", "other\n");
    EXPECT_EQ(lookAt(clock += 500), Found{});
}

TEST_P(FileWatch, ANameWithoutAFileForASecondIsGoneAndReportedOnce) {
    lookAt(clock);
    std::filesystem::remove(log);
    EXPECT_EQ(lookAt(clock += 500), Found{}) << "a rotation may still make the new file";
    EXPECT_EQ(lookAt(clock += 500), Found{});
    // The name was first found missing at 1500, so the full second is up at 2500; the look at 2000
    // is still too early.
    EXPECT_EQ(lookAt(clock += 500), Found{FILE_CHANGE_GONE});
    EXPECT_EQ(lookAt(clock += 500), Found{});
    test_support::writeFile(log, "back\n");
    EXPECT_EQ(lookAt(clock += 500), Found{}) << "a file made after the old one went is not its news";
}

TEST_P(FileWatch, AWindowThatIsGoneEndsItsWatch) {
    test_support::writeFile(log, "grown\n");
    int posts = 0;
    // Counts the call, then answers false as for a window that no longer exists.
    auto refuse = [&](const FileChange&) { return ++posts, false; };
    lookForFileChanges(clock += 500, refuse);
    test_support::writeFile(log, "grown again\n");
    lookForFileChanges(clock += 500, refuse);
    // The second growth must not reach the callback, and the watch's number is no longer known to
    // UnwatchFile.
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(UnwatchFile(watch));
}

INSTANTIATE_TEST_SUITE_P(ByInotifyAndByPolling, FileWatch, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Polling" : "Inotify"; });

TEST(FileWatchTime, TheWaitForInputEndsAtTheNextLookWhileFilesAreWatched) {
    test_support::TempFolder folder;
    // Holds only if no earlier test left a watch behind, as the watches are shared by the whole
    // process.
    EXPECT_FALSE(platform::kernel::timeUntilFileLook(0));
    platform::kernel::pollFilesAlways(true);
    UINT polled = WatchFile(1, folder.write("a", "a").c_str());
    platform::kernel::pollFilesAlways(false);
    lookForFileChanges(100, [](const FileChange&) { return true; });
    // Counted from the look at 100, the polled file is due at 600, which leaves 300.
    EXPECT_EQ(platform::kernel::timeUntilFileLook(300), 300u);
    UINT heard = WatchFile(1, folder.write("b", "b").c_str());
    // With the second watch the next look is due at 400, so the nearer time decides and 100 is
    // left.
    EXPECT_EQ(platform::kernel::timeUntilFileLook(300), 100u);
    UnwatchFile(polled);
    UnwatchFile(heard);
    EXPECT_FALSE(platform::kernel::timeUntilFileLook(300));
}

} // namespace
