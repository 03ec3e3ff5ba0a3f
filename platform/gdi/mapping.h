// Coordinates (mapping.cpp): a DC's logical coordinates and lengths to device ones and back, held well
// inside the int range. Nothing outside platform/gdi includes it.
#pragma once

#include <cstdint>

#include "platform/gdi/surface_types.h"

namespace platform::gdi {

struct DCState;

// Device coordinates are held well inside the int range so that later arithmetic cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;
inline int clampCoordinate(int64_t value) {
    return static_cast<int>(value < -kCoordinateLimit  ? -kCoordinateLimit
                            : value > kCoordinateLimit ? kCoordinateLimit
                                                       : value);
}
POINT toPoint(int x, int y);
int deviceX(const DCState& state, int x);
int deviceY(const DCState& state, int y);
int64_t logicalX(const DCState& state, int x);
int64_t logicalY(const DCState& state, int y);
// The logical rectangle in device coordinates; normalize orders inverted sides, otherwise an inverted
// rectangle comes back empty.
Box deviceBox(const DCState& state, int left, int top, int right, int bottom, bool normalize);
// Lengths in logical units to device units and back (absolute values).
int deviceWidth(const DCState& state, int width);
int deviceHeight(const DCState& state, int height);
int logicalWidth(const DCState& state, int width);
int logicalHeight(const DCState& state, int height);

} // namespace platform::gdi
