// The surfaces of top-level windows and their host windows: made with the window, resized with it
// (keeping what was drawn where it still fits), and presented to the host when the program goes idle.
#include <algorithm>

#include "platform/gdi/surface_dc.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/surfaces.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

RECT surfaceBounds(const host::Surface& s) {
    return makeRect(0, 0, s.width, s.height);
}

bool within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Menus and drop-down lists are the layer's pop-up windows without a caption, shown without activation.
// A pop-up window with a dialog's frame, captioned or not, is a dialog or a message box.
host::WindowKind kindOf(const Window& w) {
    if (!(w.style & WS_POPUP)) return host::WindowKind::Ordinary;
    bool dialogFrame = (w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME);
    return dialogFrame ? host::WindowKind::Dialog : host::WindowKind::Popup;
}

host::WindowId hostWindowOf(HWND window) {
    Window* w = findWindow(window);
    return w ? w->hostWindow : 0;
}

} // namespace

void createSurface(Window& w) {
    w.surface = std::make_unique<host::Surface>();
    w.surface->resize(width(w.rect), height(w.rect));
    if (host::Driver* host = hostDriver())
        w.hostWindow = host->createWindow(w.rect, w.text.c_str(), kindOf(w), hostWindowOf(w.owner));
}

void resizeSurface(Window& w) {
    host::Surface& s = *w.surface;
    int newWidth = std::max(width(w.rect), 0);
    int newHeight = std::max(height(w.rect), 0);
    if (newWidth == s.width && newHeight == s.height) return;
    std::vector<host::Pixel> pixels(static_cast<size_t>(newWidth) * newHeight, 0);
    int keepWidth = std::min(newWidth, s.width);
    for (int y = 0; y < std::min(newHeight, s.height); ++y)
        std::copy_n(s.row(y), keepWidth, pixels.data() + static_cast<size_t>(y) * newWidth);
    s.width = newWidth;
    s.height = newHeight;
    s.pixels = std::move(pixels);
    RECT bounds = surfaceBounds(s);
    std::erase_if(s.textRuns, [&](const host::TextRun& run) { return !within(run.rect, bounds); });
    s.dirty = RECT{0, 0, 0, 0};
    s.markDirty(bounds);
}

void destroySurface(Window& w) {
    if (w.surface) gdi::forgetSurface(w.surface.get());
    if (w.hostWindow)
        if (host::Driver* host = hostDriver()) host->destroyWindow(w.hostWindow);
    w.hostWindow = 0;
    w.surface.reset();
}

void presentSurfaces() {
    host::Driver* host = hostDriver();
    if (!host) return;
    for (HWND top : desktop().children) {
        Window* w = findWindow(top);
        if (!w || !w->surface || !w->hostWindow) continue;
        RECT dirty = w->surface->takeDirty();
        if (dirty.left < dirty.right && dirty.top < dirty.bottom)
            host->present(w->hostWindow, *w->surface, dirty);
    }
}

void presentWholeSurface(host::WindowId window) {
    Window* w = windowOfHost(window);
    host::Driver* host = hostDriver();
    if (w && w->surface && host) host->present(window, *w->surface, surfaceBounds(*w->surface));
}

Window* windowOfHost(host::WindowId window) {
    if (!window) return nullptr;
    for (HWND top : desktop().children)
        if (Window* w = findWindow(top); w && w->hostWindow == window) return w;
    return nullptr;
}

} // namespace platform::user
