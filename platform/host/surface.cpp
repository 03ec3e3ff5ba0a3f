// Surfaces and the text-run record kept with them.
#include <algorithm>

#include "platform/host/host.h"

namespace platform::host {

namespace {
// Right and bottom edges are exclusive: a rectangle ending at 10 does not overlap one starting at
// 10.
bool overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

// A resize keeps nothing: negative sizes become 0, the pixels are zeroed, the text record is
// emptied and the whole surface is dirty.
void Surface::resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(static_cast<size_t>(width) * height, 0);
    textRuns.clear();
    dirty = RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
}

TextRun TextRun::moved(int dx, int dy) const {
    TextRun run{RECT{static_cast<int16_t>(rect.left + dx), static_cast<int16_t>(rect.top + dy),
                     static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)},
                text, edges};
    // Edges are horizontal positions in the same coordinates as the rectangle, so they shift by dx
    // alone.
    for (int& edge : run.edges)
        edge += dx;
    return run;
}

std::optional<TextRun> TextRun::cut(int left, int right) const {
    left = std::max<int>(left, rect.left);
    right = std::min<int>(right, rect.right);
    if (left >= right) return std::nullopt;
    if (left == rect.left && right == rect.right) return *this;
    // Without an edge for each character and one for the end, the run cannot be divided, and a
    // partial cut yields nothing.
    if (edges.size() != text.size() + 1) return std::nullopt;
    // A character is seen when some column of its cell is; one of no width when its place is.
    auto seen = [&](size_t i) {
        return edges[i] == edges[i + 1] ? edges[i] >= left && edges[i] < right
                                        : edges[i] < right && edges[i + 1] > left;
    };
    size_t first = 0;
    while (first < text.size() && !seen(first))
        ++first;
    size_t end = first;
    while (end < text.size() && seen(end))
        ++end;
    if (first == end) return std::nullopt;
    return TextRun{RECT{static_cast<int16_t>(left), rect.top, static_cast<int16_t>(right), rect.bottom},
                   text.substr(first, end - first),
                   std::vector<int>(edges.begin() + static_cast<std::ptrdiff_t>(first),
                                    edges.begin() + static_cast<std::ptrdiff_t>(end + 1))};
}

void Surface::coverText(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    std::vector<TextRun> kept;
    for (TextRun& run : textRuns) {
        if (!overlaps(run.rect, r)) {
            kept.push_back(std::move(run));
            continue;
        }
        if (r.top > run.rect.top || r.bottom < run.rect.bottom) continue;
        // Covering 40..60 of a run at 0..100 leaves 0..40 and 60..100. A side with nothing left
        // comes back from cut as none.
        for (std::optional<TextRun> part : {run.cut(run.rect.left, r.left), run.cut(r.right, run.rect.right)})
            if (part) kept.push_back(std::move(*part));
    }
    textRuns = std::move(kept);
}

void Surface::addText(const RECT& r, std::string text, std::vector<int> edges) {
    // Runs before the empty check, so drawing without text still removes the record of what it
    // covers.
    coverText(r);
    if (text.empty()) return;
    TextRun run{r, std::move(text), std::move(edges)};
    // The characters of a clipped run that lie wholly outside what is shown are not part of it.
    if (run.edges.size() == run.text.size() + 1 &&
        (run.edges.front() < r.left || run.edges.back() > r.right)) {
        // Cut returns a run unchanged when the bounds equal its rectangle, so the copy is first
        // widened to its outermost edges. With r at 10..30 and edges 0, 8, 16, 24, 32, only the
        // first character goes.
        TextRun whole = run;
        whole.rect.left = static_cast<int16_t>(std::min<int>(r.left, run.edges.front()));
        whole.rect.right = static_cast<int16_t>(std::max<int>(r.right, run.edges.back()));
        std::optional<TextRun> shown = whole.cut(r.left, r.right);
        if (!shown) return;
        run = std::move(*shown);
    }
    textRuns.push_back(std::move(run));
}

void Surface::markDirty(const RECT& r) {
    RECT c{static_cast<int16_t>(std::max<int>(r.left, 0)), static_cast<int16_t>(std::max<int>(r.top, 0)),
           static_cast<int16_t>(std::min<int>(r.right, width)),
           static_cast<int16_t>(std::min<int>(r.bottom, height))};
    if (c.left >= c.right || c.top >= c.bottom) return;
    // An empty area is replaced, not joined: its zero corner would stretch the box to the origin.
    if (dirty.left >= dirty.right || dirty.top >= dirty.bottom) {
        dirty = c;
        return;
    }
    // One bounding box is kept: 0..10 and 90..100 become 0..100.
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
