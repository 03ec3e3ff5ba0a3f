// TranslateMDISysAccel: the keys of the active MDI child's system menu, Ctrl+F4 (close), Ctrl+F6 (next
// child) and Ctrl+Shift+F6 (previous child), become WM_SYSCOMMAND for the active child when they are
// pressed in any window of its frame.
#include "platform/user/mdi_private.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

using namespace platform::user;

BOOL TranslateMDISysAccel(HWND client, LPMSG message) {
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
    mdi::ClientState* state = mdi::clientState(client);
    if (!state || !IsWindow(state->active) || !IsWindowEnabled(state->active)) return FALSE;
    bool alt = (static_cast<uint32_t>(message->lParam) & (1u << 29)) != 0;
    if (alt || GetKeyState(VK_CONTROL) >= 0) return FALSE;
    UINT command = 0;
    if (message->wParam == VK_F4) command = SC_CLOSE;
    if (message->wParam == VK_F6) command = GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW;
    if (!command) return FALSE;
    Window* target = findWindow(message->hwnd);
    Window* clientWindow = findWindow(client);
    if (!target || !clientWindow || topLevelOf(*target) != topLevelOf(*clientWindow)) return FALSE;
    SendMessage(state->active, WM_SYSCOMMAND, command, static_cast<LPARAM>(message->wParam));
    return TRUE;
}
