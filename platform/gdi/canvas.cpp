// The canvas of a DC: its surface, its drawable rectangles in surface coordinates, and the bookkeeping
// that every drawing call shares (what to present again, which text runs remain visible).
#include <algorithm>
#include <optional>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

namespace platform::gdi {

Box Box::intersect(const Box& other) const {
    return Box{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
}

Box boxOf(const RECT& rect) {
    return Box{rect.left, rect.top, rect.right, rect.bottom};
}

RECT rectOf(const Box& box) {
    auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    return RECT{c(box.left), c(box.top), c(box.right), c(box.bottom)};
}

Canvas::Canvas(DeviceContext& dc) {
    if (!dc.surface) return;
    surface_ = dc.surface;
    mono_ = dc.mono;
    const Region& drawable = dc.drawable();
    clipRects_ = &drawable.rects();
    // Held to the surface as it is now, so that no drawing lands outside its pixels even when the surface
    // changed size before its DCs were told.
    clipBounds_ = boxOf(drawable.bounds()).intersect(Box{0, 0, surface_->width, surface_->height});
    originX_ = dc.origin.x;
    originY_ = dc.origin.y;
}

Pixel Canvas::pixelOf(COLORREF color) const {
    Pixel p = host::pixelFromColor(color & 0xFFFFFF);
    return mono_ ? monoPixel(p) : p;
}

bool Canvas::contains(int x, int y) const {
    if (!surface_ || x < clipBounds_.left || x >= clipBounds_.right || y < clipBounds_.top ||
        y >= clipBounds_.bottom)
        return false;
    return std::any_of(clipRects_->begin(), clipRects_->end(), [&](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

// Each of the bookkeeping calls keeps to the drawable rectangles themselves, not to their bounds: what a
// covering window hides of the box is not drawn, so the text on record there is not gone either.
void Canvas::touched(const Box& box) {
    if (!surface_) return;
    forEachClipped(box, [&](const Box& part) {
        RECT r = rectOf(part);
        surface_->markDirty(r);
        surface_->coverText(r);
    });
}

void Canvas::marked(const Box& box) {
    if (!surface_) return;
    forEachClipped(box, [&](const Box& part) { surface_->markDirty(rectOf(part)); });
}

// The run is recorded over the bounds of its visible parts.
void Canvas::drewText(const Box& box, std::string text, std::vector<int> edges) {
    if (!surface_) return;
    std::optional<Box> shown;
    forEachClipped(box, [&](const Box& part) {
        surface_->markDirty(rectOf(part));
        shown = shown ? Box{std::min(shown->left, part.left), std::min(shown->top, part.top),
                            std::max(shown->right, part.right), std::max(shown->bottom, part.bottom)}
                      : part;
    });
    if (shown) surface_->addText(rectOf(*shown), std::move(text), std::move(edges));
}

} // namespace platform::gdi
