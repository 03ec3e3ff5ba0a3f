// The window tree (window_tree.cpp): parents, top-level windows and descendants, linking a window among
// its siblings, and a window's rectangles on the screen and on its top-level window's surface. Nothing
// outside platform/user includes it.
#pragma once

#include "platform/user/window_table.h"

namespace platform::user {

inline bool isChild(const Window& w) {
    return (w.style & WS_CHILD) != 0;
}
bool isTopLevel(const Window& w);
Window* parentOf(const Window& w);
// The top-level window that holds w (w itself for a top-level window); none for the desktop.
Window* topLevelOf(Window& w);
// Whether w is ancestor or one of its descendants.
bool isSelfOrDescendant(HWND ancestor, HWND w);
void unlinkFromParent(Window& w);
// Puts child among parent's children after insertAfter (HWND_TOP, HWND_BOTTOM or a sibling).
void linkToParent(Window& parent, Window& child, HWND insertAfter);

// Where the window's client area's top-left lies on the screen.
POINT clientOriginOnScreen(const Window& w);
RECT screenWindowRect(const Window& w);
RECT screenClientRect(const Window& w);
// The window's rectangles in the coordinates of its top-level window's surface.
RECT surfaceWindowRect(const Window& w);
RECT surfaceClientRect(const Window& w);

} // namespace platform::user
