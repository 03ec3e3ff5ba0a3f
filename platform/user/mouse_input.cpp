// Mouse input: which window a mouse event is for (the capture window, else the one under the cursor and
// its hit-test code), activation by a click (WM_MOUSEACTIVATE), the cursor (WM_SETCURSOR), double clicks
// for classes with CS_DBLCLKS, the MK_ flags, and the capture calls.
#include <cstdlib>

#include "platform/api/look.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Turns one host mouse event into at most one window message. cookMouseEvent picks the target,
// sends it the hit-test, activation and cursor questions directly, and fills in the message; false
// means that the event yields none. Those sends run window procedures that may destroy the target,
// so it is looked up again after them. Capture, held buttons and the last press live in one shared
// state; the held buttons change only in noteMouseMessageTaken, which has to follow for later
// flags to be right.
struct LastClick {
    int button = 0;
    HWND window = 0;
    DWORD time = 0;
    POINT point{0, 0};
    bool wasDouble = false;
};

struct MouseState {
    HWND capture = 0;
    // Indexed by the host's button number less one: 0 left, 1 right, 2 middle, the same order as
    // the tables below.
    bool buttons[4] = {};
    UINT doubleClickTime = 500;
    LastClick last;
};

MouseState& state() {
    static MouseState instance;
    return instance;
}

