// The canvas (canvas.cpp): where a DC's drawing lands. Nothing outside platform/gdi includes it.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/surface_types.h"

namespace platform::gdi {

struct DeviceContext;

// A canvas is the DC's surface with its drawable rectangles; drawing goes through it so that every call
// clips the same way, marks what it touched and keeps the record of text runs.
class Canvas {
public:
    explicit Canvas(DeviceContext& dc);

    bool canDraw() const { return surface_ != nullptr && !clipBounds_.isEmpty(); }
    host::Surface& surface() { return *surface_; }
    bool mono() const { return mono_; }
    const std::vector<RECT>& clipRects() const { return *clipRects_; }
    const Box& clipBounds() const { return clipBounds_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }
    // Device coordinates of the DC to surface coordinates.
    Box fromDevice(const Box& device) const { return device.offset(originX_, originY_); }
    // The colour as the surface holds it.
    Pixel pixelOf(COLORREF color) const;

    bool contains(int x, int y) const;
    // Calls f(box) for each part of the box (surface coordinates) inside the drawable area.
    template <class F> void forEachClipped(const Box& box, F&& f) const {
        Box visible = box.intersect(clipBounds_);
        if (visible.isEmpty()) return;
        for (const RECT& r : *clipRects_) {
            Box part = visible.intersect(boxOf(r));
            if (!part.isEmpty()) f(part);
        }
    }
    // Something was drawn over the box: the surface presents it again and text under it is gone.
    void touched(const Box& box);
    // The box is to be presented again; the text under it stays on record (a line that belongs to it).
    void marked(const Box& box);
    // Text was drawn into the box: it is recorded as a visible run.
    // edges: where each character's cell begins and the last one ends, in surface x coordinates.
    void drewText(const Box& box, std::string text, std::vector<int> edges);

private:
    host::Surface* surface_ = nullptr;
    bool mono_ = false;
    const std::vector<RECT>* clipRects_ = nullptr;
    Box clipBounds_;
    int originX_ = 0;
    int originY_ = 0;
};

} // namespace platform::gdi
