/*
 * Tests resource lookup, loading, strings and accelerators against a small table built here, and
 * the error codes of LoadLibrary. FindResource turns a type and a name into a handle, LoadResource
 * copies that entry's bytes into a global block, and LockResource gives their address. The fixture
 * puts the table in place for the time of each test, so nothing depends on resources linked into
 * the program.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/kernel/resource_table.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::kernel::ResourceEntry;
using platform::kernel::ResourceTable;

// String ids 32 to 47 share block 3: id 32 is "Open", 34 is "Find what", the others are absent.
const uint8_t stringBlock3[] = {4,   'O', 'p', 'e', 'n', 0, 9, 'F', 'i', 'n', 'd', ' ', 'w', 'h', 'a',
                                't', 0,   0,   0,   0,   0, 0, 0,   0,   0,   0,   0,   0,   0,   0};
// Ctrl+O gives 802; F3 (the last entry) gives 811.
const uint8_t accelerators[] = {0x09, 'O', 0, 0x22, 0x03, 0x81, 0x72, 0, 0x2B, 0x03};
const uint8_t dialog[] = {1, 2, 3, 4, 5};
const uint8_t namedMenu[] = {0, 0, 0, 0, 0x80, 0, 0, 0, 'x', 0};

// Each row gives the type, the name, the bytes and their size. Type and name are pairs of a number
// and a text, where the text is null if the number counts; only the menu is found by text.
const ResourceEntry entries[] = {
    {{6, nullptr}, {3, nullptr}, stringBlock3, sizeof stringBlock3},
    {{9, nullptr}, {501, nullptr}, accelerators, sizeof accelerators},
    {{5, nullptr}, {502, nullptr}, dialog, sizeof dialog},
    {{4, nullptr}, {0, "MainMenu"}, namedMenu, sizeof namedMenu},
};
const ResourceTable table{entries, sizeof entries / sizeof entries[0]};

// The table in use is shared by the whole process. useResourceTable returns the one it replaces,
// and TearDown puts that back so that later tests do not see this one.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { previous = platform::kernel::useResourceTable(&table); }
    void TearDown() override { platform::kernel::useResourceTable(previous); }
    const ResourceTable* previous = nullptr;
};

TEST_F(ResourcesTest, FindsByNumberNumberTextAndNameInAnyCase) {
    HRSRC byNumber = FindResource(0, MAKEINTRESOURCE(502), RT_DIALOG);
    EXPECT_NE(byNumber, 0);
    // Different ways of naming one entry must lead to the same handle, so "#502" is read as the
    // number 502 and not as a name.
    EXPECT_EQ(FindResource(0, "#502", RT_DIALOG), byNumber);
    EXPECT_NE(FindResource(0, "mainmenu", RT_MENU), 0);
    EXPECT_NE(FindResource(0, "MAINMENU", "#4"), 0);

    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(502), RT_MENU), 0) << "same number, other type";
    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(503), RT_DIALOG), 0);
    // A number sign needs digits and nothing else behind it, and a name must match as a whole:
    // "Main" does not find MainMenu.
    EXPECT_EQ(FindResource(0, "#", RT_DIALOG), 0);
    EXPECT_EQ(FindResource(0, "#502x", RT_DIALOG), 0);
    EXPECT_EQ(FindResource(0, "Main", RT_MENU), 0);
    EXPECT_EQ(FindResource(0, nullptr, RT_MENU), 0);
}

TEST_F(ResourcesTest, LoadedResourceIsAPrivateCopyInAGlobalBlock) {
    HRSRC resource = FindResource(0, MAKEINTRESOURCE(502), RT_DIALOG);
    EXPECT_EQ(SizeofResource(0, resource), sizeof dialog);
    HGLOBAL handle = LoadResource(0, resource);
    ASSERT_NE(handle, 0);
    auto* bytes = static_cast<uint8_t*>(LockResource(handle));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, dialog, sizeof dialog), 0);
    EXPECT_EQ(GlobalSize(handle), sizeof dialog);
    bytes[0] = 99; // writing to the copy leaves the table as it was
    // The lock is given back before the block is freed.
    GlobalUnlock(handle);
    EXPECT_EQ(FreeResource(handle), 0) << "zero reports success";
    EXPECT_EQ(dialog[0], 1);

    EXPECT_EQ(LoadResource(0, 0), 0);
    // 77 lies beyond the four entries and must be refused, not used to read past the end of the
    // table.
    EXPECT_EQ(LoadResource(0, 77), 0);
    EXPECT_EQ(SizeofResource(0, 77), 0u);
}

TEST_F(ResourcesTest, LoadStringCopiesTruncatesAndReportsMissingStrings) {
    char buffer[64];
    // The block number is the id divided by 16, plus 1, and the remainder is the place inside it:
    // 34 gives block 3 and place 2. The strings follow one another with their lengths in front, so
    // reaching place 2 means stepping over places 0 and 1.
    EXPECT_EQ(LoadString(0, 32, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "Open");
    EXPECT_EQ(LoadString(0, 34, buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "Find what");
    EXPECT_EQ(LoadString(0, 34, buffer, 5), 4) << "room for four characters and the NUL";
    EXPECT_STREQ(buffer, "Find");
    // One byte has room for the NUL only, so the result is 0 as for a missing string.
    EXPECT_EQ(LoadString(0, 34, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");

    // 33 and 47 are empty places in a block that exists; 48, 0 and 65535 belong to blocks 4, 1 and
    // 4096, which the table lacks.
    for (UINT missing : {33u, 47u, 48u, 0u, 65535u}) {
        // The old text shows that a missing string empties the buffer instead of leaving it as it
        // was.
        std::strcpy(buffer, "stale");
        EXPECT_EQ(LoadString(0, missing, buffer, sizeof buffer), 0) << missing;
        EXPECT_STREQ(buffer, "") << missing;
    }
    EXPECT_EQ(LoadString(0, 32, nullptr, 10), 0);
}

TEST_F(ResourcesTest, AcceleratorHandleHoldsTheTableEntries) {
    HACCEL table = LoadAccelerators(0, MAKEINTRESOURCE(501));
    ASSERT_NE(table, 0);
    // The accelerator handle is a global block like any loaded resource, so it is locked and freed
    // in the same way.
    auto* bytes = static_cast<const uint8_t*>(GlobalLock(table));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, accelerators, sizeof accelerators), 0);
    GlobalUnlock(table);
    FreeResource(table);
    EXPECT_EQ(LoadAccelerators(0, MAKEINTRESOURCE(2000)), 0);
}

TEST(Libraries, LoadLibraryFailsWithTheErrorThatFitsTheName) {
    test_support::TempFolder temp{"libraries"};
    std::string dir = temp.path();
    temp.write("present.dll", "not a library");
    // 2 means that the file was not found, 3 that its folder was not, and 11 that the file is no
    // valid library. Results this small are error codes, not handles.
    EXPECT_EQ(LoadLibrary((dir + "/absent.dll").c_str()), 2);
    EXPECT_EQ(LoadLibrary((dir + "/no-folder/absent.dll").c_str()), 3);
    // present.dll is a plain file, so using it as a folder counts as a missing path.
    EXPECT_EQ(LoadLibrary((dir + "/present.dll/x.dll").c_str()), 3);
    EXPECT_EQ(LoadLibrary((dir + "/present.dll").c_str()), 11);
    EXPECT_EQ(LoadLibrary(""), 2);
    EXPECT_EQ(LoadLibrary(nullptr), 2);
}

} // namespace
