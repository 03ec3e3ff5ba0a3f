// What a bar in a frame's margin passes on to its frame: the commands of its buttons and the help
// selections that the frame's status bar shows.
#pragma once

#include "framework/core/Window.h"

// Sends WM_COMMAND (only while the frame's window exists) and WM_MENUSELECT on to the frame and sets result;
// false for every other message, which the bar handles itself.
bool forwardToOwnerFrame(const Window* frame, const Event* event, LRESULT& result);
