// The script driver: a script played against the program on the headless host, as a user would play it.
// It finds what the script's lines name and chooses menus through the window manager's public calls, and
// is the host's input from the moment it is attached; the host owns it.
#pragma once

#include <functional>
#include <string>

#include "platform/automation/script.h"
#include "platform/automation/script_runner.h"
#include "platform/host/host.h"

namespace platform::automation {

class ScriptDriver final : public host::DesktopInput, private ScriptDesk {
public:
    // Makes the driver of the script and attaches it to the desktop as its input. Where dump writes:
    // standard output when output is empty.
    static ScriptDriver& attach(host::VirtualDesktop& desktop, Script script, ScriptEnd atEnd = {},
                                std::function<void(const std::string&)> output = {});

    ScriptRunner& runner() { return runner_; }

    bool next(host::Event& event, uint32_t timeoutMs) override { return runner_.next(event, timeoutMs); }
    void quitNow() override { runner_.quitNow(); }

private:
    ScriptDriver(host::VirtualDesktop& desktop, Script script, ScriptEnd atEnd,
                 std::function<void(const std::string&)> output);

    std::optional<POINT> pointOf(const Target& target, std::string& error) override;
    bool chooseMenu(const std::vector<std::string>& path, std::string& error) override;
    std::string dumpText() override;
    bool writeShot(const std::string& path, std::string& error) override {
        return desktop_.writeScreenshot(path, error);
    }

    host::VirtualDesktop& desktop_;
    ScriptRunner runner_;
};

} // namespace platform::automation
