// Starting the external editor on a file for Edit File.
#pragma once

// Starts the editor on the file; true when it started. The editor setting is split at blanks into the
// program and its own arguments; the file's path follows as one more argument, exactly as it is. When the
// editor is the default "Notepad" and no program of that name exists, the user's $VISUAL, then $EDITOR,
// then xdg-open is started instead.
bool startEditor(const char* editorName, const char* fileName);
