// The headless host's clock: milliseconds since the host started, moved only by the script driver (and by
// tests), never by real time, so that timers fire at the same virtual moments on every run.
#pragma once

#include <cstdint>

#include "platform/api/kernel.h"

namespace platform::host {

class VirtualClock {
public:
    uint32_t now() const { return now_; }
    void advance(uint32_t milliseconds) { now_ += milliseconds; }
    // The host's start of day (midnight of 1 January 2001, or the HH:MM that TESSARAL_CLOCK_START names)
    // plus the clock, so that a clock reads the same at the same virtual moment of every run.
    SYSTEMTIME timeOfDay() const;

private:
    uint32_t now_ = 0;
};

} // namespace platform::host
