// The system menu: each window with WS_SYSMENU gets its own copy on the first GetSystemMenu, with the
// items its style allows; the copy goes with the window or when the program reverts it. Before it opens,
// its items are greyed for the window's state.
#include <map>

#include "platform/user/menu_bar.h"
#include "platform/user/menu_objects.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Keeps one menu handle per window in a map that GetSystemMenu fills, reuses and, on revert,
// clears for that window. makeSystemMenu picks the items from the style at the time the copy is
// made, so later style changes do not add or remove items. updateSystemMenu does not touch the
// map: it greys items, by command id, in whichever menu it is handed.
std::map<HWND, HMENU>& copies() {
    static std::map<HWND, HMENU> menus;
    return menus;
}

HMENU makeSystemMenu(const Window& w) {
    HMENU menu = CreatePopupMenu();
    if (Menu* m = findMenu(menu)) m->systemMenu = true;
    bool child = isChild(w);
    if (w.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    if (w.style & WS_THICKFRAME) AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
    if (w.style & WS_MINIMIZEBOX) AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    if (w.style & WS_MAXIMIZEBOX) AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, child ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    if (child) {
        AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    } else {
        AppendMenu(menu, MF_STRING, SC_TASKLIST, "S&witch To...\tCtrl+Esc");
    }
    return menu;
}

} // namespace

void updateSystemMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    if (!w) return;
    bool minimized = (w->style & WS_MINIMIZE) != 0;
    bool maximized = (w->style & WS_MAXIMIZE) != 0;
    auto enable = [&](UINT id, bool on) {
        EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    // A maximised window, for example, keeps Restore and Minimize while Move, Size and Maximize go
    // grey; a minimised one can still be moved or maximised.
    enable(SC_RESTORE, minimized || maximized);
    enable(SC_MOVE, !maximized);
    enable(SC_SIZE, !minimized && !maximized);
    enable(SC_MINIMIZE, !minimized);
    enable(SC_MAXIMIZE, !maximized);
    bool closable = !(w->windowClass && (w->windowClass->style & CS_NOCLOSE));
    enable(SC_CLOSE, closable);
}

} // namespace platform::user

using namespace platform::user;

HMENU GetSystemMenu(HWND window, BOOL revert) {
    Window* w = findWindow(window);
    auto& menus = copies();
    auto it = menus.find(window);
    if (revert) {
        // Reverting comes before the window is checked, so a copy can be dropped even when its
        // window is gone. The menu is destroyed first because erasing the entry loses its handle.
        if (it != menus.end()) {
            DestroyMenu(it->second);
            menus.erase(it);
        }
        return 0;
    }
    if (!w || !(w->style & WS_SYSMENU)) return 0;
    // An entry whose menu no longer exists is not returned; the assignment below replaces it.
    if (it != menus.end() && findMenu(it->second)) return it->second;
    HMENU menu = makeSystemMenu(*w);
    menus[window] = menu;
    return menu;
}
