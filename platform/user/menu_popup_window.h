// The windows that show open pop-up menus (menu_popup_window.cpp), for the menu loop. Nothing outside
// platform/user includes it.
#pragma once

#include "platform/api/user.h"

namespace platform::user {

// A pop-up opens at a screen point, moved to stay on the screen: when it would leave the right or bottom
// edge it opens to the left of avoidLeft or above avoidTop instead.
HWND openPopupWindow(HWND owner, HMENU menu, POINT at, int avoidLeft, int avoidTop);
void closePopupWindow(HWND popup);
// The item's rectangle on the screen; empty for a bad position.
RECT popupItemScreenRect(HWND popup, int position);
// The item under a screen point: its position, -1 on the pop-up but on no item, -2 off the pop-up.
int popupItemAt(HWND popup, POINT screenPoint);

} // namespace platform::user
