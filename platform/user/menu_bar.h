// A window's menu bar band (menu_bar.cpp) and its system menu (system_menu.cpp), as the frame lays them
// out and draws them. Nothing outside platform/user includes it.
#pragma once

#include <vector>

#include "platform/api/user.h"

namespace platform::user {

// The menu bar band of the non-client area: its height for the window's width (rows wrap when the
// items do not fit; 0 without a menu bar) and its drawing through the window DC.
int menuBarHeight(HWND window);
int menuBarHeight(HWND window, int windowWidth);
void drawMenuBar(HWND window, HDC windowDC);
// The bar's item rectangles, in window coordinates; empty rectangles for items that are not shown.
std::vector<RECT> menuBarItemRects(HWND window);

// Greys and enables the system menu's items for the window's state, before the menu opens.
void updateSystemMenu(HWND window, HMENU menu);

// Whether the system-menu box is highlighted by the menu loop, so that the frame draws it inverted.
bool systemBoxHighlighted(HWND window);
void highlightSystemBox(HWND window, bool on);

} // namespace platform::user
