// Choosing, reading and writing the settings file.
#include "app/ViewerSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/withExtension.h"
#include "framework/core/Heap.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {

// snprintf returns the length the whole text needs, even when it had to cut it, so a length equal
// to size already means failure: ten characters do not fit a size of 10, because the terminator
// needs a place too. After false the destination may hold a cut path.
bool copyJoined(char* destination, int size, const char* first, const char* second) {
    int length = std::snprintf(destination, size, "%s%s", first, second);
    return length >= 0 && length < size;
}

// The system directory's settings file; false when its path does not fit.
bool systemSettingsPath(char* path, int size) {
    char directory[MAX_PATH];
    UINT length = GetWindowsDirectory(directory, sizeof directory);
    return length > 0 && length < sizeof directory && copyJoined(path, size, directory, "/tessaral.ini");
}

bool programSettingsPath(HINSTANCE instance, char* path, int size) {
    char program[MAX_PATH];
    int length = GetModuleFileName(instance, program, sizeof program);
    // A name that fills the buffer to its last usable character is refused as well, since it may
    // have been cut.
    return length > 0 && length < MAX_PATH - 1 && ViewerSettings::withIniExtension(program, path, size);
}

// Tests by opening for reading, so a file that exists but cannot be read counts as absent.
bool fileOpens(const char* path) {
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    return true;
}

// One of the two visitors visitKeys takes; its word, byte and text must keep the same parameters
// as KeyWriter's. It holds only the path's pointer, so the path must outlive it.
class KeyReader {
public:
    explicit KeyReader(const char* path) : path_(path) {}

    void word(const char* section, const char* key, int defaultValue, int16_t& field, const int16_t&) {
        // Only the low 16 bits are kept: 70000 in the file becomes 4464. Ranges are enforced
        // later, by keepReadValuesUsable.
        field = static_cast<int16_t>(GetPrivateProfileInt(section, key, defaultValue, path_));
    }
    void byte(const char* section, const char* key, int defaultValue, BYTE& field) {
        // Keeps the low eight bits, so 300 becomes 44.
        field = LOBYTE(GetPrivateProfileInt(section, key, defaultValue, path_));
    }
    void text(const char* section, const char* key, const char* defaultValue, char* field, int size) {
        GetPrivateProfileString(section, key, defaultValue, field, size, path_);
    }

private:
    const char* path_;
};

class KeyWriter {
public:
    explicit KeyWriter(const char* path) : path_(path) {}

    // Numbers can always be written, so a number that was not says the file cannot be. A text the file
    // cannot hold (a line break in it) is refused by the platform on its own and tells nothing about the
    // file.
    bool numbersWritten() const { return numbersWritten_; }

    // Writes writtenFrom and ignores both the default and the field, which lets a key be saved
    // from another variable than the one it is read into.
    void word(const char* section, const char* key, int, int16_t&, const int16_t& writtenFrom) {
        writeNumber(section, key, writtenFrom);
    }
    void byte(const char* section, const char* key, int, BYTE& field) { writeNumber(section, key, field); }
    void text(const char* section, const char* key, const char*, char* field, int) {
        WritePrivateProfileString(section, key, field, path_);
    }

private:
    void writeNumber(const char* section, const char* key, int value) {
        // The longest value is a 16-bit "-32768", seven bytes with its terminator.
        char digits[8];
        std::snprintf(digits, sizeof digits, "%d", value);
        // One failure marks the whole pass; the remaining keys are still tried.
        if (!WritePrivateProfileString(section, key, digits, path_)) numbersWritten_ = false;
    }

    const char* path_;
    bool numbersWritten_ = true;
};

} // namespace

ViewerSettings::~ViewerSettings() {
    heapFree(fontRecord);
}

bool ViewerSettings::withIniExtension(const char* path, char* result, int size) {
    return withExtension(path, "ini", result, size);
}

// Every key of the settings file in the file's order, with its default and its field.
template <typename Visitor> void ViewerSettings::visitKeys(Visitor& visitor) {
    // Passes the field twice, as the reader's target and the writer's source. A key added through
    // it is both loaded and saved.
    auto word = [&](const char* section, const char* key, int defaultValue, int16_t& field) {
        visitor.word(section, key, defaultValue, field, field);
    };
    word("Window", "TopLeftx", 0, topLeftX);
    word("Window", "TopLefty", 0, topLeftY);
    word("Window", "Width", 500, frameWidth);
    word("Window", "Height", 300, frameHeight);
    // Read as the start-up state, written from the frame's current one.
    visitor.word("Window", "Maximised", 0, startMaximised, isMaximised);
    word("Window", "OpenFilesMax", 0, openFilesMax);
    word("Window", "AddVScroll", 0, addVScroll);
    word("Window", "AddHScroll", 0, addHScroll);
    word("General", "RestoreOnDropFile", 1, restoreOnDropFile);
    word("Find", "ShowOffset", 3, showOffset);
    word("Find", "MatchCase", 0, matchCase);
    word("Find", "UseRegExp", 0, useRegExp);
    visitor.text("Find", "LastSearch", "", lastSearch, textSize);
    visitor.text("Editor", "Name", "Notepad", editorName, textSize);
    visitor.text("Font", "FaceName", "non available", fontSpec.lfFaceName, LF_FACESIZE);
    // Height 0 stands for no saved font: loadSettings then builds no record, whatever the other
    // font keys say.
    word("Font", "Height", 0, fontSpec.lfHeight);
    word("Font", "Width", 0, fontSpec.lfWidth);
    word("Font", "Escapement", 0, fontSpec.lfEscapement);
    word("Font", "Orientation", 0, fontSpec.lfOrientation);
    word("Font", "Weight", 0, fontSpec.lfWeight);
    visitor.byte("Font", "Italic", 0, fontSpec.lfItalic);
    visitor.byte("Font", "Underline", 0, fontSpec.lfUnderline);
    visitor.byte("Font", "StrikeOut", 0, fontSpec.lfStrikeOut);
    visitor.byte("Font", "CharSet", 0, fontSpec.lfCharSet);
    visitor.byte("Font", "OutPrecision", 0, fontSpec.lfOutPrecision);
    visitor.byte("Font", "ClipPrecision", 0, fontSpec.lfClipPrecision);
    visitor.byte("Font", "Quality", 0, fontSpec.lfQuality);
    visitor.byte("Font", "PitchAndFamily", 0, fontSpec.lfPitchAndFamily);
}

