// Surfaces and the text-run record kept with them.
#include <algorithm>

#include "platform/host/host.h"

namespace platform::host {

namespace {
// Right and bottom edges are exclusive: rectangles ending and starting at x = 10 do not overlap.
bool overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

void Surface::resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(static_cast<size_t>(width) * height, 0);
    textRuns.clear();
    dirty = RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
}

void Surface::coverText(const RECT& r) {
    // Needed because overlaps would accept a zero-width rectangle lying inside a run and erase
    // that run.
    if (r.left >= r.right || r.top >= r.bottom) return;
    // A run goes as a whole even when only partly covered.
    std::erase_if(textRuns, [&](const TextRun& run) { return overlaps(run.rect, r); });
}

// Empty text still erases the runs beneath it.
void Surface::addText(const RECT& r, std::string text) {
    coverText(r);
    if (!text.empty()) textRuns.push_back(TextRun{r, std::move(text)});
}

void Surface::markDirty(const RECT& r) {
    RECT c{static_cast<int16_t>(std::max<int>(r.left, 0)), static_cast<int16_t>(std::max<int>(r.top, 0)),
           static_cast<int16_t>(std::min<int>(r.right, width)),
           static_cast<int16_t>(std::min<int>(r.bottom, height))};
    if (c.left >= c.right || c.top >= c.bottom) return;
    // An empty `dirty` is replaced, not joined; joining {0, 0, 0, 0} would stretch the area to the
    // origin.
    if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) {
        dirty = c;
        return;
    }
    // Keeps one bounding box: x ranges 10-20 and 50-60 become 10-60, including the untouched gap.
    dirty.left = std::min(dirty.left, c.left);
    dirty.top = std::min(dirty.top, c.top);
    dirty.right = std::max(dirty.right, c.right);
    dirty.bottom = std::max(dirty.bottom, c.bottom);
}

RECT Surface::takeDirty() {
    RECT r = dirty;
    dirty = RECT{0, 0, 0, 0};
    return r;
}

} // namespace platform::host
