// The headless host's screen: top-level windows as rectangles in a z-order, each with a copy of what the
// window manager last presented of its surface, composed into one picture on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace platform::host {

class VirtualScreen {
public:
    struct Window {
        WindowId id = 0;
        RECT rect{};
        std::string title;
        WindowKind kind = WindowKind::Ordinary;
        bool visible = false;
        // What was presented, rect-sized, and the text runs visible on it in window coordinates.
        std::vector<Pixel> pixels;
        std::vector<TextRun> textRuns;
    };

    explicit VirtualScreen(SIZE size);

    SIZE size() const { return size_; }

    WindowId create(const RECT& rect, const char* title, WindowKind kind = WindowKind::Ordinary);
    void destroy(WindowId id);
    void setRect(WindowId id, const RECT& rect);
    void setTitle(WindowId id, const char* title);
    void show(WindowId id, bool visible);
    void raise(WindowId id);
    void present(WindowId id, const Surface& surface, const RECT& dirty);

    // Top first.
    const std::vector<Window>& windows() const { return windows_; }
    const Window* find(WindowId id) const;
    bool shown(const Window& w) const { return w.visible; }
    // The topmost shown window at a screen point, or 0 for the desktop.
    WindowId windowAt(int x, int y) const;
    // The window that has the keyboard: the last raised one while it is shown, else the topmost shown one.
    WindowId keyboardWindow() const;

    // The id the next window will get; ids only grow.
    WindowId nextId() const { return nextId_; }

    // The shown windows over the desktop colour, rows top to bottom.
    std::vector<Pixel> compose(Pixel desktop) const;
    // One pixel of that picture, without composing the rest.
    Pixel pixelAt(int x, int y, Pixel desktop) const;

private:
    Window* lookup(WindowId id);

    SIZE size_;
    std::vector<Window> windows_;
    WindowId nextId_ = 1;
    WindowId focused_ = 0;
};

} // namespace platform::host
