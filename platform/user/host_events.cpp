// Events from the host: input goes into the queue and becomes messages when the program takes it, in
// order, so that each is addressed by the state its predecessors left (capture, focus, activation); the
// desktop's own doings (moving, sizing, activating, closing a window, the end of the session) take effect
// at once.
#include <deque>

#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/surfaces.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

struct InputEntry {
    host::Event event;
    DWORD time = 0;
    bool cooked = false;
    bool cooking = false;
    MSG message{};
};

std::deque<InputEntry>& input() {
    static std::deque<InputEntry> queue;
    return queue;
}

bool isInput(host::EventKind kind) {
    using K = host::EventKind;
    return kind == K::KeyDown || kind == K::KeyUp || kind == K::Char || kind == K::MouseMove ||
           kind == K::MouseDown || kind == K::MouseUp || kind == K::MouseWheel;
}

// A window that may not take input points the user at the window that may.
void redirectToModal(Window& w) {
    beep();
    if (HWND modal = usableOwnedWindow(w.handle)) activateWindow(modal, ActivationSource::Program);
}

// The session ends (the host quits): every top-level window is asked, told, and destroyed, and the
// message loop ends.
void endSession() {
    std::vector<HWND> tops = desktop().children;
    for (HWND top : tops)
        if (findWindow(top) && !SendMessage(top, WM_QUERYENDSESSION, 0, 0)) return;
    for (HWND top : tops)
        if (findWindow(top)) SendMessage(top, WM_ENDSESSION, TRUE, 0);
    for (HWND top : tops)
        if (findWindow(top)) DestroyWindow(top);
    PostQuitMessage(0);
}

void handleWindowEvent(const host::Event& e) {
    using K = host::EventKind;
    Window* w = windowOfHost(e.window);
    if (!w) return;
    HWND handle = w->handle;
    switch (e.kind) {
    case K::Moved:
        if (!(w->style & WS_MINIMIZE))
            setWindowPos(handle, 0, e.x, e.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                         PositionSource::Host);
        break;
    case K::Resized:
        if (!(w->style & WS_MINIMIZE))
            setWindowPos(handle, 0, 0, 0, e.width, e.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
                         PositionSource::Host);
        break;
    case K::Activated:
        if (acceptsInput(*w)) {
            activateWindow(handle, ActivationSource::Host);
        } else if (HWND modal = usableOwnedWindow(handle)) {
            activateWindow(modal, ActivationSource::Program);
        }
        break;
    case K::Deactivated:
        if (GetActiveWindow() == handle) activateWindow(0, ActivationSource::Host);
        break;
    case K::Exposed:
        presentWholeSurface(e.window);
        break;
    case K::Minimized:
        if (!(w->style & WS_MINIMIZE)) ShowWindow(handle, SW_MINIMIZE);
        break;
    case K::Restored:
        if (w->style & WS_MINIMIZE) ShowWindow(handle, SW_RESTORE);
        break;
    case K::CloseRequested:
        if (acceptsInput(*w)) {
            PostMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            redirectToModal(*w);
        }
        break;
    default:
        break;
    }
}

bool cook(InputEntry& entry) {
    using K = host::EventKind;
    bool made = entry.event.kind == K::KeyDown || entry.event.kind == K::KeyUp || entry.event.kind == K::Char
                    ? cookKeyEvent(entry.event, entry.message)
                    : cookMouseEvent(entry.event, entry.message);
    entry.message.time = entry.time;
    entry.message.pt = cursorPosition();
    return made;
}

} // namespace

void handleHostEvent(host::Event event) {
    using K = host::EventKind;
    if (isInput(event.kind)) {
        auto& queue = input();
        // Moves that the program has not yet seen merge into the latest, as on the original.
        if (event.kind == K::MouseMove && !queue.empty() && queue.back().event.kind == K::MouseMove &&
            !queue.back().cooked && !queue.back().cooking) {
            queue.back().event = std::move(event);
            queue.back().time = currentTime();
            return;
        }
        queue.push_back(InputEntry{std::move(event), currentTime()});
        return;
    }
    if (event.kind == K::Quit) {
        endSession();
        return;
    }
    if (event.kind == K::DropFiles) {
        dropFiles(event);
        return;
    }
    handleWindowEvent(event);
}

bool hasInput() {
    return !input().empty();
}

bool takeInput(MSG& message, const MessageFilter& filter, bool remove) {
    auto& queue = input();
    while (!queue.empty()) {
        // A handler that looks at the queue while the oldest event is being addressed sees no input.
        if (queue.front().cooking) return false;
        if (!queue.front().cooked) {
            queue.front().cooking = true;
            bool made = cook(queue.front());
            queue.front().cooking = false;
            if (!made) {
                queue.pop_front();
                continue;
            }
            queue.front().cooked = true;
        }
        InputEntry& entry = queue.front();
        if (!filter.matches(entry.message)) return false;
        message = entry.message;
        if (remove) {
            host::Event taken = std::move(entry.event);
            queue.pop_front();
            if (taken.kind == host::EventKind::KeyDown || taken.kind == host::EventKind::KeyUp) {
                noteKeyMessageTaken(taken);
            } else {
                noteMouseMessageTaken(taken);
            }
        }
        return true;
    }
    return false;
}

} // namespace platform::user
