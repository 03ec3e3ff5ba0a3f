// A window's position and show state (window_position.cpp, show_window.cpp): SetWindowPos as the layer
// runs it, minimising and maximising, icon places and the default sizing limits. Nothing outside
// platform/user includes it.
#pragma once

#include <cstdint>

#include "platform/api/user.h"

namespace platform::user {

struct Window;

enum class PositionSource : uint8_t { Program, Host };
// A flag of setWindowPos of the layer's own: the window changes between normal, minimised and maximised,
// so WM_SIZE tells the new state even when the size stays.
constexpr UINT kStateChange = 0x8000;
// The window under the point beneath `window`, which lets the mouse through (HTTRANSPARENT): the window
// there in the first sibling below it that holds the point, else its parent; 0 when a top-level window
// has nothing below.
HWND windowBeneath(HWND window, POINT screenPoint);
// SetWindowPos with the documented messages, invalidation and activation; a change that the host made
// (the user moved the window on the desktop) is not sent back to it.
void setWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                  PositionSource source = PositionSource::Program);
enum class ShowState : uint8_t { Normal, Minimized, Maximized };
ShowState showStateOf(const Window& w);
// Moves the window to the state with setWindowPos and the flags (SWP_SHOWWINDOW, SWP_NOACTIVATE ...),
// keeping the normal rectangle to come back to.
void changeShowState(HWND window, ShowState target, UINT flags);
// The icon place of the slot in an area of the size: slots fill rows along the bottom, left to right,
// rows growing upwards. Minimising and arranging icons both place icons there.
RECT iconPlace(SIZE area, int slot);
// Whether w and all its ancestors are visible.
bool isShownOnScreen(const Window& w);
// The default WM_GETMINMAXINFO of the window: maximised over its parent's client area (or the screen)
// with its frame outside it, and the tracking limits of sizing.
MINMAXINFO minMaxInfo(const Window& w);

} // namespace platform::user
