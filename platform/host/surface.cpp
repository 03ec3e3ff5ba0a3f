// Surfaces and the text-run record kept with them.
#include <algorithm>

#include "platform/host/host.h"

namespace platform::host {

namespace {
bool overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

void Surface::resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(static_cast<size_t>(width) * height, 0);
    textRuns.clear();
}

void Surface::coverText(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    std::erase_if(textRuns, [&](const TextRun& run) { return overlaps(run.rect, r); });
}

void Surface::addText(const RECT& r, std::string text) {
    coverText(r);
    if (!text.empty()) textRuns.push_back(TextRun{r, std::move(text)});
}

} // namespace platform::host
