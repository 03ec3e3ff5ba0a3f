// The system window procedures of the framework's window classes. Each looks the window's object up in the
// WinMap, builds an Event on its arguments, offers it to the object's virtual handlers and bindings, and
// falls back to the object's default processing.
#pragma once

#include "framework/core/Event.h"
#include "platform/api/types.h"

class HandlerSet;
class Window;

LRESULT genericWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The Menu attached to a window, whose bindings it routes commands to, or none.
HandlerSet* attachedHandlerSet(Window& window);

// The object of a handle, or none (a message before CreateWindow returned, or no WinMap).
Window* windowObject(HWND window);

// What the cases that every procedure shares made of a message: a value to give the system at once, or the
// handlers' result (nonzero = handled).
struct ProcedureStep {
    bool returnNow = false;
    LRESULT value = 0;
    int16_t result = 0;
};
ProcedureStep sharedProcedureStep(Window& window, const Event& event);

// The WM_CTLCOLOR step shared by the procedures: the brush to return, or 0 for default processing.
HBRUSH controlColourBrush(Window& window, const Event& event);
// The shared control brush of the colour, made anew, with the DC's text and background colours set: 0 for
// no background; parent's background takes the parent's colour.
HBRUSH sharedControlBrushFor(COLORREF colour, const Window* parent, HDC dc);
// Marks the system window destroyed, forgets the handle and deletes an autoDelete object (WM_NCDESTROY).
void systemWindowDestroyed(Window& window);
