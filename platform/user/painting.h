// Invalidation and painting (painting.cpp): update regions, what is left to paint and in which order,
// and the caret taken off a window while it paints (caret.cpp). Nothing outside platform/user includes
// it.
#pragma once

#include "platform/api/user.h"
#include "platform/gdi/region.h"

namespace platform::user {

using gdi::Region;

struct MessageFilter;
struct Window;

// Adds the region (the window's client coordinates) to the window's update region and, where the window
// does not clip its children or allChildren is set, to its children's.
void invalidateClient(Window& w, const Region& region, bool erase, bool allChildren);
// The whole window: frame, client area and every descendant.
void invalidateWholeWindow(Window& w);
// Invalidates what lies under a rectangle of the parent's client area (a window left it or moved).
void invalidateExposed(Window& parent, const RECT& parentClientRect);
bool needsPaint(const Window& w);
bool paintPending();
// The next window to paint for the filter: parents before children.
HWND windowToPaint(const MessageFilter& filter);

// BeginPaint takes the caret off the window being painted and EndPaint puts it back.
void hideCaretForPaint(HWND window);
void showCaretAfterPaint(HWND window);

} // namespace platform::user
