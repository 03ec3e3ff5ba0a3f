// A region: a set of pixels described by non-overlapping rectangles, kept in bands of equal top and bottom
// sorted top to bottom and left to right, with neighbouring rectangles merged. HRGN objects are built
// over it, and the window manager keeps invalid and visible regions in it directly.
#pragma once

#include <vector>

#include "platform/api/types.h"

namespace platform::gdi {

class Region {
public:
    Region() = default;
    // An empty or inverted rectangle gives the empty region.
    explicit Region(const RECT& rect);

    bool isEmpty() const { return rects_.empty(); }
    // The smallest rectangle holding the region; (0, 0, 0, 0) when empty.
    RECT bounds() const;
    bool contains(int x, int y) const;
    // True when some pixel of the rectangle lies in the region.
    bool intersects(const RECT& rect) const;
    const std::vector<RECT>& rects() const { return rects_; }

    void clear() { rects_.clear(); }
    void unite(const Region& other);
    void intersect(const Region& other);
    void subtract(const Region& other);
    void exclusiveOr(const Region& other);
    void unite(const RECT& rect) { unite(Region(rect)); }
    void intersect(const RECT& rect) { intersect(Region(rect)); }
    void subtract(const RECT& rect) { subtract(Region(rect)); }
    // Moves the region; coordinates are held to the 16-bit range, so a region pushed past it shrinks.
    void offset(int dx, int dy);

    bool operator==(const Region& other) const;

private:
    enum class Operation { Unite, Intersect, Subtract, ExclusiveOr };
    void combine(const Region& other, Operation operation);

    std::vector<RECT> rects_;
};

} // namespace platform::gdi
