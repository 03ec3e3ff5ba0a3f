#include "app/ExternalEditor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "app/ViewerSettings.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

namespace {

// WinExec's answer when no program of the name exists.
constexpr UINT fileNotFound = 2;

// The command line: the editor, a blank and the file; the result of WinExec, or fileNotFound when the line
// does not fit, so that a cut line is never run.
UINT runEditor(const char* editorName, const char* fileName) {
    char line[ViewerSettings::textSize + ViewerSettings::pathSize + 2];
    int length = std::snprintf(line, sizeof line, "%s %s", editorName, fileName);
    if (length < 0 || length >= static_cast<int>(sizeof line) - 1) return fileNotFound;
    const char* tail = line + (length > 4 ? length - 4 : 0);
    if (!std::strchr(tail, '.')) std::strcat(line, ".");
    return WinExec(line, SW_SHOW);
}

bool isDefaultEditor(const char* editorName) {
    const char* name = "notepad";
    for (; *editorName && *name; ++editorName, ++name)
        if ((*editorName | 0x20) != *name) return false;
    return !*editorName && !*name;
}

} // namespace

bool startEditor(const char* editorName, const char* fileName) {
    // The command line is split at blanks, so a name with a blank would reach the editor as two files.
    if (std::strchr(fileName, ' ')) return false;
    UINT result = runEditor(editorName, fileName);
    if (result >= 32) return true;
    if (result != fileNotFound || !isDefaultEditor(editorName)) return false;
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const char* userEditor = std::getenv(variable);
        if (userEditor && *userEditor && runEditor(userEditor, fileName) >= 32) return true;
    }
    return runEditor("xdg-open", fileName) >= 32;
}
