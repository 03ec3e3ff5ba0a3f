#include "app/ExternalEditor.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/api/kernel.h"
#include "platform/api/user.h"

namespace {

// WinExec's answer when no program of the name exists.
constexpr UINT fileNotFound = 2;

// The editor setting's words, split at blanks, with the file's path as one argument behind them, exactly
// as it is: a path may hold blanks, and a name without an extension is no other name on Linux.
UINT runEditor(const char* editorName, const char* fileName) {
    return WinExecWithArgument(editorName, fileName, SW_SHOW);
}

bool isDefaultEditor(const char* editorName) {
    const char* name = "notepad";
    for (; *editorName && *name; ++editorName, ++name)
        if ((*editorName | 0x20) != *name) return false;
    return !*editorName && !*name;
}

} // namespace

bool startEditor(const char* editorName, const char* fileName) {
    UINT result = runEditor(editorName, fileName);
    if (result >= 32) return true;
    if (result != fileNotFound || !isDefaultEditor(editorName)) return false;
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const char* userEditor = std::getenv(variable);
        if (userEditor && *userEditor && runEditor(userEditor, fileName) >= 32) return true;
    }
    return runEditor("xdg-open", fileName) >= 32;
}
