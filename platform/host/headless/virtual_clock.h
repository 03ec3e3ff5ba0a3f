// The headless host's clock: milliseconds since the host started, moved only by the script driver (and by
// tests), never by real time, so that timers fire at the same virtual moments on every run.
#pragma once

#include <cstdint>

namespace platform::host {

class VirtualClock {
public:
    uint32_t now() const { return now_; }
    void advance(uint32_t milliseconds) { now_ += milliseconds; }

private:
    uint32_t now_ = 0;
};

} // namespace platform::host
