// Menu choices by item texts, and the texts of menu items as a user reads them.
#pragma once

#include <string>
#include <vector>

#include "platform/api/types.h"

namespace platform::automation {

// The item's text as the program set it.
std::string menuItemText(HMENU menu, int position);
// The text as shown: mnemonic markers removed ("&&" stands for one "&").
std::string shownMenuText(const std::string& text);

// Chooses the item that the path of texts leads to in the active window's menu bar through the window
// manager's menus, as a user opening each menu in turn with the mouse would, so the window gets every
// message of such a choice (WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND). Items match by their
// shown text up to any tab, without regard to case, and a trailing "..." may be left out. False, with the
// reason, for an item that is missing or greyed; nothing is chosen then.
bool chooseMenuItemByTexts(const std::vector<std::string>& path, std::string& error);

} // namespace platform::automation
