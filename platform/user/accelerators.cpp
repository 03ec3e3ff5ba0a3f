// TranslateAccelerator over the tables LoadAccelerators gives: a global block of 5-byte entries (flag
// byte, key word, command-id word; 0x80 in the flags marks the last entry). Virtual-key entries match
// key-down messages with exactly their Shift, Ctrl and Alt; character entries match WM_CHAR (WM_SYSCHAR
// with FALT). A command that is an item of the window's menu is first announced with WM_INITMENU and
// WM_INITMENUPOPUP, as if the user opened the menu, and is not sent while its item is greyed; an item
// of the system menu becomes WM_SYSCOMMAND.
#include <optional>

#include "platform/api/kernel.h"
#include "platform/user/menu_bar.h"
#include "platform/user/menu_objects.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

constexpr BYTE kLastEntry = 0x80;
constexpr size_t kEntrySize = 5;

struct Accelerator {
    BYTE flags;
    WORD key;
    WORD command;
};

bool matches(const Accelerator& a, const MSG& msg) {
    bool keyMessage = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool charMessage = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    bool alt = (static_cast<uint32_t>(msg.lParam) & (1u << 29)) != 0;
    if (a.flags & FVIRTKEY) {
        if (!keyMessage || a.key != msg.wParam) return false;
        bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
        return shift == ((a.flags & FSHIFT) != 0) && ctrl == ((a.flags & FCONTROL) != 0) &&
               alt == ((a.flags & FALT) != 0);
    }
    return charMessage && a.key == msg.wParam && alt == ((a.flags & FALT) != 0);
}

std::optional<Accelerator> findAccelerator(HACCEL table, const MSG& msg) {
    auto* bytes = static_cast<const BYTE*>(GlobalLock(table));
    if (!bytes) return std::nullopt;
    uint64_t size = GlobalSize(table);
    std::optional<Accelerator> found;
    for (size_t at = 0; at + kEntrySize <= size; at += kEntrySize) {
        Accelerator a{bytes[at], static_cast<WORD>(bytes[at + 1] | (bytes[at + 2] << 8)),
                      static_cast<WORD>(bytes[at + 3] | (bytes[at + 4] << 8))};
        if (matches(a, msg)) {
            found = a;
            break;
        }
        if (a.flags & kLastEntry) break;
    }
    GlobalUnlock(table);
    return found;
}

// Where the pop-up sits: the menu that holds it and its position there.
bool findHolder(HMENU root, HMENU popup, HMENU& holder, int& position) {
    Menu* menu = findMenu(root);
    if (!menu) return false;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        if (menu->items[i].popup == popup) {
            holder = root;
            position = static_cast<int>(i);
            return true;
        }
    }
    for (const MenuItem& item : menu->items)
        if (item.popup && item.popup != root && findHolder(item.popup, popup, holder, position)) return true;
    return false;
}

// Announces the menu of the command as the user opening it would; false when the item is greyed then.
bool announceMenu(HWND window, HMENU root, UINT command, bool system) {
    Window* w = findWindow(window);
    bool quiet = !w || (w->style & WS_DISABLED) || GetCapture() || ((w->style & WS_MINIMIZE) && !system);
    Menu* holder = nullptr;
    if (!findMenuItem(root, command, MF_BYCOMMAND, &holder)) return true;
    if (!quiet) {
        SendMessage(window, WM_INITMENU, system ? root : GetMenu(window), 0);
        HMENU parent = 0;
        int position = 0;
        if (holder->handle == root && system) {
            SendMessage(window, WM_INITMENUPOPUP, root, MAKELPARAM(0, TRUE));
        } else if (findHolder(root, holder->handle, parent, position)) {
            SendMessage(window, WM_INITMENUPOPUP, holder->handle,
                        MAKELPARAM(static_cast<WORD>(position), system));
        }
    }
    MenuItem* item = findMenuItem(root, command, MF_BYCOMMAND);
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

} // namespace

} // namespace platform::user

using namespace platform::user;

int TranslateAccelerator(HWND window, HACCEL table, LPMSG message) {
    if (!message || !table || !IsWindow(window)) return 0;
    std::optional<Accelerator> found = findAccelerator(table, *message);
    if (!found) return 0;
    WPARAM command = found->command;
    HMENU bar = GetMenu(window);
    HMENU system = GetSystemMenu(window, FALSE);
    bool inBar = bar && findMenuItem(bar, command, MF_BYCOMMAND);
    bool inSystem = !inBar && system && findMenuItem(system, command, MF_BYCOMMAND);
    if (inBar || inSystem) {
        if (inSystem) updateSystemMenu(window, system);
        if (!announceMenu(window, inBar ? bar : system, command, inSystem)) return 1;
    }
    if (!IsWindow(window)) return 1;
    SendMessage(window, inSystem ? WM_SYSCOMMAND : WM_COMMAND, command, MAKELPARAM(0, 1));
    return 1;
}
