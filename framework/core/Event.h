// The record every handler receives: the window procedure's own arguments, as one Event. A handler returns
// a 16-bit value, nonzero meaning handled.
#pragma once

#include "platform/api/types.h"

struct Event {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND window;

    WORD lowWord() const { return LOWORD(lParam); }
    WORD highWord() const { return HIWORD(lParam); }
};
