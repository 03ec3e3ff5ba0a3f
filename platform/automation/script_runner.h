// The script runner, the heart of the script driver: feeds the program one script line at a time whenever
// the program waits for input (its queue empty, nothing to paint, no timer due), turning lines into host
// events, virtual time, screenshots, dumps and menu choices; at the script's end it closes the program as a
// user would.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/script.h"
#include "platform/host/host.h"

namespace platform::automation {

// What the runner needs of the program's windows beyond the host: the script driver answers through the
// window manager's public calls.
class ScriptDesk {
public:
    virtual ~ScriptDesk() = default;
    // The screen point of a target; none, with the reason, when it is not shown.
    virtual std::optional<POINT> pointOf(const Target& target, std::string& error) = 0;
    virtual bool chooseMenu(const std::vector<std::string>& path, std::string& error) = 0;
    virtual std::string dumpText() = 0;
    virtual bool writeShot(const std::string& path, std::string& error) = 0;
};

// What happens once the script is used up. Empty: the program is closed as a user would close it. Else
// the function is called each time the program waits with nothing left to run (a test posts WM_QUIT there
// to end its message loop and keep its windows).
using ScriptEnd = std::function<void()>;

class ScriptRunner {
public:
    ScriptRunner(host::VirtualDesktop& desktop, ScriptDesk& desk, Script script, ScriptEnd atEnd,
                 std::function<void(const std::string&)> output);

    // The host's waitEvent: the next event for the program, or false when the clock moved to the timeout
    // (or a line gave the program work of its own) without an event.
    bool next(host::Event& event, uint32_t timeoutMs);

    // Queues more lines after those not yet run; the end of the script is reached again after them.
    void append(const Script& script);
    // True once a line could not be carried out; the rest of its script was skipped.
    bool failed() const { return failed_; }
    // The program is to end now, as when the session ends: the events not yet handed over, the rest of the
    // script and the wait under way are dropped, and each following wait answers the quit event.
    void quitNow();

private:
    enum class Ending : uint8_t { Running, Closing, Quitting };
    enum class Outcome : uint8_t { Continue, Yield };

    Outcome run(const ScriptLine& line);
    bool finish(host::Event& event);
    void fail(const ScriptLine& line, const std::string& reason);
    void print(const std::string& text) const;

    void pressKeys(const Chord& chord);
    void typeText(const std::string& text);
    bool mouse(const ScriptLine& line, std::string& error);
    bool drop(const ScriptLine& line, std::string& error);
    void moveTo(int x, int y, uint8_t modifiers);
    void queueKey(host::EventKind kind, UINT key, uint8_t modifiers);
    void queueModifiers(uint8_t modifiers, bool down);
    void address(host::Event& event) const;

    host::VirtualDesktop& desktop_;
    ScriptDesk& desk_;
    Script script_;
    size_t position_ = 0;
    ScriptEnd atEnd_;
    std::function<void(const std::string&)> output_;
    std::deque<host::Event> pending_;
    uint32_t waitLeft_ = 0;
    bool failed_ = false;
    int pointerX_ = -1;
    int pointerY_ = -1;
    Ending ending_ = Ending::Running;
    bool quitting_ = false;       // quitNow: no more lines, whatever the script's end would do
    host::WindowId firstBox_ = 0; // windows from this id on appeared after the close request
    int enterPresses_ = 0;
    int quits_ = 0;
};

} // namespace platform::automation
