// Region objects (HRGN) over the Region class.
#include <algorithm>

#include "platform/gdi/handle_table.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

// Counting rectangles is enough because Region keeps neighbouring ones merged, so a plain
// rectangle is not held in several pieces.
int regionType(const Region& region) {
    if (region.isEmpty()) return NULLREGION;
    return region.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Orders each pair of sides on its own, so (10, 20, 5, 8) becomes (5, 8, 10, 20). Going through
// Box lets rectOf clamp the sides to the 16-bit range of RECT.
RECT normalizedRect(int left, int top, int right, int bottom) {
    return rectOf(
        Box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
}

} // namespace platform::gdi

using namespace platform::gdi;

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto region = std::make_unique<RegionObject>();
    // Two equal sides stay equal, so a zero width or height gives an empty region, which still
    // gets an object and a handle of its own.
    region->region = Region(normalizedRect(left, top, right, bottom));
    return addNew(std::move(region));
}

HRGN CreateRectRgnIndirect(LPCRECT rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

void SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    if (RegionObject* region = find<RegionObject>(handle))
        region->region = Region(normalizedRect(left, top, right, bottom));
}

int CombineRgn(HRGN destHandle, HRGN source1, HRGN source2, int mode) {
    RegionObject* dest = find<RegionObject>(destHandle);
    RegionObject* a = find<RegionObject>(source1);
    RegionObject* b = find<RegionObject>(source2);
    // RGN_COPY is the one mode that does not read the second source, so only there may its handle
    // be invalid.
    if (!dest || !a || (mode != RGN_COPY && !b)) return ERROR;
    // The work is done on a copy, so the destination may be the same object as either source, and
    // an unknown mode leaves it unchanged.
    Region result = a->region;
    switch (mode) {
    case RGN_AND:
        result.intersect(b->region);
        break;
    case RGN_OR:
        result.unite(b->region);
        break;
    case RGN_XOR:
        result.exclusiveOr(b->region);
        break;
    case RGN_DIFF:
        result.subtract(b->region);
        break;
    case RGN_COPY:
        break;
    default:
        return ERROR;
    }
    dest->region = std::move(result);
    return regionType(dest->region);
}

int GetRgnBox(HRGN handle, LPRECT rect) {
    RegionObject* region = find<RegionObject>(handle);
    if (!region || !rect) return ERROR;
    *rect = region->region.bounds();
    return regionType(region->region);
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    RegionObject* region = find<RegionObject>(handle);
    return region && region->region.contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN handle, LPCRECT rect) {
    RegionObject* region = find<RegionObject>(handle);
    if (!region || !rect) return FALSE;
    // The sides are put in order first, so an inverted rectangle is tested as the area it spans.
    return region->region.intersects(normalizedRect(rect->left, rect->top, rect->right, rect->bottom))
               ? TRUE
               : FALSE;
}

BOOL EqualRgn(HRGN handle1, HRGN handle2) {
    RegionObject* a = find<RegionObject>(handle1);
    RegionObject* b = find<RegionObject>(handle2);
    return a && b && a->region == b->region ? TRUE : FALSE;
}
