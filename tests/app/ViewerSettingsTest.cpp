/*
 * Checks that the viewer's settings are read from an ini file with defaults and limits applied,
 * written back without disturbing foreign lines, and kept in the right place. Tests put text into
 * a system directory of their own, load a settings object from it, and compare its fields or the
 * file that a save leaves. Profile writes may be held in memory, so the fixture flushes them
 * before it loads settings or reads the saved text back. Which file is used depends on what exists
 * at load time, so the tests prepare the files first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/ViewerSettings.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

namespace fs = std::filesystem;

namespace {

using test_support::readFile;
using test_support::writeFile;

// Each test has a system directory of its own, so that it can hold a tessaral.ini or not.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        char program[MAX_PATH];
        GetModuleFileName(0, program, sizeof program);
        // The suffix is simply appended, which equals the path the settings work out only while
        // the test executable's name has no extension; withIniExtension would replace one.
        programFile = std::string(program) + ".ini";
    }

    // Settings read from the system directory's file with the given text.
    std::unique_ptr<ViewerSettings> loadFrom(const std::string& text) {
        writeFile(systemFile, text);
        return load();
    }
    // The file as the disk holds it once the writes held so far have reached it.
    static std::string onDisk(const fs::path& path) {
        // With all arguments null the call writes no key and only flushes what is held. Without it
        // the file read next could still have its old text.
        WritePrivateProfileString(nullptr, nullptr, nullptr, nullptr);
        return readFile(path);
    }
    // The settings as the next run reads them: this one has written what it held, as a run does when it
    // ends.
    std::unique_ptr<ViewerSettings> load() {
        WritePrivateProfileString(nullptr, nullptr, nullptr, nullptr);
        auto settings = std::make_unique<ViewerSettings>();
        // The path has to be chosen before loading, since it decides which file the values come
        // from.
        settings->chooseSettingsPath(0);
        settings->loadSettings();
        return settings;
    }

    // The order of these members matters: each later one is built from an earlier one. Destruction
    // runs backwards, so the system directory setting ends before its folder goes.
    test_support::TempFolder temp{"tessaral-settings"};
    fs::path sysdir = temp.path();
    test_support::SystemDirectory systemDirectory{sysdir};
    fs::path systemFile = sysdir / "tessaral.ini";
    fs::path programFile;
};

// Compared byte for byte with a newly created file, so key order and the blank lines between
// sections count, as does the absence of one at the end. There is no key for the search direction.
const char* const defaultFile =
    "[Window]\nTopLeftx=0\nTopLefty=0\nWidth=500\nHeight=300\nMaximised=0\n"
    "OpenFilesMax=0\nAddVScroll=0\nAddHScroll=0\n\n"
    "[General]\nRestoreOnDropFile=1\n\n"
    "[Find]\nShowOffset=3\nMatchCase=0\nUseRegExp=0\nLastSearch=\n\n"
    "[Editor]\nName=Notepad\n\n"
    "[Font]\nFaceName=non available\nHeight=0\nWidth=0\nEscapement=0\nOrientation=0\n"
    "Weight=0\nItalic=0\nUnderline=0\nStrikeOut=0\nCharSet=0\nOutPrecision=0\n"
    "ClipPrecision=0\nQuality=0\nPitchAndFamily=0\n";

TEST_F(Settings, EveryKeyHasItsDefaultWithoutAFile) {
    // The file is empty rather than missing: its existence makes the settings use the system
    // directory, while its lack of keys brings out every default.
    writeFile(systemFile, "");
    auto s = load();
    // Holding the values as int lets one loop compare them all, and byte-sized font fields print
    // as numbers when they fail.
    struct Case {
        const char* name;
        int actual, expected;
    } cases[] = {
        {"topLeftX", s->topLeftX, 0},
        {"topLeftY", s->topLeftY, 0},
        {"frameWidth", s->frameWidth, 500},
        {"frameHeight", s->frameHeight, 300},
        {"startMaximised", s->startMaximised, 0},
        {"openFilesMax", s->openFilesMax, 0},
        {"addVScroll", s->addVScroll, 0},
        {"addHScroll", s->addHScroll, 0},
        {"restoreOnDropFile", s->restoreOnDropFile, 1},
        {"showOffset", s->showOffset, 3},
        {"matchCase", s->matchCase, 0},
        {"useRegExp", s->useRegExp, 0},
        {"searchUp", s->searchUp, 0},
        {"lfHeight", s->fontSpec.lfHeight, 0},
        {"lfWidth", s->fontSpec.lfWidth, 0},
        {"lfEscapement", s->fontSpec.lfEscapement, 0},
        {"lfOrientation", s->fontSpec.lfOrientation, 0},
        {"lfWeight", s->fontSpec.lfWeight, 0},
        {"lfItalic", s->fontSpec.lfItalic, 0},
        {"lfUnderline", s->fontSpec.lfUnderline, 0},
        {"lfStrikeOut", s->fontSpec.lfStrikeOut, 0},
        {"lfCharSet", s->fontSpec.lfCharSet, 0},
        {"lfOutPrecision", s->fontSpec.lfOutPrecision, 0},
        {"lfClipPrecision", s->fontSpec.lfClipPrecision, 0},
        {"lfQuality", s->fontSpec.lfQuality, 0},
        {"lfPitchAndFamily", s->fontSpec.lfPitchAndFamily, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_STREQ(s->lastSearch, "");
    EXPECT_STREQ(s->editorName, "Notepad");
    EXPECT_STREQ(s->fontSpec.lfFaceName, "non available");
    // A height of 0 means that no font was saved, so no record is made.
    EXPECT_EQ(s->fontRecord, nullptr);

    // A new file gets every key, in the file's order, sections in the order Window, General, Find, Editor,
    // Font.
    fs::remove(systemFile);
    // The object keeps the path it chose while the file existed, so the save creates the file
    // there again.
    s->saveSettings();
    EXPECT_EQ(onDisk(systemFile), defaultFile);
}

TEST_F(Settings, EveryFieldRoundTrips) {
    writeFile(systemFile, "");
    auto saved = load();
    saved->topLeftX = -120;
    saved->topLeftY = 7;
    saved->frameWidth = 1024;
    saved->frameHeight = 700;
    // The two maximised fields differ on purpose: the 1 read back below shows that a save writes
    // the current state, not the one the run started with.
    saved->startMaximised = 0;
    saved->isMaximised = 1;
    saved->openFilesMax = 1;
    saved->addVScroll = 1;
    saved->addHScroll = 1;
    saved->restoreOnDropFile = 0;
    saved->showOffset = 12;
    saved->matchCase = 1;
    saved->useRegExp = 1;
    saved->searchUp = 1;
    // Blanks at both ends, quotes, brackets, an equals sign and a semicolon could each be trimmed
    // or taken for ini syntax; all must come back unchanged.
    std::strcpy(saved->lastSearch, " \"quoted\" [x]=y; ");
    std::strcpy(saved->editorName, "/usr/bin/gvim -f");
    // The braces fill the fields in declaration order, so 255 is the italic byte, the largest
    // value it can hold.
    saved->fontSpec = LOGFONT{-16, 7, 900, 450, 700, 255, 1, 1, 204, 3, 2, 1, 0x31, "DejaVu Sans Mono"};
    saved->saveSettings();

    auto read = load();
    EXPECT_EQ(read->topLeftX, -120);
    EXPECT_EQ(read->topLeftY, 7);
    EXPECT_EQ(read->frameWidth, 1024);
    EXPECT_EQ(read->frameHeight, 700);
    EXPECT_EQ(read->startMaximised, 1);
    EXPECT_EQ(read->openFilesMax, 1);
    EXPECT_EQ(read->addVScroll, 1);
    EXPECT_EQ(read->addHScroll, 1);
    EXPECT_EQ(read->restoreOnDropFile, 0);
    EXPECT_EQ(read->showOffset, 12);
    EXPECT_EQ(read->matchCase, 1);
    EXPECT_EQ(read->useRegExp, 1);
    // The direction is not saved, so the 1 set above comes back as the default 0.
    EXPECT_EQ(read->searchUp, 0);
    EXPECT_STREQ(read->lastSearch, saved->lastSearch);
    EXPECT_STREQ(read->editorName, saved->editorName);
    // Comparing whole structures includes the characters behind the face name's NUL. The
    // initialiser left those zero, so loading must do so too.
    EXPECT_EQ(std::memcmp(&read->fontSpec, &saved->fontSpec, sizeof(LOGFONT)), 0);
    // The byte has to be written unsigned; as a signed one it would appear as -1.
    EXPECT_NE(onDisk(systemFile).find("Italic=255\n"), std::string::npos);

    ASSERT_NE(read->fontRecord, nullptr);
    EXPECT_EQ(std::memcmp(&read->fontRecord->logFont, &saved->fontSpec, sizeof(LOGFONT)), 0);
    EXPECT_EQ(read->fontRecord->pointSize, 0);
}

TEST_F(Settings, NumbersAreClampedAndByteFieldsKeepTheirLowByte) {
    auto s = loadFrom("[Window]\nMaximised=2\n"
                      "[Font]\nHeight=12\nItalic=300\nUnderline=-1\nStrikeOut=70000\nWeight=400 bold\n");
    // The flag is not reduced to 0 or 1.
    EXPECT_EQ(s->startMaximised, 2);
    // 300 - 256 = 44, the low byte.
    EXPECT_EQ(s->fontSpec.lfItalic, 44);
    EXPECT_EQ(s->fontSpec.lfUnderline, 255);
    // The low byte of 70000 itself is 112. The result is 255 because the number is first clamped
    // to a limit whose low byte is 255, as that of 32767 is.
    EXPECT_EQ(s->fontSpec.lfStrikeOut, 255);
    // Reading a number stops at the first character that is no digit.
    EXPECT_EQ(s->fontSpec.lfWeight, 400);
}

// A frame read with an impossible size or place is kept usable: at least the minimum size, at most the
// screen's, at least partly on the screen with its caption in it; a show offset is one the Configuration
// dialog can show. What is read so is what the next save writes.
TEST_F(Settings, ImpossibleGeometryAndShowOffsetsAreBroughtIntoRange) {
    // Taken from the system so that the expected values follow the size of the screen in use.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int lowestTop = screenHeight - GetSystemMetrics(SM_CYCAPTION);
    // The smallest frame is 200 by 150, and "abc" counts as 0, so it gives 150. At least 100
    // pixels of the width stay on the screen: a far left position becomes 100 - 500 = -400 for a
    // frame 500 wide. The last row, at -300 with width 640, still shows 340 and is left alone.
    // Show offsets end up within 0 to 99.
    struct Case {
        const char* window;
        const char* find;
        int x, y, width, height, showOffset;
    } cases[] = {
        {"Width=0\nHeight=-300", "", 0, 0, 200, 150, 3},
        {"TopLeftx=5000\nTopLefty=5000", "ShowOffset=123", screenWidth - 100, lowestTop, 500, 300, 99},
        {"TopLeftx=-99999999999\nTopLefty=-20", "ShowOffset=-5", 100 - 500, 0, 500, 300, 0},
        {"Width=70000\nHeight=abc", "ShowOffset=99999", 0, 0, screenWidth, 150, 99},
        {"TopLeftx=-300\nTopLefty=40\nWidth=640\nHeight=480", "ShowOffset=7", -300, 40, 640, 480, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        auto s = loadFrom(std::string("[Window]\n") + c.window + "\n[Find]\n" + c.find + "\n");
        EXPECT_EQ(s->topLeftX, c.x);
        EXPECT_EQ(s->topLeftY, c.y);
        EXPECT_EQ(s->frameWidth, c.width);
        EXPECT_EQ(s->frameHeight, c.height);
        EXPECT_EQ(s->showOffset, c.showOffset);
        s->saveSettings();
        std::string saved = onDisk(systemFile);
        // [Font] has a Width line as well, but it holds 0 here, which no row expects, so a hit is
        // the window's.
        EXPECT_NE(saved.find("\nWidth=" + std::to_string(c.width) + "\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("ShowOffset=" + std::to_string(c.showOffset) + "\n"), std::string::npos)
            << saved;
    }
}

TEST_F(Settings, FontRecordOnlyWhenAHeightWasSaved) {
    // A face name and a weight are not enough without a height.
    EXPECT_EQ(loadFrom("[Font]\nFaceName=Courier New\nHeight=0\nWeight=700\n")->fontRecord, nullptr);

    // A negative height is a valid one, so the test is for nonzero, not for positive.
    auto s = loadFrom("[Font]\nFaceName=Courier New\nHeight=-13\nWeight=700\n");
    ASSERT_NE(s->fontRecord, nullptr);
    EXPECT_EQ(s->fontRecord->logFont.lfHeight, -13);
    EXPECT_EQ(s->fontRecord->logFont.lfWeight, 700);
    EXPECT_STREQ(s->fontRecord->logFont.lfFaceName, "Courier New");
    EXPECT_EQ(s->fontRecord->pointSize, 0);
}

TEST_F(Settings, AnExistingFileKeepsEverythingTheViewerDoesNotOwn) {
    const std::string before = "; hand-written\n"
                               "[Colors]\n"
                               "Background = 255 255 255\n"
                               "\n"
                               "[window]\n"
                               "   Width =   640\n"
                               "width=1\n"
                               "; keep this note\n"
                               "Extra=kept\n"
                               "\n"
                               "[Font]\n"
                               "FaceName=Courier\n";
    auto s = loadFrom(before);
    // Section and key names match whatever their case, blanks around the value are dropped, and
    // the first of two equal keys counts: 640, not 1.
    EXPECT_EQ(s->frameWidth, 640);
    EXPECT_STREQ(s->fontSpec.lfFaceName, "Courier");
    s->frameWidth = 800;
    s->saveSettings();
    // Only the value's own characters change; the indentation, the blanks behind the equals sign
    // and the second width line stay. Missing keys go behind the last line of their section,
    // before its blank line, and missing sections follow at the end of the file in the usual
    // order.
    EXPECT_EQ(onDisk(systemFile), "; hand-written\n"
                                  "[Colors]\n"
                                  "Background = 255 255 255\n"
                                  "\n"
                                  "[window]\n"
                                  "   Width =   800\n"
                                  "width=1\n"
                                  "; keep this note\n"
                                  "Extra=kept\n"
                                  "TopLeftx=0\nTopLefty=0\nHeight=300\nMaximised=0\nOpenFilesMax=0\n"
                                  "AddVScroll=0\nAddHScroll=0\n"
                                  "\n"
                                  "[Font]\n"
                                  "FaceName=Courier\n"
                                  "Height=0\nWidth=0\nEscapement=0\nOrientation=0\nWeight=0\nItalic=0\n"
                                  "Underline=0\nStrikeOut=0\nCharSet=0\nOutPrecision=0\nClipPrecision=0\n"
                                  "Quality=0\nPitchAndFamily=0\n"
                                  "\n"
                                  "[General]\nRestoreOnDropFile=1\n\n"
                                  "[Find]\nShowOffset=3\nMatchCase=0\nUseRegExp=0\nLastSearch=\n\n"
                                  "[Editor]\nName=Notepad\n");
}

TEST_F(Settings, BadFilesGiveDefaultsAndNeverOverrun) {
    // The fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string garbage(32 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    auto s = loadFrom(garbage);
    EXPECT_EQ(s->frameWidth, 500);
    EXPECT_STREQ(s->editorName, "Notepad");

    // The search text holds 255 characters and a NUL. The first two values are longer and must be
    // cut, while the third fits exactly and tests section headers that lack their bracket.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"a 1 MiB line", "[Find]\nLastSearch=" + std::string(1 << 20, 'x') + "\n[Editor]\nName=vi\n"},
        {"a 400-byte value", "[Find]\nLastSearch=" + std::string(400, 'x') + "\n[Editor]\nName=vi\n"},
        {"no closing bracket", "[Find\nLastSearch=" + std::string(255, 'x') + "\n[Editor\nName=vi\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s = loadFrom(c.text);
        EXPECT_EQ(std::string(s->lastSearch), std::string(255, 'x'));
        // The key behind the long line must still be found, so the part cut off may not upset the
        // reading of later lines.
        EXPECT_STREQ(s->editorName, "vi");
    }

    s = loadFrom("Width=900\n[Font]\nFaceName=" + std::string(40, 'F') + "\nHeight=10\n");
    EXPECT_EQ(s->frameWidth, 500) << "a key outside any section is no key of Window";
    // The face name field has 32 characters, so 31 of the 40 remain in front of the NUL.
    EXPECT_EQ(std::string(s->fontSpec.lfFaceName), std::string(31, 'F'));
}

TEST(SettingsPath, TheProgramsExtensionBecomesIni) {
    // Only a dot in the last path component starts an extension, and not when it is that
    // component's first character, so ".hidden" gets the suffix appended. Of several extensions
    // just the last is replaced.
    struct Case {
        const char* program;
        const char* expected;
    } cases[] = {
        {"/opt/viewer/tessaral.exe", "/opt/viewer/tessaral.ini"},
        {"/usr/bin/tessaral", "/usr/bin/tessaral.ini"},
        {"/home/u/.local/bin/tessaral", "/home/u/.local/bin/tessaral.ini"},
        {"/a/b.c/prog.x.y", "/a/b.c/prog.x.ini"},
        {"/a/.hidden", "/a/.hidden.ini"},
        {"/a/trailing.", "/a/trailing.ini"},
    };
    for (const auto& c : cases) {
        char path[64];
        EXPECT_TRUE(ViewerSettings::withIniExtension(c.program, path, sizeof path));
        EXPECT_STREQ(path, c.expected);
    }
    // "/b/prog.ini" takes 11 characters and its NUL, exactly this buffer. The longer path would
    // need 22, and the function must report that instead of cutting it.
    char small[12];
    EXPECT_FALSE(ViewerSettings::withIniExtension("/usr/bin/tessaral", small, sizeof small));
    EXPECT_TRUE(ViewerSettings::withIniExtension("/b/prog.exe", small, sizeof small));
    EXPECT_STREQ(small, "/b/prog.ini");
}

TEST_F(Settings, TheSystemDirectoryFileWinsOverTheProgramsOwn) {
    writeFile(systemFile, "[Window]\nWidth=640\n");
    auto s = load();
    EXPECT_EQ(fs::path(s->settingsPath), systemFile);
    s->saveSettings();
    // This relies on the test that does create the program's file removing it again.
    EXPECT_FALSE(fs::exists(programFile));
}

// The one test that uses the file beside the program (the test's own executable).
TEST_F(Settings, WithoutASystemFileTheSettingsLiveBesideTheProgram) {
    // A file left by an interrupted run would supply its own values in place of the defaults.
    fs::remove(programFile);
    auto s = load();
    EXPECT_EQ(fs::path(s->settingsPath), programFile);
    EXPECT_EQ(s->frameWidth, 500);
    s->topLeftX = 40;
    s->saveSettings();
    // This load chooses the path afresh, so it also shows that the program's file is found again.
    EXPECT_EQ(load()->topLeftX, 40);
    EXPECT_FALSE(fs::exists(systemFile));
    // The name must be free, as a directory is about to take it.
    fs::remove(programFile);

    // A program folder that takes no file (here something else holds the name): the settings move to the
    // system directory, which is created for them.
    fs::create_directory(programFile);
    // With the directory gone too, the save has to create it before it can write.
    fs::remove_all(sysdir);
    s = load();
    s->topLeftX = 50;
    s->saveSettings();
    EXPECT_EQ(fs::path(s->settingsPath), systemFile);
    // A new object finds the file in the system directory, although the program's name is still
    // taken.
    EXPECT_EQ(load()->topLeftX, 50);
    // This also removes an empty directory, so the name is free again for the other tests.
    fs::remove(programFile);
}

} // namespace
