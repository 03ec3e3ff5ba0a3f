// The clip region of a device context, kept in device coordinates and narrowed with the visible area
// whenever the DC draws.
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

namespace {

// Everything a device can address: the clip region of a DC that has none.
const Region& wholeDevice() {
    static const Region all(RECT{-32768, -32768, 32767, 32767});
    return all;
}

// Gives a DC without a clip region an explicit one, so that there is something to intersect with
// or subtract from. The cached area is dropped before the caller changes the region, which works
// only as long as drawable() is not called between the two.
Region& clipOf(DeviceContext& dc) {
    if (!dc.state.clip) dc.state.clip = wholeDevice();
    dc.clipChanged();
    return *dc.state.clip;
}

Box deviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    return deviceBox(dc.state, left, top, right, bottom, true);
}

// Describes the visible area narrowed by the clip region, not the clip region alone, and rebuilds
// the cached area if it was dropped.
int resultType(DeviceContext& dc) {
    return regionType(dc.drawable());
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

int SelectClipRgn(HDC handle, HRGN regionHandle) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return ERROR;
    // Handle 0 removes the clip region, which leaves the whole visible area drawable. An unknown
    // handle below returns ERROR with the old clip still in place.
    if (regionHandle == 0) {
        dc->state.clip.reset();
    } else {
        RegionObject* region = find<RegionObject>(regionHandle);
        if (!region) return ERROR;
        dc->state.clip = region->region;
    }
    dc->clipChanged();
    return resultType(*dc);
}

int GetClipBox(HDC handle, LPRECT rect) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect) return ERROR;
    // The bounds are in surface coordinates, so the origin comes off before the mapping to logical
    // ones: with an origin of x = 100, a left edge at 130 is device x 30.
    RECT b = dc->drawable().bounds();
    const DCState& s = dc->state;
    Box logical{clampCoordinate(logicalX(s, b.left - dc->origin.x)),
                clampCoordinate(logicalY(s, b.top - dc->origin.y)),
                clampCoordinate(logicalX(s, b.right - dc->origin.x)),
                clampCoordinate(logicalY(s, b.bottom - dc->origin.y))};
    if (dc->drawable().isEmpty()) logical = Box{};
    // A mapping that runs an axis the other way turns the edges around; swapping keeps left <=
    // right and top <= bottom for the caller.
    if (logical.left > logical.right) std::swap(logical.left, logical.right);
    if (logical.top > logical.bottom) std::swap(logical.top, logical.bottom);
    *rect = rectOf(logical);
    return resultType(*dc);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return ERROR;
    clipOf(*dc).intersect(rectOf(deviceRect(*dc, left, top, right, bottom)));
    return resultType(*dc);
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return ERROR;
    // Without an earlier clip region this subtracts from the whole device range, so everything
    // outside the rectangle stays drawable.
    clipOf(*dc).subtract(rectOf(deviceRect(*dc, left, top, right, bottom)));
    return resultType(*dc);
}
