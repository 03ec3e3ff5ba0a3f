// The system window procedures of the framework's window classes. Each looks the window's object up in the
// WinMap, builds an Event on its arguments, offers it to the object's virtual handlers and bindings, and
// falls back to the object's default processing.
#pragma once

#include "framework/core/Event.h"
#include "platform/api/types.h"

class Window;

LRESULT genericWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The WM_CTLCOLOR step shared by the procedures: the brush to return, or 0 for default processing.
HBRUSH controlColourBrush(Window& window, const Event& event);
// Marks the system window destroyed, forgets the handle and deletes an autoDelete object (WM_NCDESTROY).
void systemWindowDestroyed(Window& window);