// Messages of each button (left, right, middle): down, up, double click, for the client area and for
// the frame.
constexpr UINT kClientMessages[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                        {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                        {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
constexpr UINT kFrameMessages[3][3] = {{WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK},
                                       {WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK},
                                       {WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK}};
constexpr WPARAM kButtonFlags[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
constexpr int kButtonKeys[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// Packs x into the low word and y into the high word, 16 bits each: (10, 20) gives 0x0014000A, and
// -5 is stored as 0xFFFB.
LPARAM pointParam(POINT p) {
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

bool isDoubleClick(const host::Event& e, HWND target, POINT point, DWORD now) {
    const LastClick& last = state().last;
    // A press that made a double click cannot begin another, so four quick presses give down,
    // double, down, double.
    if (last.wasDouble || last.button != e.button || last.window != target) return false;
    // The host's own click count is enough; time and distance are then not compared.
    if (e.clicks >= 2) return true;
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 5 is 21 ms.
    return now - last.time <= state().doubleClickTime &&
           std::abs(point.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(point.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// The window under the point that takes mouse input, and where on it the point lies.
HWND targetAt(POINT point, int& hit) {
    HWND target = WindowFromPoint(point);
    while (target) {
        // The signed 16-bit cast is needed because HTTRANSPARENT is -1; LOWORD alone would give
        // 65535 and never match it.
        hit = static_cast<int16_t>(LOWORD(SendMessage(target, WM_NCHITTEST, 0, pointParam(point))));
        Window* w = findWindow(target);
        if (!w) return 0;
        if (hit != HTTRANSPARENT) return target;
        target = windowBeneath(target, point);
    }
    return 0;
}

// A press in a window asks it whether to activate its top-level window; false when the press is eaten.
bool activateByClick(HWND target, int hit, UINT message) {
    Window* w = findWindow(target);
    Window* top = w ? topLevelOf(*w) : nullptr;
    if (!top) return false;
    HWND topHandle = top->handle;
    // A press on the active top-level window itself needs no question; a child is asked even when
    // its top-level window is already active.
    if (topHandle == GetActiveWindow() && !isChild(*w)) return true;
    LRESULT answer =
        SendMessage(target, WM_MOUSEACTIVATE, topHandle, MAKELPARAM(static_cast<WORD>(hit), message));
    // A window procedure that returns 0 has made no choice, which counts as plain activation.
    if (answer == 0) answer = MA_ACTIVATE;
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && GetActiveWindow() != topHandle)
        activateWindow(topHandle, ActivationSource::Click);
    return answer != MA_ACTIVATEANDEAT && answer != 4; // 4: no activation, and eaten
}

} // namespace

WPARAM mouseKeyFlags() {
    const MouseState& s = state();
    WPARAM flags = 0;
    for (int i = 0; i < 3; ++i)
        if (s.buttons[i]) flags |= kButtonFlags[i];
    // GetKeyState sets the top bit for a key that is down, which makes its result negative.
    if (GetKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
    return flags;
}

bool cookMouseEvent(const host::Event& e, MSG& message) {
    using K = host::EventKind;
    MouseState& s = state();
    POINT point{clampCoordinate(e.x), clampCoordinate(e.y)};
    setCursorPosition(point);
    // A button number outside 1 to 3, as a move may carry, becomes 0 so that the table indexes
    // below stay in range.
    int button = e.button >= 1 && e.button <= 3 ? e.button - 1 : 0;
    if (e.kind == K::MouseWheel) {
        // The wheel goes to the focus window, else the active one, wherever the cursor is. Its
        // point stays in screen coordinates.
        HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
        Window* w = findWindow(target);
        if (!w || !acceptsInput(*w)) return false;
        message = makeMessage(target, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<int16_t>(e.wheelDelta)),
                              pointParam(point));
        return true;
    }
    HWND target = s.capture && findWindow(s.capture) ? s.capture : 0;
    // With a capture no hit test is made: the event counts as client area even when the point lies
    // outside the window.
    int hit = HTCLIENT;
    if (!target) target = targetAt(point, hit);
    Window* w = findWindow(target);
    if (!w) return false;
    bool down = e.kind == K::MouseDown;
    if (!s.capture && !acceptsInput(*w)) {
        SetCursor(LoadCursor(0, IDC_ARROW));
        if (down) {
            beep();
            Window* top = topLevelOf(*w);
            // A press on a window that takes no input brings forward the usable window owned by
            // its top-level window, if there is one.
            if (HWND modal = top ? usableOwnedWindow(top->handle) : 0)
                activateWindow(modal, ActivationSource::Program);
        }
        return false;
    }
    UINT kind = 0; // down, up, double click
    UINT id = e.kind == K::MouseMove ? WM_MOUSEMOVE : 0;
    if (down || e.kind == K::MouseUp) {
        kind = down ? 0 : 1;
        if (down) {
            DWORD now = currentTime();
            bool dbl = isDoubleClick(e, target, point, now);
            bool clientDouble =
                dbl && hit == HTCLIENT && w->windowClass && (w->windowClass->style & CS_DBLCLKS);
            // In the client area a double click needs a class with CS_DBLCLKS; on the frame it
            // does not. Otherwise the second press is an ordinary down.
            if ((hit == HTCLIENT && clientDouble) || (hit != HTCLIENT && dbl)) kind = 2;
            // Recorded before activation, so a press that is eaten there still counts as the first
            // of a double click.
            s.last = LastClick{e.button, target, now, point, kind == 2};
        }
        id = hit == HTCLIENT ? kClientMessages[button][kind] : kFrameMessages[button][kind];
    } else if (hit != HTCLIENT) {
        id = WM_NCMOUSEMOVE;
    }
    // Activation comes before the cursor question and the press itself, and an eaten press ends
    // here without a message.
    if (down && !s.capture) {
        if (!activateByClick(target, hit, id)) return false;
        if (!findWindow(target)) return false;
    }
    if (!s.capture) {
        SendMessage(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), id));
        if (!findWindow(target)) return false;
    }
    WPARAM flags = mouseKeyFlags();
    if (e.modifiers & host::ShiftDown) flags |= MK_SHIFT;
    if (e.modifiers & host::CtrlDown) flags |= MK_CONTROL;
    // The recorded buttons do not include this event yet, so its own bit is set or cleared by
    // hand. With the right button held, a left press carries both flags and the left release only
    // MK_RBUTTON.
    if (down) flags |= kButtonFlags[button];
    if (e.kind == K::MouseUp) flags &= ~kButtonFlags[button];
    // Client messages carry the key flags and client coordinates; frame messages carry the hit
    // code and screen coordinates. With the client origin at (100, 50), the point (130, 60)
    // becomes (30, 10).
    if (hit == HTCLIENT) {
        POINT client = point;
        ScreenToClient(target, &client);
        message = makeMessage(target, id, flags, pointParam(client));
    } else {
        message = makeMessage(target, id, static_cast<WPARAM>(hit), pointParam(point));
    }
    return true;
}

void noteMouseMessageTaken(const host::Event& e) {
    if (e.button < 1 || e.button > 3) return;
    if (e.kind == host::EventKind::MouseDown) state().buttons[e.button - 1] = true;
    if (e.kind == host::EventKind::MouseUp) state().buttons[e.button - 1] = false;
}

bool mouseButtonDown(int virtualKey) {
    for (int i = 0; i < 3; ++i)
        if (kButtonKeys[i] == virtualKey) return state().buttons[i];
    return false;
}

void forgetWindowInput(HWND window) {
    MouseState& s = state();
    if (s.capture == window) {
        s.capture = 0;
        if (hostDriver()) hostDriver()->captureMouse(false);
    }
    // Without this, a press in a new window that got the same handle could complete the old
    // window's double click.
    if (s.last.window == window) s.last = LastClick{};
}

} // namespace platform::user

using namespace platform::user;

HWND SetCapture(HWND window) {
    MouseState& s = state();
    HWND previous = findWindow(s.capture) ? s.capture : 0;
    if (!findWindow(window)) return previous;
    s.capture = window;
    // The host is told only when no live window held the capture; passing it from one window to
    // another makes no second call.
    if (!previous && hostDriver()) hostDriver()->captureMouse(true);
    return previous;
}

void ReleaseCapture() {
    MouseState& s = state();
    if (!s.capture) return;
    s.capture = 0;
    if (hostDriver()) hostDriver()->captureMouse(false);
}

HWND GetCapture() {
    MouseState& s = state();
    // A stored handle whose window no longer exists is reported as no capture.
    return findWindow(s.capture) ? s.capture : 0;
}

UINT GetDoubleClickTime() {
    return state().doubleClickTime;
}
