// The viewer's options and the frame placement they record, stored in the settings file tessaral.ini.
// The main frame derives from this class, so the settings are its own fields; it reads them once while it
// is constructed and writes them whole with saveSettings. Owns fontRecord.
#pragma once

#include <cstdint>

#include "framework/core/Font.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"

class ViewerSettings {
public:
    static constexpr int textSize = 256;
    // The settings path holds what a Linux path may be.
    static constexpr int pathSize = MAX_PATH;
    // The smallest frame that still shows its bars and a few rows; a larger one read is kept.
    static constexpr int16_t minFrameWidth = 200;
    static constexpr int16_t minFrameHeight = 150;
    // How much of a frame read stays on the screen at least, across; its caption stays within it.
    static constexpr int16_t minVisibleWidth = 100;
    // What the Configuration dialog's two-digit field holds.
    static constexpr int16_t maxShowOffset = 99;

    ViewerSettings() = default;
    ViewerSettings(const ViewerSettings&) = delete;
    ViewerSettings& operator=(const ViewerSettings&) = delete;
    ~ViewerSettings();

    // The system directory's tessaral.ini when it exists, else the program's path with the extension ini.
    void chooseSettingsPath(HINSTANCE instance);
    // Reads every key from settingsPath and builds fontRecord when a font was saved. A frame that would not
    // be usable (smaller than the minimum, larger than the screen, off it) and a show offset the dialog
    // cannot show are brought into range, and saved so.
    void loadSettings();
    // Says, in a box owned by owner, when the settings file is too large to be read or written; the
    // frame asks once a run, after loading.
    void reportOversizedSettings(HWND owner) const;
    // Writes every key in the file's order. When the program's folder takes no file, the settings move to
    // the system directory's tessaral.ini, so an installed viewer keeps them all the same.
    void saveSettings();
    // The path with the extension ini (withExtension): a dot in a folder's name is never taken for one.
    static bool withIniExtension(const char* path, char* result, int size);
    // A new record of fontSpec with point size 0, from the framework heap; none when it is exhausted.
    FontRecord* makeFontRecord() const;

    FontRecord* fontRecord = nullptr;
    int16_t startMaximised = 0;
    int16_t openFilesMax = 0;
    int16_t restoreOnDropFile = 0;
    int16_t addVScroll = 0;
    int16_t addHScroll = 0;
    int16_t showOffset = 0;
    int16_t useRegExp = 0;
    int16_t matchCase = 0;
    int16_t searchUp = 0;
    LOGFONT fontSpec{};
    int16_t topLeftX = 0;
    int16_t topLeftY = 0;
    int16_t frameWidth = 0;
    int16_t frameHeight = 0;
    int16_t isMaximised = 0;
    char settingsPath[pathSize] = {};
    char editorName[textSize] = {};
    char lastSearch[textSize] = {};
    // Whether new windows follow their files, the last choice of File > Follow. Its section is written
    // only once the file has it or the command was used, so a viewer that never follows keeps the file
    // as it was.
    int16_t followNewWindows = 0;
    bool followKept = false;

private:
    template <typename Visitor> void visitKeys(Visitor& visitor);
    void keepReadValuesUsable();
    bool writeKeys();
};
