// The headless host's driver: the virtual screen for windows, the virtual clock for time, the attached
// input for events, and a clipboard of its own.
#include "platform/api/look.h"
#include "platform/host/headless/headless.h"
#include "platform/host/headless/png_writer.h"

namespace platform::host {

// The owner is ignored: the virtual screen is not told which window belongs to which.
WindowId HeadlessDriver::createWindow(const RECT& screenRect, const char* title, WindowKind kind, WindowId) {
    return screen_.create(screenRect, title, kind);
}

void HeadlessDriver::destroyWindow(WindowId window) {
    screen_.destroy(window);
}

void HeadlessDriver::setWindowRect(WindowId window, const RECT& screenRect) {
    screen_.setRect(window, screenRect);
}

void HeadlessDriver::setWindowTitle(WindowId window, const char* title) {
    screen_.setTitle(window, title);
}

void HeadlessDriver::showWindow(WindowId window, bool visible) {
    screen_.show(window, visible);
}

void HeadlessDriver::raiseWindow(WindowId window) {
    screen_.raise(window);
}

// The virtual screen has no window manager to take a minimised window off it: the window stays on it as
// the icon that the layer makes of it.
void HeadlessDriver::minimizeWindow(WindowId) {}

void HeadlessDriver::present(WindowId window, const Surface& surface, const RECT& dirty) {
    screen_.present(window, surface, dirty);
}

bool HeadlessDriver::waitEvent(Event& event, uint32_t timeoutMs) {
    if (signals_.takeRequest() && input_) input_->quitNow();
    return input_ && input_->next(event, timeoutMs);
}

std::vector<ShownWindow> HeadlessDriver::shownWindows() const {
    std::vector<ShownWindow> shown;
    for (const VirtualScreen::Window& w : screen_.windows())
        if (screen_.shown(w)) shown.push_back(ShownWindow{w.id, w.rect, w.title, w.textRuns});
    return shown;
}

std::vector<Pixel> HeadlessDriver::screenshot() const {
    // The desktop colour is read for each picture, so a change of system colours shows in the next
    // one. pixelAt passes the same colour as its background.
    return screen_.compose(pixelFromColor(GetSysColor(COLOR_BACKGROUND)));
}

Pixel HeadlessDriver::pixelAt(int x, int y) const {
    return screen_.pixelAt(x, y, pixelFromColor(GetSysColor(COLOR_BACKGROUND)));
}

bool HeadlessDriver::writeScreenshot(const std::string& path, std::string& error) const {
    SIZE size = screen_.size();
    return writePng(path, size.cx, size.cy, screenshot(), error);
}

} // namespace platform::host
