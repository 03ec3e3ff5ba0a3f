// A test fixture that runs code on the headless host: it installs a headless driver with the given screen
// size for the test's scope, feeds it script lines, pumps the message loop until they are used up, and
// gives the screen's pixels and dump. Any test folder may include it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/host/headless/headless.h"

namespace platform::testing {

class HeadlessHost {
public:
    // What the host does once the fed lines are used up: post WM_QUIT and leave the windows as they are, or
    // close the program as the script driver closes the real program.
    enum class End { Quit, CloseProgram };

    explicit HeadlessHost(SIZE screen = SIZE{1024, 768}, End end = End::Quit) {
        host::HeadlessOptions options;
        options.screen = screen;
        if (end == End::Quit) options.atEnd = [] { PostQuitMessage(0); };
        options.output = [this](const std::string& text) { dumps_.push_back(text); };
        auto driver = std::make_unique<host::HeadlessDriver>(std::move(options));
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
        auto parsed = host::parseScript(script, "test script", error);
        ASSERT_TRUE(parsed) << error;
        driver_->runner().append(*parsed);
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
    std::string dump() const { return driver_->dump(); }
    host::Pixel pixel(int x, int y) const { return driver_->pixelAt(x, y); }
    bool failed() const { return driver_->runner().failed(); }

private:
    host::HeadlessDriver* driver_ = nullptr;
    std::vector<std::string> dumps_;
};

} // namespace platform::testing
