// Timers: SetTimer and KillTimer, and the WM_TIMER message that the queue makes when a timer is due and
// nothing else waits, at most one pending per timer, from the host's clock.
#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/timers.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

struct Timer {
    HWND window = 0;
    UINT id = 0;
    uint32_t interval = 0;
    DWORD due = 0;
    TIMERPROC callback = nullptr;
};

std::vector<Timer>& timers() {
    static std::vector<Timer> list;
    return list;
}

// Times are compared as distances on the 32-bit clock, so that its wrap does not stop timers.
bool isDue(const Timer& t, DWORD now) {
    return static_cast<int32_t>(now - t.due) >= 0;
}

auto findTimer(HWND window, UINT id) {
    return std::find_if(timers().begin(), timers().end(),
                        [&](const Timer& t) { return t.window == window && t.id == id; });
}

UINT unusedWindowlessId() {
    static UINT next = 0;
    for (int tries = 0; tries < 0x10000; ++tries) {
        next = static_cast<UINT>(next + 1);
        if (next != 0 && findTimer(0, next) == timers().end()) return next;
    }
    return 0;
}

} // namespace

bool takeTimer(MSG& message, const MessageFilter& filter, bool remove) {
    if (!filter.accepts(WM_TIMER)) return false;
    DWORD now = currentTime();
    Timer* earliest = nullptr;
    for (Timer& t : timers()) {
        if (!isDue(t, now) || (filter.window && t.window != filter.window)) continue;
        if (!earliest || static_cast<int32_t>(t.due - earliest->due) < 0) earliest = &t;
    }
    if (!earliest) return false;
    message = MSG{earliest->window,
                  WM_TIMER,
                  static_cast<WPARAM>(earliest->id),
                  reinterpret_cast<LPARAM>(earliest->callback),
                  now,
                  cursorPosition()};
    if (remove) earliest->due = now + earliest->interval;
    return true;
}

bool timerDue() {
    DWORD now = currentTime();
    return std::any_of(timers().begin(), timers().end(), [&](const Timer& t) { return isDue(t, now); });
}

std::optional<uint32_t> timeUntilNextTimer() {
    if (timers().empty()) return std::nullopt;
    DWORD now = currentTime();
    uint32_t least = UINT32_MAX;
    for (const Timer& t : timers())
        least = std::min<uint32_t>(least, isDue(t, now) ? 0 : t.due - now);
    return least;
}

void killWindowTimers(HWND window) {
    std::erase_if(timers(), [&](const Timer& t) { return t.window == window; });
}

bool isTimerCallback(HWND window, UINT id, LPARAM callback) {
    auto it = findTimer(window, id);
    return it != timers().end() && reinterpret_cast<LPARAM>(it->callback) == callback;
}

} // namespace platform::user

using namespace platform::user;

UINT SetTimer(HWND window, UINT id, UINT elapseMs, TIMERPROC callback) {
    if (window && !findWindow(window)) return 0;
    if (!window) id = unusedWindowlessId();
    if (!window && !id) return 0;
    // A zero interval would make the timer due on every look at the queue.
    uint32_t interval = std::max<uint32_t>(elapseMs, 1);
    DWORD due = currentTime() + interval;
    auto it = findTimer(window, id);
    if (it != timers().end()) {
        *it = Timer{window, id, interval, due, callback};
    } else {
        timers().push_back(Timer{window, id, interval, due, callback});
    }
    return window && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT id) {
    auto it = findTimer(window, id);
    if (it == timers().end()) return FALSE;
    timers().erase(it);
    return TRUE;
}
