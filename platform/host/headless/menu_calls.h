// The window manager's menu calls that the headless host uses, declared weak.
// FIXME: the window manager has no menu module yet. Until it exists these calls are null, no window can
// have a menu, and the dump and menu choices go without; once it exists they resolve to it. Remove this
// header then and call the menu functions directly.
#pragma once

#include "platform/api/user.h"

HMENU GetMenu(HWND window) __attribute__((weak));
int GetMenuItemCount(HMENU menu) __attribute__((weak));
UINT GetMenuItemID(HMENU menu, int position) __attribute__((weak));
UINT GetMenuState(HMENU menu, UINT item, UINT flags) __attribute__((weak));
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) __attribute__((weak));
HMENU GetSubMenu(HMENU menu, int position) __attribute__((weak));

namespace platform::host {

inline bool menusAvailable() {
    return GetMenu && GetMenuItemCount && GetMenuItemID && GetMenuState && GetMenuString && GetSubMenu;
}

} // namespace platform::host
