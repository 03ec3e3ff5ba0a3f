// Input from the host (host_events.cpp, mouse_input.cpp, keyboard_input.cpp, drop_files.cpp,
// cursor.cpp): host events turned into the queue's input messages, the key and mouse state as the
// program has seen it, and the cursor's position. Nothing outside platform/user includes it.
#pragma once

#include "platform/api/user.h"
#include "platform/host/host.h"

namespace platform::user {

struct MessageFilter;

void handleHostEvent(host::Event event);
bool hasInput();
// The next input message for the filter, made from the oldest host event; false when none is waiting.
bool takeInput(MSG& message, const MessageFilter& filter, bool remove);
// Builds the message for a mouse event; false when the event reaches no window (it is dropped).
bool cookMouseEvent(const host::Event& event, MSG& message);
bool cookKeyEvent(const host::Event& event, MSG& message);
// The key state follows the key messages as the program takes them from the queue.
void noteKeyMessageTaken(const host::Event& event);
void noteMouseMessageTaken(const host::Event& event);
void forgetWindowInput(HWND window);
// Files dropped on a window become WM_DROPFILES for the window under the point.
void dropFiles(const host::Event& event);
POINT cursorPosition();
void setCursorPosition(POINT screenPoint);
WPARAM mouseKeyFlags();
// Whether the mouse button of VK_LBUTTON, VK_RBUTTON or VK_MBUTTON is down as the program has seen it.
bool mouseButtonDown(int virtualKey);

} // namespace platform::user
