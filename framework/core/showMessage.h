// The message box of the framework: every message the user must see goes through it.
#pragma once

#include "platform/api/types.h"

class Window;

// MessageBox owned by the window (none: no owner); gives the id of the button chosen.
int showMessage(Window* owner, const char* text, const char* caption, UINT type);
