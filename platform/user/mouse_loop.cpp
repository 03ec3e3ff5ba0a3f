// The loop that the frame's mouse presses run until the button is released: moving and sizing, the
// caption boxes and the window scroll bars.
#include "platform/user/non_client.h"

namespace platform::user {

namespace {

bool isMouse(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool isKey(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

POINT screenPointOf(const MSG& msg) {
    if (!isMouse(msg.message)) {
        POINT p;
        GetCursorPos(&p);
        return p;
    }
    POINT p = MAKEPOINT(msg.lParam);
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &p);
    return p;
}

} // namespace

void runMouseLoop(HWND window, const std::function<bool(const MSG& message, POINT screenPoint)>& handle) {
    SetCapture(window);
    while (findWindow(window) && GetCapture() == window) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        bool ours = isMouse(msg.message) || isKey(msg.message) ||
                    (msg.message == WM_TIMER && !msg.hwnd && !msg.lParam);
        if (!ours) {
            DispatchMessage(&msg);
            continue;
        }
        if (!handle(msg, screenPointOf(msg))) break;
    }
    if (GetCapture() == window) ReleaseCapture();
}

} // namespace platform::user
