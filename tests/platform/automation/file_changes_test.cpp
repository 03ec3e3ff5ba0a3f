/*
 * Runs the script's file commands against real files in a temporary folder and reads the results
 * back from disk. A line goes through parseScript and then changeFile, so quoting and escapes are
 * tested together with the change itself. The last test stops at the parser, which has to reject
 * wrong arguments before a file is touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/automation/file_changes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

using namespace platform::automation;

namespace {

// Runs one parsed line; the reason when it fails, else "".
std::string change(const std::string& text) {
    std::string error;
    auto script = parseScript(text, "s", error);
    EXPECT_TRUE(script) << error;
    // EXPECT_TRUE does not leave the function, so this return keeps the empty result from being
    // dereferenced below.
    if (!script) return error;
    return changeFile(script->lines.at(0), error) ? "" : error;
}

// The steps of a log's life as a writer lives it: written, grown, rotated, truncated, deleted.
TEST(FileChanges, WriteAppendTruncateRenameAndDeleteChangeTheFileAtOnce) {
    test_support::TempFolder folder;
    std::string log = folder.path() + "/a.log";
    std::string rotated = folder.path() + "/a.log.1";
    // The doubled backslash leaves \n as two characters in the script; the parser turns them into
    // one line feed.
    EXPECT_EQ(change("write \"" + log + "\" \"one\\ntw\""), "");
    EXPECT_EQ(test_support::readFile(folder.file("a.log")), "one\ntw");
    EXPECT_EQ(change("append \"" + log + "\" \"o\\n\""), "");
    EXPECT_EQ(test_support::readFile(folder.file("a.log")), "one\ntwo\n");
    // Keeps the first 4 of 8 bytes, "one" and its line feed.
    EXPECT_EQ(change("truncate \"" + log + "\" 4"), "");
    EXPECT_EQ(test_support::readFile(folder.file("a.log")), "one\n");
    EXPECT_EQ(change("rename \"" + log + "\" \"" + rotated + "\""), "");
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(test_support::readFile(folder.file("a.log.1")), "one\n");
    EXPECT_EQ(change("append \"" + log + "\" new"), "") << "append creates the file";
    // Without a byte count, truncate keeps nothing, so "new" is gone but the file stays.
    EXPECT_EQ(change("truncate \"" + log + "\""), "");
    EXPECT_EQ(test_support::readFile(folder.file("a.log")), "");
    EXPECT_EQ(change("delete \"" + log + "\""), "");
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST(FileChanges, AChangeTheFileSystemRefusesSaysWhy) {
    test_support::TempFolder folder;
    std::string missing = folder.path() + "/missing";
    for (const std::string& line :
         {"delete \"" + missing + "\"", "truncate \"" + missing + "\" 3", "rename \"" + missing + "\" other",
          "write \"" + folder.path() + "\" x"}) {
        SCOPED_TRACE(line);
        // A parse error would also give a nonempty reason, but the expectation inside change would
        // then fail the test.
        EXPECT_NE(change(line), "");
    }
}

TEST(FileChanges, LinesNeedTheirFilesAndTexts) {
    for (const char* line :
         {"write a.txt", "append", "rename a", "delete", "truncate a.txt -1", "truncate a b c"}) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(parseScript(line, "s", error));
        EXPECT_NE(error.find("s:1: "), std::string::npos) << error;
    }
}

} // namespace
