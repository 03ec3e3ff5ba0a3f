// The headless host: a virtual screen with a virtual clock and PNG screenshots, a pure driver whose input
// comes from what is attached to it (the script driver of platform/automation, which tests attach through
// the fixture in tests/platform/host/headless_host.h). The start-up installs it for "--headless". While it
// runs, SIGINT and SIGTERM end the program as the end of the desktop session does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/headless/termination_signals.h"
#include "platform/host/headless/virtual_clock.h"
#include "platform/host/headless/virtual_screen.h"
#include "platform/host/host.h"

namespace platform::host {

class HeadlessDriver final : public VirtualDesktop {
public:
    explicit HeadlessDriver(SIZE screen = SIZE{1024, 768}) : screen_(screen) {}

    SIZE screenSize() override { return screen_.size(); }
    WindowId createWindow(const RECT& screenRect, const char* title, WindowKind kind,
                          WindowId owner) override;
    void destroyWindow(WindowId window) override;
    void setWindowRect(WindowId window, const RECT& screenRect) override;
    void setWindowTitle(WindowId window, const char* title) override;
    void showWindow(WindowId window, bool visible) override;
    void raiseWindow(WindowId window) override;
    void minimizeWindow(WindowId window) override;
    void present(WindowId window, const Surface& surface, const RECT& dirty) override;
    bool waitEvent(Event& event, uint32_t timeoutMs) override;
    uint32_t now() override { return clock_.now(); }
    SYSTEMTIME localTime() override { return clock_.timeOfDay(); }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::optional<std::string> clipboardText() override { return clipboard_; }
    void captureMouse(bool) override {}
    void setCursor(CursorShape) override {}
    void beep() override {}

    void setInput(std::unique_ptr<DesktopInput> input) override { input_ = std::move(input); }
    void advanceClock(uint32_t milliseconds) override { clock_.advance(milliseconds); }
    WindowId keyboardWindow() const override { return screen_.keyboardWindow(); }
    WindowId windowAt(int x, int y) const override { return screen_.windowAt(x, y); }
    WindowId nextWindowId() const override { return screen_.nextId(); }
    std::vector<ShownWindow> shownWindows() const override;
    bool writeScreenshot(const std::string& path, std::string& error) const override;

    const VirtualScreen& screen() const { return screen_; }
    // The screen as a user sees it now, whole or one pixel.
    std::vector<Pixel> screenshot() const;
    Pixel pixelAt(int x, int y) const;

private:
    VirtualScreen screen_;
    VirtualClock clock_;
    TerminationSignals signals_;
    std::optional<std::string> clipboard_;
    std::unique_ptr<DesktopInput> input_;
};

} // namespace platform::host
