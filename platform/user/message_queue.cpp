// The message queue and loop: sent messages go straight to the window procedure; posted messages, the
// quit request, input, painting and timers are taken in that order of priority; the host is waited on
// only when the program is idle (nothing posted, no input, nothing to paint, no timer due).
#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "platform/kernel/file_watch.h"
#include "platform/kernel/profile_writes.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/surfaces.h"
#include "platform/user/timers.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

// A program that posts without ever taking messages stops being able to post, as on the original,
// instead of filling memory.
constexpr size_t kQueueLimit = 0x10000;
constexpr uint32_t kWaitForever = UINT32_MAX;

struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int exitCode = 0;
    MSG last{};
};

Queue& queue() {
    static Queue instance;
    return instance;
}

DWORD steadyMilliseconds() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool takePosted(MSG& message, const MessageFilter& filter, bool remove) {
    auto& posted = queue().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!filter.matches(*it)) continue;
        message = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

bool takeQuit(MSG& message, bool remove) {
    Queue& q = queue();
    if (!q.quit) return false;
    message = MSG{0, WM_QUIT, static_cast<WPARAM>(q.exitCode), 0, currentTime(), cursorPosition()};
    if (remove) q.quit = false;
    return true;
}

bool takePaint(MSG& message, const MessageFilter& filter) {
    if (!filter.accepts(WM_PAINT)) return false;
    HWND window = windowToPaint(filter);
    if (!window) return false;
    message = MSG{window, WM_PAINT, 0, 0, currentTime(), cursorPosition()};
    return true;
}

bool idle() {
    const Queue& q = queue();
    return q.posted.empty() && !q.quit && !hasInput() && !paintPending() && !timerDue();
}

enum class Wait : uint8_t { Event, Nothing, Never };

// Waits for one host event, when blocking at most until the next timer is due.
Wait waitForHost(bool block) {
    presentSurfaces();
    std::optional<uint32_t> untilTimer = timeUntilNextTimer();
    if (std::optional<uint32_t> untilLook = kernel::timeUntilFileLook(currentTime()))
        untilTimer = std::min(untilTimer.value_or(*untilLook), *untilLook);
    uint32_t timeout = !block ? 0 : untilTimer ? *untilTimer : kWaitForever;
    host::Driver* host = hostDriver();
    if (!host) {
        // Without a host only timers can wake the program.
        if (!block) return Wait::Nothing;
        if (!untilTimer) return Wait::Never;
        std::this_thread::sleep_for(std::chrono::milliseconds(*untilTimer));
        return Wait::Nothing;
    }
    host::Event event;
    if (!host->waitEvent(event, timeout)) return Wait::Nothing;
    handleHostEvent(std::move(event));
    return Wait::Event;
}

// A watch's window that is gone ends the watch.
bool postFileChange(const kernel::FileChange& change) {
    if (!findWindow(change.window)) return false;
    PostMessage(change.window, WM_FILECHANGE, static_cast<WPARAM>(change.watch), change.what);
    return true;
}

// The first message for the filter. Without blocking, false when none is there; when blocking, false
// only when no message can ever come (no host and no timer). The program asks for its next message when
// it has handled the one before: the profile writes that message made are written now, each file once.
bool nextMessage(MSG& message, const MessageFilter& filter, bool remove, bool block) {
    kernel::flushProfileWrites();
    while (true) {
        if (takePosted(message, filter, remove) || takeQuit(message, remove) ||
            takeInput(message, filter, remove) || takePaint(message, filter) ||
            takeTimer(message, filter, remove)) {
            if (remove) queue().last = message;
            return true;
        }
        // Messages that the filter leaves out may be waiting: then the program is not idle, and only a
        // blocking call, which must wait for its message, asks the host for more.
        if (!block && !idle()) return false;
        // The file changes found while the program waits come before the host's next event.
        if (kernel::lookForFileChanges(currentTime(), postFileChange)) continue;
        Wait result = waitForHost(block);
        if (result == Wait::Never) return false;
        if (!block && result == Wait::Nothing) return false;
    }
}

bool validFilterWindow(HWND window) {
    return window == 0 || findWindow(window) != nullptr;
}

LRESULT deliver(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!procedure) return 0;
    traceMessage(window, message, wParam, lParam);
    return procedure(window, message, wParam, lParam);
}

} // namespace

bool MessageFilter::accepts(UINT message) const {
    if (first == 0 && last == 0) return true;
    return message >= first && message <= last;
}

bool MessageFilter::matches(const MSG& m) const {
    return (window == 0 || m.hwnd == window) && accepts(m.message);
}

void postFirst(const MSG& message) {
    queue().posted.push_front(message);
}

void purgeMessages(HWND window) {
    std::erase_if(queue().posted, [&](const MSG& m) { return m.hwnd == window; });
}

host::Driver* hostDriver() {
    return host::hasDriver() ? &host::driver() : nullptr;
}

void beep() {
    if (host::Driver* host = hostDriver()) host->beep();
}

DWORD currentTime() {
    host::Driver* host = hostDriver();
    return host ? host->now() : steadyMilliseconds();
}

} // namespace platform::user

using namespace platform::user;

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        std::vector<HWND> tops = desktop().children;
        for (HWND top : tops)
            if (Window* w = findWindow(top)) deliver(w->procedure, top, message, wParam, lParam);
        return 0;
    }
    Window* w = findWindow(window);
    return w ? deliver(w->procedure, window, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Queue& q = queue();
    if (window == HWND_BROADCAST) {
        std::vector<HWND> tops = desktop().children;
        for (HWND top : tops)
            PostMessage(top, message, wParam, lParam);
        return TRUE;
    }
    if (window && !findWindow(window)) return FALSE;
    if (q.posted.size() >= kQueueLimit) return FALSE;
    q.posted.push_back(MSG{window, message, wParam, lParam, currentTime(), cursorPosition()});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    queue().quit = true;
    queue().exitCode = exitCode;
}

BOOL GetMessage(LPMSG message, HWND window, UINT first, UINT last) {
    if (!message) return FALSE;
    if (!validFilterWindow(window)) return -1;
    if (!nextMessage(*message, MessageFilter{window, first, last}, true, true)) {
        // Only a program that waits with no host and no timer gets here: it can never receive a message.
        *message = MSG{0, WM_QUIT, 0, 0, currentTime(), cursorPosition()};
    }
    return message->message != WM_QUIT;
}

BOOL PeekMessage(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
    if (!message || !validFilterWindow(window)) return FALSE;
    return nextMessage(*message, MessageFilter{window, first, last}, (remove & PM_REMOVE) != 0, false);
}

LRESULT DispatchMessage(const MSG* message) {
    if (!message) return 0;
    if (message->message == WM_TIMER && message->lParam) {
        // Only the callback of a timer that still runs is called: lParam of a posted message is not trusted.
        if (!isTimerCallback(message->hwnd, message->wParam, message->lParam)) return 0;
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, currentTime());
        return 0;
    }
    Window* w = findWindow(message->hwnd);
    if (!w) return 0;
    return deliver(w->procedure, message->hwnd, message->message, message->wParam, message->lParam);
}

LONG GetMessageTime() {
    return static_cast<LONG>(queue().last.time);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return deliver(procedure, window, message, wParam, lParam);
}

DWORD GetCurrentTime() {
    return currentTime();
}
