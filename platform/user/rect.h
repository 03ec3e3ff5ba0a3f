// The window manager's own rectangle arithmetic (rect.cpp): coordinates held to the 16-bit range, and
// the sides of a rectangle. Nothing outside platform/user includes it.
#pragma once

#include <cstdint>

#include "platform/api/types.h"

namespace platform::user {

int16_t clampCoordinate(long long value);
RECT makeRect(long long left, long long top, long long right, long long bottom);
RECT offsetRect(const RECT& r, int dx, int dy);
inline int width(const RECT& r) {
    return r.right - r.left;
}
inline int height(const RECT& r) {
    return r.bottom - r.top;
}

} // namespace platform::user
