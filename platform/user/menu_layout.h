// Menu layout and drawing (menu_layout.cpp, menu_drawing.cpp): where the items of a bar and of a pop-up
// lie, and how each is drawn. Nothing outside platform/user includes it.
#pragma once

#include <vector>

#include "platform/api/user.h"

namespace platform::user {

struct Menu;
struct MenuItem;

// The bar's items, in coordinates of the band (0, 0 at its top-left), and the band's height with the
// line under it.
struct MenuBarLayout {
    std::vector<RECT> items;
    int height = 0;
};
MenuBarLayout layOutMenuBar(const Menu& menu, int barWidth);

// A pop-up's items in its window's coordinates, inside a one-pixel border; the texts' left edge and the
// shortcuts' right edge.
struct PopupLayout {
    std::vector<RECT> items;
    SIZE size{0, 0};
    int textLeft = 0;
    int shortcutRight = 0;
};
PopupLayout layOutPopup(const Menu& menu);

void drawMenuBarItem(HDC dc, const MenuItem& item, const RECT& r);
void drawPopupFrame(HDC dc, const PopupLayout& layout);
void drawPopupItem(HDC dc, const MenuItem& item, const RECT& r, const PopupLayout& layout);

} // namespace platform::user
