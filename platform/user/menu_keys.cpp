// How the default window procedure enters the menu: a press on the bar or on the system-menu box becomes
// SC_MOUSEMENU (a double click on the box SC_CLOSE); Alt pressed and released alone, F10, and Alt with a
// character become SC_KEYMENU; and the two system commands run the menu loop.
#include "platform/user/menu_loop.h"

namespace platform::user {

namespace {

// Set by Alt going down; any other key before Alt comes up again makes it a chord instead.
bool& altPressedAlone() {
    static bool alone = false;
    return alone;
}

bool altHeld(LPARAM lParam) {
    return (static_cast<uint32_t>(lParam) & (1u << 29)) != 0;
}

bool repeated(LPARAM lParam) {
    return (static_cast<uint32_t>(lParam) & (1u << 30)) != 0;
}

} // namespace

void keyDownTaken(UINT virtualKey) {
    if (virtualKey != VK_MENU) altPressedAlone() = false;
}

bool menuDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_NCLBUTTONDOWN:
        if (wParam != HTMENU && wParam != HTSYSMENU) return false;
        SendMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(SC_MOUSEMENU | wParam), lParam);
        return true;
    case WM_NCLBUTTONDBLCLK:
        // A double click on the system-menu box closes the window, as its Close item does.
        if (wParam != HTSYSMENU) return false;
        SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, lParam);
        return true;
    case WM_KEYDOWN:
        altPressedAlone() = false;
        return false;
    case WM_SYSKEYDOWN:
        if (wParam == VK_MENU) {
            if (!repeated(lParam)) altPressedAlone() = true;
            return true;
        }
        altPressedAlone() = false;
        if (wParam == VK_F10 && !altHeld(lParam)) {
            SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
        return false;
    case WM_SYSKEYUP:
        if (wParam != VK_MENU) return false;
        if (altPressedAlone()) {
            altPressedAlone() = false;
            SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return true;
    case WM_SYSCHAR:
        if (!altHeld(lParam)) return true;
        SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return true;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MOUSEMENU:
            trackMenuBarWithMouse(window, MAKEPOINT(lParam), (wParam & 0x000F) == HTSYSMENU);
            return true;
        case SC_KEYMENU:
            trackMenuBarWithKey(window, static_cast<char>(LOWORD(lParam)));
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

} // namespace platform::user
