// What the common dialogs share: the modal dialog window with its loop, the controls it is built from,
// the dialog font, the extended error of the last call, and the file patterns of the Open dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/commdlg.h"
#include "platform/api/user.h"

namespace platform::commdlg {

// ---- The last call's error (common_dialog.cpp) ----
void setExtendedError(DWORD error);

// ---- The modal dialog (common_dialog.cpp) ----

// A dialog of the layer's own windows: a pop-up with a caption, centred on its owner, whose controls are
// the standard ones. run() disables the owner's top-level window, shows the dialog and runs its message
// loop, with the dialog keys of IsDialogMessage, until end() is called or the program quits.
class CommonDialog {
public:
    CommonDialog() = default;
    virtual ~CommonDialog();
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Creates the window with a client area of the size given in dialog units (the dialog font's units);
    // false when it cannot be made.
    bool create(HWND owner, const char* caption, int widthUnits, int heightUnits);
    // The result given to end(): IDOK or IDCANCEL (also when the program quits while it runs).
    int run();
    void end(int result);
    HWND window() const { return window_; }

    // A control at a place in dialog units; each goes below the ones before it, so the tab order follows
    // the order of creation.
    HWND control(const char* className, const char* text, DWORD style, int x, int y, int w, int h, int id);
    std::string textOf(int id) const;
    HFONT font() const { return font_; }

protected:
    // WM_COMMAND from a control, or IDOK and IDCANCEL from the keys and buttons.
    virtual void command(int id, UINT code) = 0;
    // Any other message; none leaves it to the default.
    virtual std::optional<LRESULT> message(UINT, WPARAM, LPARAM) { return std::nullopt; }

private:
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = 0;
    HWND owner_ = 0;
    HFONT font_ = 0;
    int unitX_ = 6;
    int unitY_ = 13;
    int result_ = IDCANCEL;
    bool done_ = false;
};

// ---- File patterns and directories (file_patterns.cpp) ----

struct FileFilter {
    std::string description;
    std::string patterns; // one or more, separated by ';'
};
// The pairs of a double-NUL-terminated filter; "All Files (*.*)" with "*.*" for none or an empty one.
std::vector<FileFilter> parseFilter(LPCSTR filter);
bool hasWildcards(const std::string& text);
// Whether a name matches one of the ';'-separated patterns, without regard to case, as on the original
// platform: "*.*" and "*" match every name; a name that begins with '.' (a hidden file) matches only a
// pattern that begins with '.'.
bool matchesPatterns(const std::string& name, const std::string& patterns);

struct DirectoryListing {
    std::vector<std::string> files;       // matching the patterns, sorted without regard to case
    std::vector<std::string> directories; // "..", then the subdirectories, sorted
};
// None when the directory cannot be read. Hidden directories are listed when the patterns ask for hidden
// names.
std::optional<DirectoryListing> listDirectory(const std::string& directory, const std::string& patterns);

// A path made absolute against the directory and normalised ("." and ".." resolved by name, no trailing
// '/' but for the root).
std::string resolvePath(const std::string& directory, const std::string& typed);

} // namespace platform::commdlg
