// The menu loop (menu_tracking.cpp, menu_keys.cpp): what DefWindowProc does for the menu, and the loop
// that runs a window's bar or system menu from the mouse or the keyboard. Nothing outside platform/user
// includes it.
#pragma once

#include "platform/api/user.h"

namespace platform::user {

// What DefWindowProc does for the menu: the bar pressed with the mouse, Alt, F10 and Alt chords,
// SC_KEYMENU and SC_MOUSEMENU. True when the message was the menu's, with its result.
bool menuDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Runs the menu loop of the window's bar or system menu: from the mouse at a screen point, or from the
// keyboard with a mnemonic character (0: the bar's first item highlighted, ' ': the system menu).
void trackMenuBarWithMouse(HWND window, POINT screenPoint, bool systemBox);
void trackMenuBarWithKey(HWND window, char mnemonic);
// A key other than Alt went down and left the queue: whoever takes it (an accelerator, a dialog), the Alt
// held with it made a chord, so its release opens no menu.
void keyDownTaken(UINT virtualKey);

} // namespace platform::user
