// Where the parts of a window's frame lie (non_client_layout.cpp): the caption and its boxes, the menu
// bar, the window scroll bars and the client area, the hit test over them, and the frame's painting
// (non_client.cpp). Nothing outside platform/user includes it.
#pragma once

#include "platform/api/user.h"

namespace platform::user {

struct Window;

// The parts of a window's frame, in window coordinates (0, 0 at the window's top-left).
struct NonClientLayout {
    RECT client{};
    RECT caption{};   // empty without WS_CAPTION
    RECT systemBox{}; // the system-menu box at the caption's left
    RECT minimizeBox{};
    RECT maximizeBox{};
    RECT menuBar{};
    RECT verticalBar{};
    RECT horizontalBar{};
    RECT sizeBox{}; // where the two scroll bars meet
    int frameX = 0; // width of the left and right frame
    int frameY = 0;
    bool thickFrame = false;
};
// menuHeight: the menu bar band's height (menuBarHeight), 0 without a menu bar.
NonClientLayout nonClientLayout(DWORD style, DWORD exStyle, int menuHeight, bool iconic, int windowWidth,
                                int windowHeight);
NonClientLayout nonClientLayout(const Window& w);
int hitTest(const Window& w, POINT screenPoint);
// Draws the frame, caption, menu bar and window scroll bars of the window (WM_NCPAINT's default).
void paintNonClient(HWND window);

} // namespace platform::user
