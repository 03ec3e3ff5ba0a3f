// Regions as bands of rectangles. Every operation sweeps the horizontal bands that the edges of both
// operands make, combines the spans of each band and merges a band into the one above when their spans
// agree, so equal pixel sets always have equal rectangle lists.
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace platform::gdi {

namespace {

using Span = std::pair<int, int>; // [first, second)

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast to int16_t would give
// -25536 and throw the edge to the other side.
int16_t clamp16(int value) {
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

// The spans of the rectangles that cover the band starting at y, sorted by their left edges.
void spansAt(const std::vector<RECT>& rects, int y, std::vector<Span>& spans) {
    spans.clear();
    for (const RECT& r : rects) {
        if (r.top > y) break; // rectangles are sorted by band
        // The bottom is exclusive, so a rectangle that ends at y belongs to the band above.
        // combine passes a y that is one of its cuts, so a rectangle found here covers the band
        // down to the next cut.
        if (r.bottom > y) spans.emplace_back(r.left, r.right);
    }
}

// Cuts the line at each span edge and asks keep once for each piece between neighbouring cuts,
// where membership cannot change. With a = [0, 10) and b = [5, 15) the pieces are 0-5, 5-10 and
// 10-15: a union joins them into [0, 15), a difference keeps [0, 5). Both inputs must be sorted
// and free of overlaps, because ia and ib only move forward.
template <class Keep>
void combineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Keep keep, std::vector<Span>& out) {
    out.clear();
    std::vector<int> xs;
    xs.reserve(2 * (a.size() + b.size()));
    for (const Span& s : a)
        xs.insert(xs.end(), {s.first, s.second});
    for (const Span& s : b)
        xs.insert(xs.end(), {s.first, s.second});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    size_t ia = 0;
    size_t ib = 0;
    // Written as i + 1 < size so that an empty list of cuts ends the loop at once; size() - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        int x = xs[i];
        while (ia < a.size() && a[ia].second <= x)
            ++ia;
        while (ib < b.size() && b[ib].second <= x)
            ++ib;
        bool inA = ia < a.size() && a[ia].first <= x;
        bool inB = ib < b.size() && b[ib].first <= x;
        if (!keep(inA, inB)) continue;
        // Pieces that touch grow into one span. Without this, one pixel set could come out as
        // differently split rectangles, and the band comparison in combine and operator== would
        // take them as different.
        if (!out.empty() && out.back().second == x)
            out.back().second = xs[i + 1];
        else
            out.emplace_back(x, xs[i + 1]);
    }
}

} // namespace

Region::Region(const RECT& rect) {
    // An empty rectangle must not enter rects_, because isEmpty looks at the length of the list
    // and not at the areas.
    if (rect.left < rect.right && rect.top < rect.bottom) rects_.push_back(rect);
}

RECT Region::bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
    }
    // The bands run top to bottom, so the first rectangle has the smallest top and the last the
    // largest bottom; left and right edges vary from band to band and need the loop.
    b.bottom = rects_.back().bottom;
    return b;
}

bool Region::contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

bool Region::intersects(const RECT& rect) const {
    // The overlap test below would accept an empty rectangle: one with left and right both 5
    // passes against [0, 10), since 0 < 5 and 5 < 10.
    if (rect.left >= rect.right || rect.top >= rect.bottom) return false;
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
        return r.left < rect.right && rect.left < r.right && r.top < rect.bottom && rect.top < r.bottom;
    });
}

void Region::unite(const Region& other) {
    combine(other, Operation::Unite);
}
void Region::intersect(const Region& other) {
    combine(other, Operation::Intersect);
}
void Region::subtract(const Region& other) {
    combine(other, Operation::Subtract);
}
void Region::exclusiveOr(const Region& other) {
    combine(other, Operation::ExclusiveOr);
}

// Builds the answer in a separate list and replaces rects_ at the end, so other may be this same
// region.
void Region::combine(const Region& other, Operation operation) {
    auto keep = [operation](bool inA, bool inB) {
        switch (operation) {
        case Operation::Unite:
            return inA || inB;
        case Operation::Intersect:
            return inA && inB;
        case Operation::Subtract:
            return inA && !inB;
        case Operation::ExclusiveOr:
            return inA != inB;
        }
        return false;
    };
    // Each top and bottom becomes a cut: rows 0-10 in one operand and 5-20 in the other give the
    // bands 0-5, 5-10 and 10-20, and each operand has the same spans throughout a band.
    std::vector<int> ys;
    ys.reserve(2 * (rects_.size() + other.rects_.size()));
    for (const RECT& r : rects_)
        ys.insert(ys.end(), {r.top, r.bottom});
    for (const RECT& r : other.rects_)
        ys.insert(ys.end(), {r.top, r.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<RECT> result;
    std::vector<Span> a;
    std::vector<Span> b;
    std::vector<Span> spans;
    std::vector<Span> previous;
    size_t previousStart = 0;
    int previousBottom = INT_MIN;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int top = ys[i];
        int bottom = ys[i + 1];
        spansAt(rects_, top, a);
        spansAt(other.rects_, top, b);
        combineSpans(a, b, keep, spans);
        // previousBottom keeps its value across an empty band, so a band below a gap is not merged
        // with an equal one above the gap.
        if (spans.empty()) continue;
        // Merging extends all rectangles of the last band, from previousStart to the end of the
        // result. previousStart stays put, so a third equal band can extend them again.
        if (previousBottom == top && spans == previous) {
            for (size_t k = previousStart; k < result.size(); ++k)
                result[k].bottom = static_cast<int16_t>(bottom);
        } else {
            previousStart = result.size();
            for (const Span& s : spans)
                result.push_back(RECT{static_cast<int16_t>(s.first), static_cast<int16_t>(top),
                                      static_cast<int16_t>(s.second), static_cast<int16_t>(bottom)});
            previous = spans;
        }
        previousBottom = bottom;
    }
    rects_ = std::move(result);
}

void Region::offset(int dx, int dy) {
    bool clamped = false;
    for (RECT& r : rects_) {
        RECT moved{clamp16(r.left + dx), clamp16(r.top + dy), clamp16(r.right + dx), clamp16(r.bottom + dy)};
        // An edge that moved by less than asked was held at the limit: 32760 moved by 10 stops at
        // 32767, a step of 7.
        clamped |= moved.left - r.left != dx || moved.right - r.right != dx || moved.top - r.top != dy ||
                   moved.bottom - r.bottom != dy;
        r = moved;
    }
    if (!clamped) return;
    // Rectangles squeezed against the limit may now be empty or touch their neighbours.
    std::erase_if(rects_, [](const RECT& r) { return r.left >= r.right || r.top >= r.bottom; });
    // Uniting with nothing runs the sweep again and restores the merged form. Bands spanning 0-10
    // and 0-20 that move right by 32760 both become 32760-32767 and now have to be one rectangle.
    unite(Region());
}

// Comparing entry by entry works as long as whatever sets rects_ leaves it sorted and merged.
bool Region::operator==(const Region& other) const {
    return std::equal(rects_.begin(), rects_.end(), other.rects_.begin(), other.rects_.end(),
                      [](const RECT& a, const RECT& b) {
                          return a.left == b.left && a.top == b.top && a.right == b.right &&
                                 a.bottom == b.bottom;
                      });
}

} // namespace platform::gdi
