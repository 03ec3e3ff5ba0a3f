// Rectangle arithmetic. Results are held to the 16-bit range; an empty rectangle (no pixel inside) is
// treated as nothing by intersection and union, whatever its coordinates.
#include <algorithm>

#include "platform/user/rect.h"

namespace platform::user {

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would turn it into
// -25536.
int16_t clampCoordinate(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

// Each side is clamped by itself, so a rectangle pushed past the range loses size: 32000 to 33000
// becomes 32000 to 32767.
RECT makeRect(long long left, long long top, long long right, long long bottom) {
    return RECT{clampCoordinate(left), clampCoordinate(top), clampCoordinate(right), clampCoordinate(bottom)};
}

// The sides are widened before the addition, so the sum cannot overflow before makeRect clamps it.
RECT offsetRect(const RECT& r, int dx, int dy) {
    return makeRect(static_cast<long long>(r.left) + dx, static_cast<long long>(r.top) + dy,
                    static_cast<long long>(r.right) + dx, static_cast<long long>(r.bottom) + dy);
}

} // namespace platform::user

using platform::user::clampCoordinate;
using platform::user::makeRect;

namespace {

// Right and bottom are exclusive, so equal sides hold no pixel; reversed sides count as empty too.
bool empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

} // namespace

void SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect) *rect = makeRect(left, top, right, bottom);
}

BOOL IsRectEmpty(LPCRECT rect) {
    return !rect || empty(*rect);
}

// Compares coordinates only: two empty rectangles at different places differ, and null equals
// nothing, not even null.
BOOL EqualRect(LPCRECT a, LPCRECT b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(LPCRECT rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

void OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return;
    *rect = makeRect(static_cast<long long>(rect->left) + dx, static_cast<long long>(rect->top) + dy,
                     static_cast<long long>(rect->right) + dx, static_cast<long long>(rect->bottom) + dy);
}

// Negative amounts shrink and may reverse the sides: 0 to 10 with dx -6 gives 6 to 4, which counts
// as empty.
void InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return;
    *rect = makeRect(static_cast<long long>(rect->left) - dx, static_cast<long long>(rect->top) - dy,
                     static_cast<long long>(rect->right) + dx, static_cast<long long>(rect->bottom) + dy);
}

// The result is built in a local first, so dest may be the same rectangle as a or b.
BOOL IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest) return FALSE;
    if (!a || !b || empty(*a) || empty(*b)) {
        *dest = RECT{0, 0, 0, 0};
        return FALSE;
    }
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // Rectangles that only touch, such as 0 to 10 and 10 to 20, give 10 to 10, which is stored as
    // all zeros.
    if (empty(r)) r = RECT{0, 0, 0, 0};
    *dest = r;
    return !empty(r);
}

BOOL UnionRect(LPRECT dest, LPCRECT a, LPCRECT b) {
    if (!dest) return FALSE;
    bool aEmpty = !a || empty(*a);
    bool bEmpty = !b || empty(*b);
    if (aEmpty && bEmpty) {
        *dest = RECT{0, 0, 0, 0};
        return FALSE;
    }
    // An empty side is left out of the minimum and maximum; otherwise 0,0,0,0 would stretch the
    // union back to the origin.
    if (aEmpty) {
        *dest = *b;
    } else if (bEmpty) {
        *dest = *a;
    } else {
        *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                     std::max(a->bottom, b->bottom)};
    }
    return TRUE;
}
