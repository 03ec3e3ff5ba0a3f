// The queue's internal entry points (message_queue.cpp): messages and the filters of GetMessage and
// PeekMessage, putting a message first, dropping a window's messages, the time of a message, the message
// spy (message_trace.cpp), the host and the warning sound. Nothing outside platform/user includes it.
#pragma once

#include "platform/api/user.h"
#include "platform/host/host.h"

namespace platform::user {

inline MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, 0, POINT{0, 0}};
}

struct MessageFilter {
    HWND window = 0;
    UINT first = 0;
    UINT last = 0;
    bool matches(const MSG& m) const;
    bool accepts(UINT message) const;
};
// Puts the message first in the queue (the character that TranslateMessage makes of a key).
void postFirst(const MSG& message);
// Drops every queued message for the window (it is gone).
void purgeMessages(HWND window);
DWORD currentTime();
// The message spy: with TESSARAL_TRACE naming "msg", every message delivered to a window procedure is
// written to standard error by its name, with its window and parameters.
void traceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The host when one is installed.
host::Driver* hostDriver();
// The warning sound of input that no window may take.
void beep();

} // namespace platform::user
