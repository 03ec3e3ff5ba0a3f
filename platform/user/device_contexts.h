// The device contexts of windows and their visible regions (device_contexts.cpp), and the regions behind
// HRGN handles (region_handles.cpp). Nothing outside platform/user includes it.
#pragma once

#include <cstddef>

#include "platform/api/gdi.h"
#include "platform/gdi/region.h"

namespace platform::user {

using gdi::Region;

struct Window;

// What of the window may be drawn, in surface coordinates.
Region visibleRegion(const Window& w, bool wholeWindow);
// Brings every device context up to date with the window tree (after a move, a show, a new surface).
void refreshDeviceContexts();
void releaseWindowDCs(HWND window);
// How many device contexts of windows are handed out and not yet released (own DCs included).
size_t liveDeviceContextCount();
// The device context of BeginPaint: the client area, drawing only inside the region (client coordinates).
HDC beginPaintDC(Window& w, const Region& paintRegion);
void endPaintDC(HWND window, HDC dc);

// ---- Regions of GDI handles (region_handles.cpp) ----

Region regionOfHandle(HRGN region);
void setRegionOfHandle(HRGN handle, const Region& region);

} // namespace platform::user
