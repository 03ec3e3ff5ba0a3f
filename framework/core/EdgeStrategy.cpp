/*
 * Lays out children by cutting strips off a shrinking rectangle, and combines their size requests
 * into one for the box. arrange runs in three passes: it measures the children into an array,
 * turns the requests into rectangles in list order, then places each child. measure does no
 * placing; it adds up heights for Top children, takes the larger size for the other edge and
 * filling ones, and widens the result to hold Free ones. Both stop early if the list ends before
 * childCount.
 */
#include "framework/core/EdgeStrategy.h"

#include <algorithm>
#include <utility>

#include "framework/core/Heap.h"
#include "framework/core/ObjectList.h"

namespace {

// Positions are summed in int and cut to 16 bits only when stored, so results have to lie within
// -32768 to 32767.
int16_t narrow(int value) {
    return static_cast<int16_t>(value);
}

SIZE larger(SIZE a, SIZE b) {
    return SIZE{std::max(a.cx, b.cx), std::max(a.cy, b.cy)};
}

} // namespace

EdgeStrategy* EdgeStrategy::shared() {
    static EdgeStrategy* instance = new EdgeStrategy;
    return instance;
}

void EdgeStrategy::arrange(RECT& area, ObjectList& children, uint16_t childCount) {
    auto* requests = static_cast<SizeRequest*>(heapAllocateAligned(childCount * sizeof(SizeRequest)));
    auto* rects = static_cast<RECT*>(heapAllocateAligned(childCount * sizeof(RECT)));
    // Without both arrays nothing is placed: the children stay where they were and area is
    // unchanged.
    if (!requests || !rects) {
        heapFreeAligned(requests);
        heapFreeAligned(rects);
        return;
    }
    // A child that could not be listed for want of memory is counted but never placed.
    uint16_t n = 0;
    {
        ObjectList::Iterator it(children);
        while (n < childCount) {
            auto* item = static_cast<LayoutItem*>(it.next());
            if (!item) break;
            // The array is raw heap memory, so each request gets its defaults before an item fills
            // it in.
            requests[n] = SizeRequest{};
            item->measure(requests[n]);
            ++n;
        }
    }

    // These four bound the space still free. In an area of 200 by 100, a Top child 20 high gets
    // (0, 0, 200, 20) and moves t to 20; a Left child 50 wide then gets (0, 20, 50, 100), leaving
    // (50, 20, 200, 100) for a Fill child. A preferred size of 0 along the edge means up to the
    // opposite bound.
    int l = area.left, t = area.top, r = area.right, b = area.bottom;
    int usedW = 0, usedH = 0;
    bool filled = false;
    for (uint16_t i = 0; i < n; ++i) {
        const SizeRequest& q = requests[i];
        int x = q.point.x, y = q.point.y, w = q.preferred.cx, h = q.preferred.cy;
        RECT& ri = rects[i];
        switch (q.placement) {
        case Placement::Left:
            ri = RECT{narrow(l), narrow(t), narrow(l + w), narrow(h != 0 ? t + h : b)};
            l += w;
            usedW += w;
            break;
        case Placement::Right:
            r -= w;
            ri = RECT{narrow(r), narrow(t), narrow(r + w), narrow(h != 0 ? t + h : b)};
            usedW += w;
            break;
        case Placement::Top:
            ri = RECT{narrow(l), narrow(t), narrow(w != 0 ? l + w : r), narrow(t + h)};
            t += h;
            usedH += h;
            break;
        case Placement::Bottom:
            b -= h;
            ri = RECT{narrow(l), narrow(b), narrow(w != 0 ? l + w : r), narrow(b + h)};
            usedH += h;
            break;
        // Half the spare space goes before the item: a width of 80 in a span of 0 to 200 gives dx
        // 60, so it runs from 60 to 140. An item larger than the span is not shifted. Neither
        // Centre nor Fill moves the bounds, so a later child is offered the same space.
        case Placement::Centre: {
            filled = true;
            int right = w != 0 ? l + w : r, bottom = h != 0 ? t + h : b;
            int dx = right < r ? (r - right) / 2 : 0, dy = bottom < b ? (b - bottom) / 2 : 0;
            ri = RECT{narrow(l + dx), narrow(t + dy), narrow(right + dx), narrow(bottom + dy)};
            break;
        }
        case Placement::Fill:
            filled = true;
            ri = RECT{narrow(l), narrow(t), narrow(w != 0 ? l + w : r), narrow(h != 0 ? t + h : b)};
            break;
        case Placement::Free:
            // The position is used as it stands, not offset by the strips already taken;
            // useDefault stretches the item to the right or bottom bound free at its turn.
            ri = RECT{narrow(x), narrow(y), narrow(w != LayoutItem::useDefault ? x + w : r),
                      narrow(h != LayoutItem::useDefault ? y + h : b)};
            break;
        default:
            ri = RECT{0, 0, 0, 0};
            break;
        }
    }
    {
        // Rectangles are matched to children by position alone, so this walk has to meet them in
        // the same order as the measuring one.
        ObjectList::Iterator it(children);
        for (uint16_t i = 0; i < n; ++i) {
            auto* item = static_cast<LayoutItem*>(it.next());
            if (!item) break;
            item->place(rects[i], false);
        }
    }
    // With nothing to fill the rest, the caller's area shrinks to what the strips used: a Left
    // strip of 50 and a Top strip of 20 leave 50 by 20. Free children do not count towards it.
    if (!filled) {
        area.right = narrow(area.left + usedW);
        area.bottom = narrow(area.top + usedH);
    }
    heapFreeAligned(requests);
    heapFreeAligned(rects);
}

