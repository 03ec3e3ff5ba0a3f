// The table behind every window handle, and the desktop window at the root of the tree.
//
// Handles are reused as every handle table of the layer reuses them, so that a handle kept after its window
// was destroyed keeps failing instead of naming a newer window.
#include <algorithm>
#include <cstdlib>

#include "platform/kernel/handle_slots.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

// Values below this one are never handed out: 0 is no window and 1 is HWND_BOTTOM; the top two are
// HWND_NOTOPMOST and HWND_TOPMOST (HWND_BROADCAST).
constexpr HWND kFirstHandle = 0x0010;
constexpr HWND kLastHandle = 0xFFFD;

// Handles kept for the layer's own pop-up menus and message boxes with their controls.
constexpr size_t kReservedHandles = 256;
constexpr size_t kProgramWindows = size_t{kLastHandle} - kFirstHandle + 1 - kReservedHandles;

using WindowTable = kernel::HandleSlots<Window>;

WindowTable& table() {
    static WindowTable instance(kFirstHandle, kLastHandle);
    return instance;
}

size_t& liveWindows() {
    static size_t count = 0;
    return count;
}

int& reserveOpen() {
    static int depth = 0;
    return depth;
}

// The number of windows outside ReservedWindows: the whole table less the reserve, or fewer when
// TESSARAL_WINDOW_LIMIT asks for that (so that running out of windows can be tried without making
// thousands of them).
size_t programWindowLimit() {
    static const size_t limit = [] {
        const char* value = std::getenv("TESSARAL_WINDOW_LIMIT");
        char* end = nullptr;
        unsigned long long asked = value ? std::strtoull(value, &end, 10) : 0;
        bool given = value && *value && end && !*end;
        return given ? static_cast<size_t>(std::min<unsigned long long>(asked, kProgramWindows))
                     : kProgramWindows;
    }();
    return limit;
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
    return table().find(handle);
}

HWND addWindow(std::unique_ptr<Window> window) {
    if (reserveOpen() == 0 && liveWindows() >= programWindowLimit()) return 0;
    Window* w = window.get();
    HWND handle = table().add(std::move(window));
    if (!handle) return 0;
    w->handle = handle;
    ++liveWindows();
    return handle;
}

void removeWindow(HWND handle) {
    if (table().take(handle)) --liveWindows();
}

ReservedWindows::ReservedWindows() {
    ++reserveOpen();
}

ReservedWindows::~ReservedWindows() {
    --reserveOpen();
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
    table().forEach([&](HWND handle) { handles.push_back(handle); });
    return handles;
}

} // namespace platform::user

HWND GetDesktopWindow() {
    return platform::user::desktop().handle;
}
