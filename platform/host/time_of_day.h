// The time of day as the drivers answer it (Driver::localTime), from the system's clock or from a clock
// of the host's own.
#pragma once

#include <ctime>

#include "platform/api/kernel.h"

namespace platform::host {

// A broken-down time with its milliseconds.
SYSTEMTIME systemTimeOf(const std::tm& parts, int milliseconds);
// The system's time of day in the user's time zone: the desktop driver's answer, and GetLocalTime's while
// no driver is installed.
SYSTEMTIME systemLocalTime();

} // namespace platform::host
