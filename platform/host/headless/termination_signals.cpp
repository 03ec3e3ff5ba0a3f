/*
 * Turns SIGINT and SIGTERM into one flag: the handler only sets it, takeRequest reads and clears
 * it, and the destructor puts the former signal actions back.
 */
#include "platform/host/headless/termination_signals.h"

namespace platform::host {

namespace {

volatile sig_atomic_t requested = 0;

void noteRequest(int) {
    requested = 1;
}

void catchSignal(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, &previous);
}

} // namespace

TerminationSignals::TerminationSignals() {
    // Cleared before the handlers go in, so that a signal arriving during construction is not
    // lost.
    requested = 0;
    catchSignal(SIGINT, previousInterrupt_);
    catchSignal(SIGTERM, previousTerminate_);
}

TerminationSignals::~TerminationSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool TerminationSignals::takeRequest() {
    if (!requested) return false;
    requested = 0;
    return true;
}

} // namespace platform::host
