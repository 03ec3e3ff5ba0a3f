// ScrollWindow: moves the pixels of part of a client area, with the text that was drawn there, invalidates
// what the move uncovers (or could not bring from a hidden part), moves the pending update region with
// the contents, and moves the children when the whole client area scrolls.
#include <algorithm>

#include "platform/user/device_contexts.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Takes the region away from the rectangle; it lies inside when nothing is left over.
bool inside(const RECT& r, const Region& region) {
    Region rest(r);
    rest.subtract(region);
    return rest.isEmpty();
}

// Source and destination usually overlap, so the source's bounding box is copied out before a row
// is written; writing in place could read pixels already replaced. Each destination pixel, moved
// back by dx and dy, must fall inside that box, which ScrollWindow ensures by building the
// destination from the shifted source.
void movePixels(host::Surface& surface, const Region& source, const Region& destination, int dx, int dy) {
    RECT from = source.bounds();
    int w = from.right - from.left;
    std::vector<host::Pixel> copy(static_cast<size_t>(w) * (from.bottom - from.top));
    for (int y = from.top; y < from.bottom; ++y)
        std::copy_n(surface.row(y) + from.left, w, copy.data() + static_cast<size_t>(y - from.top) * w);
    for (const RECT& r : destination.rects())
        for (int y = r.top; y < r.bottom; ++y) {
            // Looks up the row the pixels came from: with dy -10, row 5 is filled from row 15.
            const host::Pixel* line = copy.data() + static_cast<size_t>(y - dy - from.top) * w;
            std::copy_n(line + (r.left - dx - from.left), r.right - r.left, surface.row(y) + r.left);
        }
}

// A run moves only if its whole rectangle lies in the source before the move and in the
// destination after it. The moved runs are added after the covering, so that clearing the old
// places does not touch them.
void moveText(host::Surface& surface, const Region& source, const Region& destination, int dx, int dy) {
    std::vector<host::TextRun> moved;
    for (const host::TextRun& run : surface.textRuns) {
        host::TextRun to = run.moved(dx, dy);
        if (inside(run.rect, source) && inside(to.rect, destination)) moved.push_back(std::move(to));
    }
    for (const RECT& r : source.rects())
        surface.coverText(r);
    for (host::TextRun& run : moved)
        surface.addText(run.rect, std::move(run.text), std::move(run.edges));
}

} // namespace

} // namespace platform::user

using namespace platform::user;

void ScrollWindow(HWND window, int dx, int dy, LPCRECT scroll, LPCRECT clip) {
    Window* w = findWindow(window);
    if (!w || (dx == 0 && dy == 0)) return;
    // The area reaches at most from 0 to 32767, so a shift of 32767 already carries all its pixels
    // out, and a larger one would leave no more behind.
    dx = std::clamp(dx, -0x7FFF, 0x7FFF);
    dy = std::clamp(dy, -0x7FFF, 0x7FFF);
    RECT bounds = makeRect(0, 0, width(w->client), height(w->client));
    Region area(bounds);
    if (scroll) area.intersect(*scroll);
    if (clip) area.intersect(*clip);

    // From here touched and arrived are in the coordinates of the top-level window's surface,
    // while area stays in client coordinates.
    RECT client = surfaceClientRect(*w);
    Region touched = area;
    touched.offset(client.left, client.top);
    touched.intersect(visibleRegion(*w, false));
    // With a visible width of 100 and dx -10, touched is 0 to 100 and arrived is 0 to 90, which
    // leaves 90 to 100 to be repainted.
    Region arrived = touched;
    arrived.offset(dx, dy);
    arrived.intersect(touched);
    Window* top = topLevelOf(*w);
    if (top && top->surface && !touched.isEmpty()) {
        platform::host::Surface& surface = *top->surface;
        if (!arrived.isEmpty()) {
            movePixels(surface, touched, arrived, dx, dy);
            moveText(surface, touched, arrived, dx, dy);
        }
        surface.markDirty(touched.bounds());
    }

    // The pending update moves with the contents.
    Region pending = w->update;
    // Stale pixels were moved like the others, so the debt must follow them: with dy -10, a
    // pending row 50 becomes row 40. What leaves the area is dropped, and pending parts outside
    // the area stay where they are.
    pending.intersect(area);
    w->update.subtract(area);
    pending.offset(dx, dy);
    pending.intersect(area);
    w->update.unite(pending);

    Region uncovered = area;
    // Back to client coordinates, to be comparable with area.
    arrived.offset(-client.left, -client.top);
    uncovered.subtract(arrived);
    // Erasing is asked for because the uncovered part still shows the old pixels.
    invalidateClient(*w, uncovered, true, false);

    if (!scroll) {
        // The list is copied and each handle looked up again, because moving a child may run
        // program code that changes the children or destroys one.
        std::vector<HWND> children = w->children;
        for (HWND child : children)
            if (Window* c = findWindow(child))
                setWindowPos(child, 0, c->rect.left + dx, c->rect.top + dy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
