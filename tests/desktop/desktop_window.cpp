// A small program of the layer for the end-to-end test of the desktop host: one overlapped window of the
// window manager, started the way the viewer starts its host, that prints the messages a user's input
// makes. It stands in for the viewer until the viewer runs.
#include <cstdio>
#include <string>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/host/host.h"

namespace {

constexpr COLORREF kClientColor = RGB(0, 160, 0);

// Each report is one line, flushed at once: standard output into a pipe is block buffered, so a
// reader waiting for a line would otherwise see nothing until the buffer filled or the program
// ended.
void report(const char* format, auto... values) {
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

// Apart from WM_DESTROY, a reported message still goes on to DefWindowProc, so reporting does not
// replace the default handling.
LRESULT windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        report("WM_ACTIVATE %u", static_cast<unsigned>(wParam));
        break;
    case WM_SETFOCUS:
        report("WM_SETFOCUS");
        break;
    case WM_KEYDOWN:
        report("WM_KEYDOWN 0x%02X", static_cast<unsigned>(wParam));
        break;
    case WM_SYSKEYDOWN:
        report("WM_SYSKEYDOWN 0x%02X", static_cast<unsigned>(wParam));
        break;
    case WM_CHAR:
        report("WM_CHAR 0x%02X", static_cast<unsigned>(wParam));
        break;
    case WM_LBUTTONDOWN:
        report("WM_LBUTTONDOWN %d %d", LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        report("WM_LBUTTONDBLCLK %d %d", LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_MOVE:
        // The casts keep the sign of each 16-bit half: a window moved to x = -8 arrives as 0xFFF8
        // and prints as -8, not 65528.
        report("WM_MOVE %d %d", static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        break;
    case WM_DESTROY:
        report("WM_DESTROY");
        // Makes GetMessage return 0, which ends the loop in main; the 0 given here comes back as
        // msg.wParam.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    if (!platform::startHost(argc, argv, error)) {
        std::fprintf(stderr, "desktop_window: %s\n", error.c_str());
        return 2;
    }
    WNDCLASS wc{};
    // Without this style the second press of a double click arrives as another WM_LBUTTONDOWN and
    // WM_LBUTTONDBLCLK is never sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = windowProcedure;
    wc.hbrBackground = CreateSolidBrush(kClientColor);
    wc.lpszClassName = "DesktopWindow";
    RegisterClass(&wc);
    HWND window = CreateWindow("DesktopWindow", "Desktop Window", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, 0,
                               0, 0, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    POINT origin{0, 0};
    // Turns the client area's corner (0, 0) into screen coordinates, which differ from the
    // window's own position by its frame and caption.
    ClientToScreen(window, &origin);
    report("client %d %d", origin.x, origin.y);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Posts the WM_CHAR that belongs to a key press; without it only the key messages would be
        // reported.
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    report("exit %d", static_cast<int>(msg.wParam));
    DeleteObject(wc.hbrBackground);
    platform::stopHost();
    return static_cast<int>(msg.wParam);
}
