/*
 * Pins down how settings files are read and written through the profile calls. A write is first
 * held in memory, where reads see it at once; it reaches the disk on a flush, when the message
 * loop takes its next message, or after enough writes have piled up. The file is then replaced by
 * a rename, with the lines that were not touched kept as they were. The tests therefore call
 * flush() before they look at the file itself, while get() needs no flush. The rest covers bad
 * input, failing disks, links and files left behind by dead processes.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

namespace fs = std::filesystem;

namespace {

using test_support::readFile;
using test_support::writeFile;

// Each test gets its own system directory, so win.ini and relative names never reach a real home.
class Profile : public ::testing::Test {
protected:
    // The fallback "?" lets a test tell a missing key from one with an empty value. The text ends
    // at the first NUL and holds at most 255 characters.
    std::string get(const char* section, const char* key, const char* fallback = "?") {
        char buffer[256];
        GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file.c_str());
        return buffer;
    }
    // Nulls are passed on with their meaning: a null value deletes the key, a null key the whole
    // section.
    BOOL put(const char* section, const char* key, const char* value) {
        return WritePrivateProfileString(section, key, value, file.c_str());
    }
    // Writes what is held to the disk, as the message loop does when it takes its next message.
    BOOL flush() { return WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str()); }
    // A replacement by rename gives the path a new inode, while a file left alone keeps its
    // number. A missing file gives 0, since the structure starts out zeroed.
    ino_t inode() const {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_ino;
    }
    // The list that a null section or key gives, up to its double NUL, NULs shown as '|'.
    std::string list(const char* section, int size = 256) {
        // The filler 'X' makes bytes that the call did not write visible in a comparison.
        std::string buffer(size, 'X');
        GetPrivateProfileString(section, nullptr, "", buffer.data(), size, file.c_str());
        // Both NULs are kept, so a list of "one" and "Two" compares as "one|Two||".
        buffer.resize(std::min(buffer.find(std::string(2, '\0')) + 2, buffer.size()));
        for (char& c : buffer)
            if (c == '\0') c = '|';
        return buffer;
    }

    // The order of these members matters: each path is built from the ones above it, and the
    // folder is destroyed last.
    test_support::TempFolder temp{"tessaral-profile"};
    fs::path dir = temp.path();
    test_support::SystemDirectory sysdir{dir / "sys"};
    std::string file = (dir / "test.ini").string();
};

TEST_F(Profile, LookupFollowsTheDocumentedRules) {
    // The first of two equal keys wins, and so does the first of two sections whose names differ
    // only in case: Height stands in the second [window] and is not found. Text behind a closing
    // bracket is ignored, and a header without one takes the rest of its line as the name.
    writeFile(file, "orphan=outside any section\r\n"
                    "[Window]\r\n"
                    "  Width   =  640  \r\n"
                    "; Width=1\r\n"
                    "width=second\r\n"
                    "Quoted=\"  padded  \"\r\n"
                    "Single='x'\r\n"
                    "Half=\"open\r\n"
                    "Empty=\r\n"
                    "Formula=a=b\r\n"
                    "no equals sign here\r\n"
                    "[ Spaced Name ]  trailing text\r\n"
                    "k=v\r\n"
                    "[window]\r\n"
                    "Height=480\r\n"
                    "[Unclosed\r\n"
                    "u=1");
    // Blanks around names and values do not count, but a matching pair of quotes is taken off and
    // protects the blanks inside; a single quote mark at the front stays. Only the first equals
    // sign splits a line, so Formula reads "a=b". Lines ahead of the first header cannot be
    // reached, not even with an empty section name.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Window", "Width", "640"},     {"WINDOW", "wIDTH", "640"},
        {" Window ", " Width ", "640"}, {"Window", "Quoted", "  padded  "},
        {"Window", "Single", "x"},      {"Window", "Half", "\"open"},
        {"Window", "Empty", ""},        {"Window", "Formula", "a=b"},
        {"Window", "Height", "?"},      {"Window", "no equals sign here", "?"},
        {"Spaced Name", "k", "v"},      {"Unclosed", "u", "1"},
        {"Window", "orphan", "?"},      {"", "orphan", "?"},
        {"Missing", "Width", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(get(c.section, c.key), c.expected);
    }
}

TEST_F(Profile, MissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(get("Any", "Key", "fallback"), "fallback");
    // The default loses its trailing blanks too, and a null default acts as an empty one.
    EXPECT_EQ(get("Any", "Key", "trailing  \t"), "trailing");
    EXPECT_EQ(get("Any", "Key", nullptr), "");
    EXPECT_EQ(GetPrivateProfileInt("Any", "Key", 77, file.c_str()), 77);
    // Reading must not create the file.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Profile, IntegersAreSignedDecimalClampedToSixteenBits) {
    writeFile(file, "[n]\nplain=12\nnegative=-5\nplus=+7\nsuffix=102abc\nword=abc\nempty=\n"
                    "big=99999\nsmall=-99999\nedge=-32768\nhuge=123456789012345678901234567890\n");
    // An empty value gives the default 42 like an absent key, but a value without digits gives 0.
    // Parsing stops at the first character that is no digit, so "102abc" is 102. The thirty digits
    // of "huge" exceed 64 bits and must still end at 32767 instead of wrapping.
    struct Case {
        const char* key;
        int16_t expected;
    } cases[] = {{"plain", 12},    {"negative", -5}, {"plus", 7},    {"suffix", 102},
                 {"word", 0},      {"empty", 42},    {"big", 32767}, {"small", -32768},
                 {"edge", -32768}, {"huge", 32767},  {"absent", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The cast takes the low sixteen bits as signed, so a result of 65531 and one of -5
        // compare alike.
        EXPECT_EQ(static_cast<int16_t>(GetPrivateProfileInt("n", c.key, 42, file.c_str())), c.expected);
    }
}

TEST_F(Profile, StringsAreCutToTheBuffer) {
    writeFile(file, "[s]\nk=abcdef\n");
    char buffer[8] = "zzzzzzz";
    // Size 4 leaves room for three characters and the NUL, and the result leaves the NUL out. Size
    // 1 holds the NUL alone, and size 0 must write nothing.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, 4, file.c_str()), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, 1, file.c_str()), 0);
    EXPECT_STREQ(buffer, "");
    // The call before put a NUL here, so a visible character is needed to show that size 0 leaves
    // the buffer alone.
    buffer[0] = 'z';
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, 0, file.c_str()), 0);
    EXPECT_EQ(buffer[0], 'z');
}

TEST_F(Profile, NullKeyListsKeysAndNullSectionListsSections) {
    writeFile(file, "[A]\none=1\nTwo=2\nONE=dup\n[b]\nthree=3\n[]\n[a]\nfour=4\n[Empty]\n");
    // ONE repeats the key one and is left out, and the second [a] adds nothing: four is not
    // listed. Each name appears in the spelling of its first use.
    EXPECT_EQ(list("a"), "one|Two||");
    // The header without a name is skipped, since an empty entry would look like the end of the
    // list.
    EXPECT_EQ(list(nullptr), "A|b|Empty||");
    // An empty list still needs both NULs, so an empty section and a missing one give the same
    // result.
    EXPECT_EQ(list("Empty"), "||");
    EXPECT_EQ(list("Missing"), "||");
    // A list that does not fit is cut and still ends with two NULs.
    EXPECT_EQ(GetPrivateProfileString("A", nullptr, "", std::string(7, 'X').data(), 7, file.c_str()), 5);
    // Seven bytes hold "one", a NUL, "T" and the two closing NULs. The count of 5 is the size less
    // those two.
    EXPECT_EQ(list("A", 7), "one|T||");
}

TEST_F(Profile, WritesKeepEverythingElseByteForByte) {
    const std::string before = "; settings\r\n"
                               "[Foreign]\r\n"
                               "keep = me   \r\n"
                               "\r\n"
                               "[Window]\r\n"
                               "  Width   =  640  \r\n"
                               "Width=duplicate\r\n"
                               "; comment inside\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "x=1";
    writeFile(file, before);
    // Only the value of the first match changes: the indent, the spelling of the key and the
    // blanks around the equals sign stay, while the blanks behind the old value go. The duplicate
    // below is left as it is.
    EXPECT_TRUE(put("window", "WIDTH", "800"));
    // A new key goes behind the last key of its section, ahead of the comment and the blank line
    // that close it.
    EXPECT_TRUE(put("Window", "Height", "600"));
    // The last line has no line break, so it must get one first or the new key would be glued to
    // "x=1". The breaks that are added follow the file's own CR LF.
    EXPECT_TRUE(put("Other", "y", "2"));
    EXPECT_TRUE(put("New", "z", "3"));
    EXPECT_TRUE(flush());
    EXPECT_EQ(readFile(file), "; settings\r\n"
                              "[Foreign]\r\n"
                              "keep = me   \r\n"
                              "\r\n"
                              "[Window]\r\n"
                              "  Width   =  800\r\n"
                              "Width=duplicate\r\n"
                              "Height=600\r\n"
                              "; comment inside\r\n"
                              "\r\n"
                              "[Other]\r\n"
                              "x=1\r\n"
                              "y=2\r\n"
                              "\r\n"
                              "[New]\r\n"
                              "z=3\r\n");
}

// A file whose last line ends in a carriage return without a line feed: the return is part of the line
// break, so the line reads the same before and after a write adds the feed.
TEST_F(Profile, ALastLineEndingInACarriageReturnReadsTheSameAfterAWrite) {
    // The header "[[" has no closing bracket, so its name is "[" and runs to the end of the line.
    // If the return counted as part of the name, the write below would not find the section and
    // would add another.
    writeFile(file, "[Window]\r\nWidth=640\r\n[[\r");
    EXPECT_EQ(get("Window", "Width"), "640");
    EXPECT_TRUE(put("[", "k", "v"));
    EXPECT_EQ(get("[", "k"), "v");
    flush();
    EXPECT_EQ(readFile(file), "[Window]\r\nWidth=640\r\n[[\r\nk=v");
}

TEST_F(Profile, NewFileGetsSectionsAndKeysInTheOrderWritten) {
    put("Window", "TopLeftx", "-20");
    put("Window", "Width", "500");
    put("General", "RestoreOnDropFile", "1");
    // Height joins the Window section already there, although General was written in between.
    put("Window", "Height", "300");
    // An empty value is stored as "Value=", unlike a null one, which would delete the key.
    put("Empty", "Value", "");
    flush();
    EXPECT_EQ(readFile(file), "[Window]\nTopLeftx=-20\nWidth=500\nHeight=300\n\n"
                              "[General]\nRestoreOnDropFile=1\n\n[Empty]\nValue=\n");
    EXPECT_EQ(static_cast<int16_t>(GetPrivateProfileInt("Window", "TopLeftx", 0, file.c_str())), -20);
}

TEST_F(Profile, NullValueDeletesTheKeyAndNullKeyTheSection) {
    writeFile(file, "[A]\nk=1\nother=2\nK=dup\n[B]\nk=3\n\n[a]\nlate=4\n[C]\nc=5\n");
    EXPECT_TRUE(put("A", "k", nullptr));
    // The duplicate K has to go as well; if it stayed, this lookup would find "dup" and the
    // deleted key would seem to be back.
    EXPECT_EQ(get("A", "k"), "?");
    EXPECT_TRUE(put("b", nullptr, nullptr));
    // Both [A] and the later [a] are removed, for the same reason: otherwise the second would take
    // the place of the first.
    EXPECT_TRUE(put("A", nullptr, nullptr));
    flush();
    EXPECT_EQ(readFile(file), "[C]\nc=5\n");

    // Deleting what is not there creates no file.
    fs::path absent = dir / "absent.ini";
    // Deleting an absent key counts as success, as the wanted state is already there.
    EXPECT_TRUE(WritePrivateProfileString("A", "k", nullptr, absent.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("A", nullptr, nullptr, absent.c_str()));
    EXPECT_FALSE(fs::exists(absent));
}

TEST_F(Profile, ValuesRoundTripWithTheirBlanksAndQuotes) {
    // A plain read strips outer blanks and one pair of quotes, so these values have to be written
    // in a form that survives it. For example, "quoted" with its quotes must not come back without
    // them.
    for (const char* value :
         {" leading", "trailing\t", "\"quoted\"", "'single'", "in \"the\" middle", "\"", ""}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(put("S", "k", value));
        EXPECT_EQ(get("S", "k"), value);
    }
}

TEST_F(Profile, WritesThatWouldBreakTheFileAreRefused) {
    writeFile(file, "[S]\nk=1\n");
    // Each row would be read back as something else: a line break starts a new line, "a=b" splits
    // at its first equals sign, "[T]" looks like a header, ";c" like a comment, and "S]" ends at
    // its bracket. Empty names cannot be looked up, and a key needs a section.
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "cr\rhere"}, {"S", "a=b", "1"}, {"S", "[T]", "1"},
        {"S", ";c", "1"},         {"S", "", "1"},         {"S]", "k", "1"},  {"", "k", "1"},
        {"S\n[T", "k", "1"},      {nullptr, "k", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(put(c.section, c.key, c.value));
    }
    EXPECT_EQ(readFile(file), "[S]\nk=1\n");
}

TEST_F(Profile, ReplacesTheFileThroughARenameAndOnlyWhenItChanges) {
    auto permissions = [&] { return fs::status(file).permissions() & fs::perms::mask; };
    // A new file gets the permissions the umask gives; a replaced one keeps its own.
    mode_t savedMask = umask(027);
    EXPECT_TRUE(put("S", "k", "1"));
    flush();
    umask(savedMask);
    // A new file starts from 0666, and a umask of 027 takes away group write and all rights for
    // others, which leaves 0640.
    EXPECT_EQ(permissions(), fs::perms(0640));
    // 0604 differs from what a new file got above, so finding it after the replacement shows that
    // the mode was carried over.
    chmod(file.c_str(), 0604);

    ino_t first = inode();
    // Writing the value that is already there changes nothing, so the file must not be replaced.
    EXPECT_TRUE(put("S", "k", "1"));
    flush();
    EXPECT_EQ(inode(), first);
    EXPECT_TRUE(put("S", "k", "2"));
    flush();
    EXPECT_NE(inode(), first);
    EXPECT_EQ(permissions(), fs::perms(0604));
    // The only entry left is the settings file: the new file made for the rename has taken its
    // name and nothing stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The writes a message makes are held: reads see each at once, the file keeps its content until the
// message loop takes the next message, and then it is replaced once with all of them, keeping what
// another program wrote to it meanwhile.
TEST_F(Profile, AWriteBurstReachesTheFileInOneReplacementWhenTheLoopTakesItsNextMessage) {
    writeFile(file, "[Window]\nWidth=1\n");
    // Without IN_NONBLOCK the read loop at the end would wait for ever once the events run out.
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch starts after the first writeFile, so that setup is not recorded. A rename into the
    // folder arrives as IN_MOVED_TO.
    ASSERT_GE(inotify_add_watch(watch, dir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    // 28 writes stay well below the 256 at which held writes go to the disk by themselves.
    for (int i = 0; i < 28; ++i)
        EXPECT_TRUE(put("Window", ("Key" + std::to_string(i)).c_str(), std::to_string(i).c_str()));
    EXPECT_TRUE(put("Window", "Width", nullptr));
    EXPECT_EQ(get("Window", "Key27"), "27");
    EXPECT_EQ(get("Window", "Width"), "?");
    EXPECT_EQ(readFile(file), "[Window]\nWidth=1\n");
    // This plays the other program. The held changes must be applied to this newer text, not to
    // the text that was read earlier, or [Other] would be lost.
    writeFile(file, "[Window]\nWidth=1\n[Other]\nx=1\n");

    MSG message;
    // A look at the queue is enough to trigger the write; no message has to be there and none is
    // removed.
    PeekMessage(&message, 0, 0, 0, PM_NOREMOVE);
    std::string text = readFile(file);
    EXPECT_EQ(text.find("Width="), std::string::npos) << text;
    EXPECT_NE(text.find("Key0=0\nKey1=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Key27=27\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nx=1\n"), std::string::npos) << text;

    int replacements = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;)
        for (char* at = events; at < events + got;) {
            // Events have varying lengths: each is a fixed header followed by len bytes of name,
            // so the next one starts behind both.
            auto* event = reinterpret_cast<inotify_event*>(at);
            // The name may be read only when len is not 0. Events for other names or of other
            // kinds add nothing.
            replacements +=
                (event->mask & IN_MOVED_TO) && event->len && std::string(event->name) == "test.ini";
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(replacements, 1);
}

// A program that writes on without taking a message does not pile its writes up without end: after a few
// hundred the file is written, and the reads stay quick.
TEST_F(Profile, ALongRunOfWritesWithoutAMessageReachesTheFileOnTheWay) {
    // 1000 writes are three rounds of 256 and 232 more, so k0 to k767 are on the disk and k768 to
    // k999 are held when the file is read below.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(put("S", ("k" + std::to_string(i)).c_str(), "v"));
    EXPECT_EQ(get("S", "k999"), "v");
    const std::string text = readFile(file);
    EXPECT_NE(text.find("\nk767=v\n"), std::string::npos) << "written after every 256 writes";
    EXPECT_EQ(text.find("k768="), std::string::npos) << "the rest is still held";
}

// A writer killed between making its new file and renaming it leaves the new file behind: the next run
// removes it when it first reads the file, but only a file named for this file by a process that is
// gone, and nothing of a live process or another name.
TEST_F(Profile, NewFilesLeftByAKilledWriterAreRemovedByTheNextRun) {
    pid_t child = fork();
    // _exit leaves the child at once, without running the exit handlers and buffered output it
    // shares with the test program.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Waiting is what frees the process number: an ended child that nobody has waited for still
    // counts as an existing process.
    waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    writeFile(file, "[S]\nk=1\n");
    // The names consist of a dot, the name of the settings file, the process number and a running
    // number.
    const std::vector<std::string> stale = {".test.ini." + dead + ".1", ".test.ini." + dead + ".27"};
    // Each name misses one condition: a live process (this one, then process 1), another settings
    // file, an ending that is no number, and no dot in front.
    const std::vector<std::string> kept = {".test.ini." + std::to_string(getpid()) + ".3", ".test.ini.1.2",
                                           ".other.ini." + dead + ".1", ".test.ini." + dead + ".x",
                                           "test.ini." + dead + ".1"};
    for (const std::string& name : stale)
        writeFile(dir / name, "[S]\nk=");
    for (const std::string& name : kept)
        writeFile(dir / name, "[S]\nk=");
    // The first read of the file does the cleaning, so all the leftovers have to be in place
    // before it.
    EXPECT_EQ(get("S", "k"), "1");
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST_F(Profile, WritingThroughALinkChangesItsTarget) {
    fs::path target = dir / "real.ini";
    writeFile(target, "[S]\nk=1\n");
    fs::create_symlink(target, file);
    // The link has to be followed before the rename; renaming onto the link's own name would turn
    // it into a plain file and leave the target unchanged.
    EXPECT_TRUE(put("S", "k", "2"));
    flush();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readFile(target), "[S]\nk=2\n");
}

TEST_F(Profile, AFailedWriteKeepsThePreviousFile) {
    const std::string before = "[S]\nk=" + std::string(100, 'a') + "\n";
    writeFile(file, before);
    // A file size limit below the new content stands for a full disk.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the code under test can handle.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The old text has 107 bytes, so the limit is 117, and the new text needs 207. The write
    // starts well and fails midway.
    small.rlim_cur = before.size() + 10;
    setrlimit(RLIMIT_FSIZE, &small);
    // This succeeds because the change is only held; the failure shows in the flush.
    EXPECT_TRUE(put("S", "k", std::string(200, 'b').c_str()));
    BOOL written = flush();
    // The limit covers the whole process, the test program's own output included, so it is lifted
    // before anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(file), before);
    // The partly written new file must be gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(Profile, SomethingThatIsNoFileIsNeitherReadNorReplaced) {
    fs::create_directory(file);
    EXPECT_EQ(get("S", "k"), "?");
    // This is refused at once, not only at the flush, so the caller learns that the value cannot
    // be stored.
    EXPECT_FALSE(put("S", "k", "1"));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", (dir / "no/such/dir.ini").c_str()));

    // Far larger than any settings file: not read, and never replaced by a rewrite of what was read.
    fs::path huge = dir / "huge.ini";
    writeFile(huge, "[S]\nk=1\n");
    // Growing the file to 17 MiB keeps its first bytes, so k=1 is still at the front. Getting the
    // default 9 below shows that the file was not read at all.
    fs::resize_file(huge, 17 << 20);
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 9, huge.c_str()), 9);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", huge.c_str()));
    EXPECT_EQ(fs::file_size(huge), 17u << 20);
}

TEST_F(Profile, BadFilesNeverCrashOrOverrun) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(64 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    // The length of 15 is given because the text holds a NUL, at which the string would otherwise
    // end. The leading line feed closes the last garbage line, so that [S] starts a line of its
    // own.
    garbage += std::string("\n[S]\nk=v\0w\nz=1\n", 15);
    writeFile(file, garbage);
    EXPECT_EQ(get("S", "k"), "v");
    EXPECT_EQ(get("S", "z"), "1");
    EXPECT_TRUE(put("S", "z", "2"));
    EXPECT_EQ(get("S", "z"), "2");

    writeFile(file, "[S]\nlong=" + std::string(1 << 20, 'x') + "\nafter=1\n");
    char buffer[256];
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", buffer, sizeof buffer, file.c_str()), 255);
    // The value of a mebibyte is cut to 255 characters and the NUL, and the key behind it must
    // still be found.
    EXPECT_EQ(std::string(buffer), std::string(255, 'x'));
    EXPECT_EQ(GetPrivateProfileInt("S", "after", 0, file.c_str()), 1);
}

TEST_F(Profile, SystemSettingsLiveInWinIniOfTheSystemDirectory) {
    // The system directory does not exist yet: the first write creates it.
    EXPECT_TRUE(WriteProfileString("intl", "sTime", ":"));
    EXPECT_TRUE(WriteProfileString("intl", "iTime", "1"));
    // The flush names test.ini, yet the writes held for win.ini have to reach the disk as well.
    flush();
    EXPECT_EQ(readFile(dir / "sys" / "win.ini"), "[intl]\nsTime=:\niTime=1\n");
    char buffer[16];
    EXPECT_EQ(GetProfileString("intl", "sTime", "", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, ":");
    EXPECT_EQ(GetProfileInt("intl", "iTime", 0), 1);
    EXPECT_EQ(GetProfileInt("intl", "iCurrDigits", 2), 2);
}

} // namespace
