// Choosing a menu item the way a user does with the mouse, for the script driver (platform/automation):
// the window's bar item is opened, then item after item of the pop-ups, and the last one is chosen, with
// every message a user's choice sends (WM_INITMENU, WM_MENUSELECT, WM_INITMENUPOPUP, the closing
// notification, then the posted WM_COMMAND).
#pragma once

#include <functional>
#include <optional>

#include "platform/api/types.h"

namespace platform::user {

// The next item to take in a menu that has just opened: its position, and whether it ends the path.
struct MenuStep {
    int position = -1;
    bool last = false;
};

enum class MenuChoice : uint8_t {
    Chosen,
    NoMenuBar,   // the window has no menu bar
    Missing,     // next found no item
    Greyed,      // the item is greyed or disabled
    OpensMenu,   // the path ends at an item that opens a pop-up
    OpensNoMenu, // the path goes on past an item that opens none
};

// next is asked once for each menu as it opens, the bar first; none ends the choice as Missing. Only
// Chosen chooses anything: otherwise the menu closes as when the user presses Escape.
MenuChoice chooseMenuItemByPositions(HWND window,
                                     const std::function<std::optional<MenuStep>(HMENU menu)>& next);

} // namespace platform::user
