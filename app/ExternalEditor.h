// Starting the external editor on a file for Edit File.
#pragma once

// Starts editorName on the file; true when it started. A name without an extension gets a "." behind it,
// so the editor opens the file without adding one of its own. When the editor is the default "Notepad" and
// no program of that name exists, the user's $VISUAL, then $EDITOR, then xdg-open is started instead. A file
// whose name holds a blank cannot be named on the command line: false without starting anything.
bool startEditor(const char* editorName, const char* fileName);
