// SIGINT and SIGTERM while the headless host runs: each is noted and turned into the host's quit event at
// the program's next wait, so the program ends as when the desktop session ends and writes its settings.
// The desktop host gets the same from SDL.
#pragma once

#include <signal.h>

namespace platform::host {

class TerminationSignals {
public:
    // Catches both signals until destruction; a second signal of a kind takes its default action, so a
    // program that no longer answers still ends.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // True once after each signal that came since the last call.
    bool takeRequest();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace platform::host