// Must run before loadSettings and saveSettings, which both work on settingsPath.
void ViewerSettings::chooseSettingsPath(HINSTANCE instance) {
    settingsPath[0] = '\0';
    if (systemSettingsPath(settingsPath, pathSize) && fileOpens(settingsPath)) return;
    // The system path, though no file opened there, is the fallback when the program's path cannot
    // be formed.
    if (!programSettingsPath(instance, settingsPath, pathSize)) systemSettingsPath(settingsPath, pathSize);
}

void ViewerSettings::loadSettings() {
    KeyReader reader(settingsPath);
    visitKeys(reader);
    char follow[8];
    // Read as text because a number could not tell a missing key from a stored 0; only the length
    // matters, so the short buffer is enough.
    followKept = GetPrivateProfileString("Follow", "NewWindows", "", follow, sizeof follow, settingsPath) > 0;
    followNewWindows = GetPrivateProfileInt("Follow", "NewWindows", 0, settingsPath) ? 1 : 0;
    keepReadValuesUsable();
    // Not among the stored keys, so each load resets it.
    searchUp = 0;
    // Frees the record of an earlier load before the pointer is replaced.
    heapFree(fontRecord);
    fontRecord = fontSpec.lfHeight != 0 ? makeFontRecord() : nullptr;
}

// Works on the size before the position, because the limits of the left edge depend on the
// corrected width.
void ViewerSettings::keepReadValuesUsable() {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires: a screen 160 wide gives a width of 200.
    frameWidth = static_cast<int16_t>(
        std::clamp<int>(frameWidth, minFrameWidth, std::max<int>(screenWidth, minFrameWidth)));
    frameHeight = static_cast<int16_t>(
        std::clamp<int>(frameHeight, minFrameHeight, std::max<int>(screenHeight, minFrameHeight)));
    const int visibleWidth = std::min<int>(frameWidth, minVisibleWidth);
    // The left edge may be negative: a frame 500 wide on a screen of 800 may start from -400 to
    // 700, leaving 100 columns of pixels in view at either end.
    topLeftX = static_cast<int16_t>(
        std::clamp<int>(topLeftX, visibleWidth - frameWidth, std::max(0, screenWidth - visibleWidth)));
    topLeftY = static_cast<int16_t>(
        std::clamp<int>(topLeftY, 0, std::max(0, screenHeight - GetSystemMetrics(SM_CYCAPTION))));
    showOffset = std::clamp<int16_t>(showOffset, 0, maxShowOffset);
}

void ViewerSettings::reportOversizedSettings(HWND owner) const {
    FILESTATUS status{};
    // A file of exactly the maximum size is still accepted.
    if (!GetFileStatus(settingsPath, &status) || !status.regular || status.size <= PROFILE_FILE_MAX_SIZE)
        return;
    std::string text = std::string("The settings file ") + settingsPath + " is larger than " +
                       std::to_string(PROFILE_FILE_MAX_SIZE >> 20) +
                       " MB. It is neither read nor written: the viewer runs with its default settings.";
    MessageBox(owner, text.c_str(), "Settings file too large", MB_OK | MB_ICONINFORMATION);
}

bool ViewerSettings::writeKeys() {
    KeyWriter writer(settingsPath);
    visitKeys(writer);
    if (followKept) writer.word("Follow", "NewWindows", 0, followNewWindows, followNewWindows);
    return writer.numbersWritten();
}

void ViewerSettings::saveSettings() {
    if (writeKeys()) return;
    char systemPath[pathSize];
    // Stops when the failed path already was the system one, as a second try would only repeat it.
    if (!systemSettingsPath(systemPath, pathSize) || std::strcmp(systemPath, settingsPath) == 0) return;
    // Replaces the path for good, so later saves go straight to the system directory.
    std::memcpy(settingsPath, systemPath, pathSize);
    writeKeys();
}

// The caller owns the result and releases it with heapFree. Only logFont is set here; the other
// fields keep the zeros the heap hands out.
FontRecord* ViewerSettings::makeFontRecord() const {
    auto* record = static_cast<FontRecord*>(heapAllocate(sizeof(FontRecord)));
    if (record) record->logFont = fontSpec;
    return record;
}