void EdgeStrategy::measure(SizeRequest& request, ObjectList& children, uint16_t childCount) {
    SizeRequest working;
    int extentX = 0, extentY = 0;
    uint16_t n = 0;
    ObjectList::Iterator it(children);
    while (n++ < childCount) {
        auto* item = static_cast<LayoutItem*>(it.next());
        if (!item) break;
        item->measure(working);
        // The item's own placement decides here, whereas arrange goes by the placement in the
        // request.
        switch (item->placement) {
        case Placement::Left:
        case Placement::Right:
        case Placement::Bottom:
        case Placement::Centre:
        case Placement::Fill:
            request.minimum = larger(request.minimum, working.minimum);
            request.preferred = larger(request.preferred, working.preferred);
            request.maximum = larger(request.maximum, working.maximum);
            break;
        case Placement::Top:
            // Top children stack, so widths take the larger and heights add up: 100 by 20 and 60
            // by 30 combine to 100 by 50.
            for (auto [into, from] : {std::pair{&request.minimum, working.minimum},
                                      std::pair{&request.preferred, working.preferred},
                                      std::pair{&request.maximum, working.maximum}}) {
                into->cx = std::max(into->cx, from.cx);
                into->cy = narrow(into->cy + from.cy);
            }
            break;
        case Placement::Free:
            // A Free child needs room out to its far corner: at x 30 with a width of 50, it needs
            // 80.
            extentX = std::max(extentX, working.point.x + working.preferred.cx);
            extentY = std::max(extentY, working.point.y + working.preferred.cy);
            break;
        default:
            break;
        }
    }
    // Free children raise the preferred size but not the minimum; the maximum is lifted along so
    // that it does not fall below the preferred size.
    if (request.preferred.cx < extentX) {
        request.preferred.cx = narrow(extentX);
        request.maximum.cx = std::max(request.maximum.cx, request.preferred.cx);
    }
    if (request.preferred.cy < extentY) {
        request.preferred.cy = narrow(extentY);
        request.maximum.cy = std::max(request.maximum.cy, request.preferred.cy);
    }
}
