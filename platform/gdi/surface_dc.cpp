// Device contexts on window surfaces, made and ended by the window manager.
#include <vector>

#include "platform/gdi/surface_dc.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

namespace {

// The surface DCs alive, so that a surface going away can be taken from all of them. Like the handle
// table it outlives the other static objects, whose destructors may still release DCs.
std::vector<HDC>& surfaceDCs() {
    static auto* list = new std::vector<HDC>;
    return *list;
}

DeviceContext* findSurfaceDC(HDC handle) {
    DeviceContext* dc = findDC(handle);
    return dc && dc->dcKind == DCKind::Surface ? dc : nullptr;
}

} // namespace

HDC createSurfaceDC(HWND window, host::Surface* surface, POINT origin, const Region& visible) {
    std::unique_ptr<DeviceContext> dc = newDeviceContext(DCKind::Surface);
    DeviceContext* raw = dc.get();
    raw->window = window;
    HDC handle = addObject(std::move(dc));
    if (!handle) return 0;
    retainState(raw->state, handle);
    setSurfaceDCArea(handle, surface, origin, visible);
    surfaceDCs().push_back(handle);
    return handle;
}

void setSurfaceDCArea(HDC handle, host::Surface* surface, POINT origin, const Region& visible) {
    DeviceContext* dc = findSurfaceDC(handle);
    if (!dc) return;
    dc->surface = surface;
    dc->origin = origin;
    dc->visible = visible;
    if (surface)
        dc->visible.intersect(
            RECT{0, 0, static_cast<int16_t>(surface->width), static_cast<int16_t>(surface->height)});
    dc->clipChanged();
}

bool releaseSurfaceDC(HDC handle) {
    if (!findSurfaceDC(handle)) return false;
    std::erase(surfaceDCs(), handle);
    removeObject(handle);
    return true;
}

HWND windowFromDC(HDC handle) {
    DeviceContext* dc = findSurfaceDC(handle);
    return dc ? dc->window : 0;
}

void forgetSurface(const host::Surface* surface) {
    for (HDC handle : surfaceDCs()) {
        DeviceContext* dc = findSurfaceDC(handle);
        if (dc && dc->surface == surface) {
            dc->surface = nullptr;
            dc->visible.clear();
            dc->clipChanged();
        }
    }
}

} // namespace platform::gdi
