// Windows on the virtual screen and their composition.
#include "platform/host/headless/virtual_screen.h"

#include <algorithm>

namespace platform::host {

namespace {

// A rectangle whose right lies left of its left counts as zero wide; a negative width would turn
// into a huge buffer size once cast to size_t.
int widthOf(const RECT& r) {
    return std::max(0, r.right - r.left);
}
int heightOf(const RECT& r) {
    return std::max(0, r.bottom - r.top);
}

} // namespace

VirtualScreen::VirtualScreen(SIZE size) : size_(size) {}

// The pointer leads into the vector, so it holds only until create, destroy or raise next moves
// the elements.
VirtualScreen::Window* VirtualScreen::lookup(WindowId id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
    return it == windows_.end() ? nullptr : &*it;
}

const VirtualScreen::Window* VirtualScreen::find(WindowId id) const {
    return const_cast<VirtualScreen*>(this)->lookup(id);
}

// The new window goes to the front of the list, which is the top of the z-order, but stays hidden
// and without the focus. Its pixels are 0 until the first present, and since ids start at 1, 0 can
// mean none.
WindowId VirtualScreen::create(const RECT& rect, const char* title, WindowKind kind) {
    Window w;
    w.id = nextId_++;
    w.title = title ? title : "";
    w.kind = kind;
    w.rect = rect;
    w.pixels.assign(static_cast<size_t>(widthOf(rect)) * heightOf(rect), 0);
    windows_.insert(windows_.begin(), std::move(w));
    return windows_.front().id;
}

void VirtualScreen::destroy(WindowId id) {
    std::erase_if(windows_, [id](const Window& w) { return w.id == id; });
    // With the focus cleared, keyboardWindow falls back to the topmost shown window.
    if (focused_ == id) focused_ = 0;
}

void VirtualScreen::setRect(WindowId id, const RECT& rect) {
    Window* w = lookup(id);
    if (!w) return;
    int oldWidth = widthOf(w->rect), newWidth = widthOf(rect), newHeight = heightOf(rect);
    // A mere move keeps the buffer. A new size needs a new one, because present, pixelAt and
    // compose index pixels by the rect's width.
    if (oldWidth != newWidth || heightOf(w->rect) != newHeight) {
        // Keep what overlaps so that the window shows its old pixels until the window manager presents
        // the resized surface.
        std::vector<Pixel> pixels(static_cast<size_t>(newWidth) * newHeight, 0);
        int rows = std::min(heightOf(w->rect), newHeight), columns = std::min(oldWidth, newWidth);
        // Going from 4 x 3 to 6 x 2 copies two rows of 4 pixels; row 1 moves from offset 4 to
        // offset 6, and columns 4 and 5 stay 0.
        for (int y = 0; y < rows; ++y)
            std::copy_n(w->pixels.begin() + static_cast<ptrdiff_t>(y) * oldWidth, columns,
                        pixels.begin() + static_cast<ptrdiff_t>(y) * newWidth);
        w->pixels = std::move(pixels);
    }
    w->rect = rect;
}

void VirtualScreen::setTitle(WindowId id, const char* title) {
    if (Window* w = lookup(id)) w->title = title ? title : "";
}

void VirtualScreen::show(WindowId id, bool visible) {
    Window* w = lookup(id);
    if (!w) return;
    // Neither the z-order nor focused_ changes, so a focused window that is hidden has the
    // keyboard again when shown.
    w->visible = visible;
}

void VirtualScreen::raise(WindowId id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
    if (it == windows_.end()) return;
    // Raising C in A, B, C gives C, A, B: the others keep their order.
    std::rotate(windows_.begin(), it, it + 1);
    focused_ = id;
}

void VirtualScreen::present(WindowId id, const Surface& surface, const RECT& dirty) {
    Window* w = lookup(id);
    if (!w) return;
    // The runs are replaced as a whole, even when the dirty rectangle is empty.
    w->textRuns = surface.textRuns;
    // Window and surface may differ in size, so the copy stays within both: with a window 100
    // wide, a surface 80 wide and dirty columns 60 to 120, columns 60 to 79 are copied.
    int width = std::min(widthOf(w->rect), surface.width),
        height = std::min(heightOf(w->rect), surface.height);
    int left = std::max<int>(dirty.left, 0), top = std::max<int>(dirty.top, 0);
    int right = std::min<int>(dirty.right, width), bottom = std::min<int>(dirty.bottom, height);
    // A reversed range would break std::copy; the loop itself copes with an empty height.
    if (left >= right) return;
    int stride = widthOf(w->rect);
    for (int y = top; y < bottom; ++y)
        std::copy(surface.row(y) + left, surface.row(y) + right,
                  w->pixels.begin() + static_cast<ptrdiff_t>(y) * stride + left);
}

WindowId VirtualScreen::windowAt(int x, int y) const {
    // Right and bottom edges lie outside, so windows side by side never share a point.
    for (const Window& w : windows_)
        if (shown(w) && x >= w.rect.left && x < w.rect.right && y >= w.rect.top && y < w.rect.bottom)
            return w.id;
    return 0;
}

WindowId VirtualScreen::keyboardWindow() const {
    const Window* focused = find(focused_);
    if (focused && shown(*focused)) return focused_;
    for (const Window& w : windows_)
        if (shown(w)) return w.id;
    return 0;
}

Pixel VirtualScreen::pixelAt(int x, int y, Pixel desktop) const {
    // Over the desktop windowAt gives 0, which no window has as its id, so find returns null.
    const Window* w = find(windowAt(x, y));
    if (!w) return desktop;
    return w->pixels[static_cast<size_t>(y - w->rect.top) * widthOf(w->rect) + (x - w->rect.left)];
}

std::vector<Pixel> VirtualScreen::compose(Pixel desktop) const {
    std::vector<Pixel> screen(static_cast<size_t>(size_.cx) * size_.cy, desktop);
    // Painting from the bottom window up lets the higher ones overwrite the lower.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (!shown(*it)) continue;
        const RECT& r = it->rect;
        int stride = widthOf(r);
        int left = std::max<int>(r.left, 0), right = std::min<int>(r.right, size_.cx);
        int top = std::max<int>(r.top, 0), bottom = std::min<int>(r.bottom, size_.cy);
        if (left >= right) continue;
        for (int y = top; y < bottom; ++y) {
            // The source skips what hangs off the screen: a window 20 wide at left -5 is read from
            // column 5, 15 pixels a row.
            auto source = it->pixels.begin() + static_cast<ptrdiff_t>(y - r.top) * stride + (left - r.left);
            std::copy(source, source + (right - left),
                      screen.begin() + static_cast<ptrdiff_t>(y) * size_.cx + left);
        }
    }
    return screen;
}

} // namespace platform::host
