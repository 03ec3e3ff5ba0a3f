// The headless host: a virtual screen with a virtual clock, driven by a script (or by tests), with PNG
// screenshots and the dump of what a user would see. startHost installs it for "--headless"; tests install
// it through the fixture in tests/platform/host/headless_host.h. While it runs, SIGINT and SIGTERM end the
// program as the end of the desktop session does.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/headless/script.h"
#include "platform/host/headless/script_runner.h"
#include "platform/host/headless/termination_signals.h"
#include "platform/host/headless/virtual_clock.h"
#include "platform/host/headless/virtual_screen.h"
#include "platform/host/host.h"

namespace platform::host {

struct HeadlessOptions {
    SIZE screen{1024, 768};
    Script script;
    // At the script's end; empty: close the program as a user would.
    ScriptEnd atEnd;
    // Where dump writes; standard output when empty.
    std::function<void(const std::string&)> output;
};

class HeadlessDriver final : public Driver, private ScriptDesk {
public:
    explicit HeadlessDriver(HeadlessOptions options);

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
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::optional<std::string> clipboardText() override { return clipboard_; }
    void captureMouse(bool) override {}
    void setCursor(CursorShape) override {}
    void beep() override {}

    const VirtualScreen& screen() const { return screen_; }
    ScriptRunner& runner() { return runner_; }
    // The screen as a user sees it now, whole or one pixel.
    std::vector<Pixel> screenshot() const;
    Pixel pixelAt(int x, int y) const;
    bool writeScreenshot(const std::string& path, std::string& error) const;
    // The dump of the screen, as the script's dump command prints it.
    std::string dump() const;

private:
    std::optional<POINT> pointOf(const Target& target, std::string& error) override;
    bool chooseMenu(const std::vector<std::string>& path, std::string& error) override;
    std::string dumpText() override { return dump(); }
    bool writeShot(const std::string& path, std::string& error) override {
        return writeScreenshot(path, error);
    }

    VirtualScreen screen_;
    VirtualClock clock_;
    ScriptRunner runner_;
    TerminationSignals signals_;
    std::optional<std::string> clipboard_;
};

} // namespace platform::host
