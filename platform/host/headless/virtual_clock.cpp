#include "platform/host/headless/virtual_clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host/time_of_day.h"

namespace platform::host {

namespace {

// Midnight of 1 January 2001, taken as local time on the headless host.
constexpr time_t headlessEpoch = 978307200;

// Seconds after midnight at which the headless host's day starts: TESSARAL_CLOCK_START as HH:MM, else 0.
long headlessStartOfDay() {
    const char* start = std::getenv("TESSARAL_CLOCK_START");
    int hour = 0, minute = 0;
    char rest = 0;
    if (!start || std::sscanf(start, "%d:%d%c", &hour, &minute, &rest) != 2) return 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return 0;
    return hour * 3600L + minute * 60L;
}

} // namespace

SYSTEMTIME VirtualClock::timeOfDay() const {
    time_t at = headlessEpoch + headlessStartOfDay() + static_cast<time_t>(now_ / 1000);
    std::tm parts{};
    gmtime_r(&at, &parts);
    return systemTimeOf(parts, static_cast<int>(now_ % 1000));
}

} // namespace platform::host
