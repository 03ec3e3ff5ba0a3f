// SHELL: files dropped on a window from a file manager, and the help viewer behind WinHelp.
//
// A window that called DragAcceptFiles gets WM_DROPFILES with a drop handle in wParam when files are dropped
// on it or on a child of it that accepts none itself. The handle names a global memory block that holds the
// point of the drop and the full paths of the files; the receiver reads it with DragQueryFile and
// DragQueryPoint and frees it with DragFinish.
#pragma once

#include "platform/api/types.h"

// Sets or clears WS_EX_ACCEPTFILES on the window.
void DragAcceptFiles(HWND window, BOOL accept);
// index 0xFFFF: the number of files. Otherwise the file's name: with a buffer, at most size - 1 characters
// of it are copied and NUL-terminated and the count copied is returned; without one, its length. 0 for an
// index or handle that names no file.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
// The drop point in the receiving window's client coordinates; TRUE when it lay in the client area.
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);

// ---- WinHelp ----
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_KEY = 0x0101;

// Shows the help file in the help window, a top-level window of its own: HELP_INDEX (HELP_CONTENTS) at its
// start, HELP_KEY at the first heading that contains the keyword (data points to it, compared without
// regard to case); HELP_QUIT closes the window. FALSE when the file is missing, unreadable or holds no
// help, or the keyword is in no heading.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, LPARAM data);
