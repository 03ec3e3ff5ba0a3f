// Timers (timers.cpp) as the queue takes them: the next due WM_TIMER for a filter, the time until the
// next one, and a window's timers going with it. Nothing outside platform/user includes it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/user.h"

namespace platform::user {

struct MessageFilter;

bool takeTimer(MSG& message, const MessageFilter& filter, bool remove);
bool timerDue();
// Milliseconds until the next timer is due, none when no timer runs.
std::optional<uint32_t> timeUntilNextTimer();
void killWindowTimers(HWND window);
bool isTimerCallback(HWND window, UINT id, LPARAM callback);

} // namespace platform::user
