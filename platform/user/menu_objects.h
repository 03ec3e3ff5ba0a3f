// The menus behind HMENU handles (menu_objects.cpp): their items, finding a menu or an item, what goes
// with a window, and a change of items that their open pop-up shows (menu_popup_window.cpp). Nothing
// outside platform/user includes it.
#pragma once

#include <string>
#include <vector>

#include "platform/api/user.h"

namespace platform::user {

struct Window;

struct MenuItem {
    UINT flags = 0; // the MF_ kind and state bits, MF_HILITE while the item is highlighted
    UINT id = 0;    // the command id; for a pop-up item, the pop-up's handle
    HMENU popup = 0;
    std::string text;   // empty for separators and bitmaps
    HBITMAP bitmap = 0; // for MF_BITMAP
};

struct Menu {
    HMENU handle = 0;
    bool popupKind = false; // made by CreatePopupMenu (or loaded as a pop-up), not as a bar
    bool systemMenu = false;
    std::vector<MenuItem> items;
    unsigned revision = 0; // changes with its items, so that layouts made before are known stale
};

Menu* findMenu(HMENU handle);
// The item at a position, or by command id searched through the pop-ups too; the menu that holds it is
// put in holder.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags, Menu** holder = nullptr);
// Called as a window goes: its menu bar and its system menu are destroyed with it.
void destroyWindowMenus(Window& w);
// Notes that a menu's items changed: a layout made before is stale, and a pop-up that shows it is laid out
// and drawn again.
void menuChanged(HMENU menu);

// The item's text as shown: mnemonic markers taken out ("&&" stands for one "&"), and its mnemonic in
// upper case (0 when none).
std::string shownItemText(const std::string& text, char* mnemonic = nullptr);

} // namespace platform::user
