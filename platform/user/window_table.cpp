// The table behind every window handle, and the desktop window at the root of the tree.
//
// Handles are handed out in increasing order and freed values come back oldest first, only after every
// value has been used once, so that a handle kept after its window was destroyed keeps failing instead of
// naming a newer window.
#include <deque>

#include "platform/user/user_private.h"

namespace platform::user {

namespace {

// Values below this one are never handed out: 0 is no window and 1 is HWND_BOTTOM; the top two are
// HWND_NOTOPMOST and HWND_TOPMOST (HWND_BROADCAST).
constexpr HWND kFirstHandle = 0x0010;
constexpr HWND kLastHandle = 0xFFFD;

struct WindowTable {
    std::vector<std::unique_ptr<Window>> slots = std::vector<std::unique_ptr<Window>>(kFirstHandle);
    std::deque<HWND> freed;
};

WindowTable& table() {
    static WindowTable instance;
    return instance;
}

LRESULT desktopProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The desktop's background belongs to the host; it paints nothing of its own.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProc(window, message, wParam, lParam);
}

HWND makeDesktop() {
    auto w = std::make_unique<Window>();
    static WindowClass desktopClass = [] {
        WindowClass c;
        c.name = "#32769";
        c.procedure = desktopProcedure;
        return c;
    }();
    SIZE screen = hostDriver() ? hostDriver()->screenSize() : SIZE{1024, 768};
    w->windowClass = &desktopClass;
    w->procedure = desktopProcedure;
    w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    w->rect = makeRect(0, 0, screen.cx, screen.cy);
    w->client = w->rect;
    return addWindow(std::move(w));
}

} // namespace

Window* findWindow(HWND handle) {
    WindowTable& t = table();
    return handle < t.slots.size() ? t.slots[handle].get() : nullptr;
}

HWND addWindow(std::unique_ptr<Window> window) {
    WindowTable& t = table();
    HWND handle = 0;
    if (t.slots.size() <= kLastHandle) {
        handle = static_cast<HWND>(t.slots.size());
        t.slots.push_back(nullptr);
    } else if (!t.freed.empty()) {
        handle = t.freed.front();
        t.freed.pop_front();
    } else {
        return 0;
    }
    window->handle = handle;
    t.slots[handle] = std::move(window);
    return handle;
}

void removeWindow(HWND handle) {
    WindowTable& t = table();
    if (handle >= t.slots.size() || !t.slots[handle]) return;
    // The slot is emptied first, so that anything the window's destruction calls sees the handle as stale.
    std::unique_ptr<Window> window = std::move(t.slots[handle]);
    t.freed.push_back(handle);
}

Window& desktop() {
    static HWND handle = makeDesktop();
    Window& d = *findWindow(handle);
    // The desktop is the screen, which a newly started host may have given another size.
    if (host::Driver* host = hostDriver()) {
        SIZE screen = host->screenSize();
        d.rect = d.client = makeRect(0, 0, screen.cx, screen.cy);
    }
    return d;
}

std::vector<HWND> allWindows() {
    std::vector<HWND> handles;
    const WindowTable& t = table();
    for (size_t i = 0; i < t.slots.size(); ++i)
        if (t.slots[i]) handles.push_back(static_cast<HWND>(i));
    return handles;
}

} // namespace platform::user

HWND GetDesktopWindow() {
    return platform::user::desktop().handle;
}
