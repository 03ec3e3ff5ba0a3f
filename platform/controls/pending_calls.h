// Calls of another part of the window manager that is still being written (the window scroll bars),
// declared weak so that the controls link without them; every use checks that the call exists and
// otherwise does without it.
#pragma once

#include "platform/api/user.h"

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) __attribute__((weak));
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) __attribute__((weak));
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) __attribute__((weak));
