// What the region calls (regions.cpp) share with clipping: the type of a region and a rectangle with
// its sides in order. Nothing outside platform/gdi includes it.
#pragma once

#include "platform/api/types.h"
#include "platform/gdi/region.h"

namespace platform::gdi {

int regionType(const Region& region); // NULLREGION, SIMPLEREGION or COMPLEXREGION
RECT normalizedRect(int left, int top, int right, int bottom);

} // namespace platform::gdi
