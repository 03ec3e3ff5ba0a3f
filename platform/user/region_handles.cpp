// Regions that arrive as GDI handles (InvalidateRgn, ValidateRgn) and go back as handles (GetUpdateRgn),
// through GDI's public calls.
#include "platform/user/device_contexts.h"

namespace platform::user {

namespace {

// Whether the whole rectangle lies in the region: nothing is left of it once the region is taken away.
bool coveredBy(HRGN region, const RECT& r, HRGN scratch) {
    SetRectRgn(scratch, r.left, r.top, r.right, r.bottom);
    return CombineRgn(scratch, scratch, region, RGN_DIFF) == NULLREGION;
}

// Splits the rectangle until each part lies wholly inside or wholly outside the region, so the cost
// follows the region's outline rather than its area.
void collect(HRGN region, const RECT& r, HRGN scratch, Region& out) {
    if (r.left >= r.right || r.top >= r.bottom || !RectInRegion(region, &r)) return;
    if (coveredBy(region, r, scratch)) {
        out.unite(r);
        return;
    }
    if (r.right - r.left == 1 && r.bottom - r.top == 1) return;
    auto midX = static_cast<int16_t>(r.left + (r.right - r.left) / 2);
    auto midY = static_cast<int16_t>(r.top + (r.bottom - r.top) / 2);
    if (r.right - r.left >= r.bottom - r.top) {
        collect(region, RECT{r.left, r.top, midX, r.bottom}, scratch, out);
        collect(region, RECT{midX, r.top, r.right, r.bottom}, scratch, out);
    } else {
        collect(region, RECT{r.left, r.top, r.right, midY}, scratch, out);
        collect(region, RECT{r.left, midY, r.right, r.bottom}, scratch, out);
    }
}

} // namespace

Region regionOfHandle(HRGN region) {
    Region result;
    RECT bounds;
    if (!region || GetRgnBox(region, &bounds) == ERROR) return result;
    HRGN scratch = CreateRectRgn(0, 0, 0, 0);
    if (!scratch) return result;
    collect(region, bounds, scratch, result);
    DeleteObject(scratch);
    return result;
}

void setRegionOfHandle(HRGN handle, const Region& region) {
    SetRectRgn(handle, 0, 0, 0, 0);
    HRGN part = CreateRectRgn(0, 0, 0, 0);
    if (!part) return;
    for (const RECT& r : region.rects()) {
        SetRectRgn(part, r.left, r.top, r.right, r.bottom);
        CombineRgn(handle, handle, part, RGN_OR);
    }
    DeleteObject(part);
}

} // namespace platform::user
