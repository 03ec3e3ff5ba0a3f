// A test fixture that runs code on the headless host: it installs a headless driver with the given screen
// size for the test's scope, with a script driver attached, feeds it script lines, pumps the message loop
// until they are used up, and gives the screen's pixels and dump. Any test folder may include it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/automation/dump.h"
#include "platform/automation/script_driver.h"
#include "platform/host/headless/headless.h"

namespace platform::testing {

class HeadlessHost {
public:
    // What the host does once the fed lines are used up: post WM_QUIT and leave the windows as they are, or
    // close the program as the script driver closes the real program.
    enum class End { Quit, CloseProgram };

    explicit HeadlessHost(SIZE screen = SIZE{1024, 768}, End end = End::Quit) {
        auto driver = std::make_unique<host::HeadlessDriver>(screen);
        automation::ScriptEnd atEnd;
        if (end == End::Quit) atEnd = [] { PostQuitMessage(0); };
        script_ =
            &automation::ScriptDriver::attach(*driver, automation::Script{}, std::move(atEnd),
                                              [this](const std::string& text) { dumps_.push_back(text); });
        driver_ = driver.get();
        host::installDriver(std::move(driver));
    }
    ~HeadlessHost() { host::removeDriver(); }
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    host::HeadlessDriver& driver() { return *driver_; }

    // Queues lines of the script language; they run when the program next waits for input.
    void feed(const std::string& script) {
        std::string error;
        auto parsed = automation::parseScript(script, "test script", error);
        ASSERT_TRUE(parsed) << error;
        script_->runner().append(*parsed);
    }

    // Runs the message loop until the fed lines are used up and the host ends the loop as chosen, and
    // returns the exit code of the WM_QUIT that ended it.
    int run() {
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    // feed, then run.
    int play(const std::string& script) {
        feed(script);
        return run();
    }

    // What the script's dump lines printed, one entry a dump.
    const std::vector<std::string>& dumps() const { return dumps_; }
    std::string dump() const { return automation::dumpScreen(*driver_); }
    host::Pixel pixel(int x, int y) const { return driver_->pixelAt(x, y); }
    bool failed() const { return script_->runner().failed(); }

private:
    host::HeadlessDriver* driver_ = nullptr;
    automation::ScriptDriver* script_ = nullptr;
    std::vector<std::string> dumps_;
};

} // namespace platform::testing
