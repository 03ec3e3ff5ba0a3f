// Device contexts on a window's part of its top-level surface, made by the window manager (GetDC,
// BeginPaint, the non-client painting). The DC's device point (0, 0) lies at origin in surface coordinates
// and it draws only into visible (surface coordinates), further narrowed by the clip region that its user
// selects. The window manager owns these DCs: DeleteDC refuses them, releaseSurfaceDC ends them.
#pragma once

#include "platform/api/types.h"
#include "platform/gdi/region.h"
#include "platform/host/host.h"

namespace platform::gdi {

// 0 when no handle is free.
HDC createSurfaceDC(HWND window, host::Surface* surface, POINT origin, const Region& visible);
// Moves the DC (a window that moved or whose visible part changed); its attributes and selections stay.
void setSurfaceDCArea(HDC dc, host::Surface* surface, POINT origin, const Region& visible);
// Deletes the DC; false when dc is not a surface DC.
bool releaseSurfaceDC(HDC dc);
// The window that a surface DC was made for; 0 for any other DC or handle.
HWND windowFromDC(HDC dc);
// The surface is being resized or destroyed: every DC on it keeps its handle and attributes but draws
// nothing until setSurfaceDCArea gives it a surface again.
void forgetSurface(const host::Surface* surface);

} // namespace platform::gdi
