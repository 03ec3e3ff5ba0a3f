/*
 * Fills the layer's SYSTEMTIME from a broken-down C time, either the caller's or the system
 * clock's in local time.
 */
#include "platform/host/time_of_day.h"

namespace platform::host {

SYSTEMTIME systemTimeOf(const std::tm& t, int milliseconds) {
    SYSTEMTIME out{};
    // Years count from 1900 and months from 0: 124 and 2 become 2024 and 3.
    out.wYear = static_cast<WORD>(t.tm_year + 1900);
    out.wMonth = static_cast<WORD>(t.tm_mon + 1);
    out.wDayOfWeek = static_cast<WORD>(t.tm_wday);
    out.wDay = static_cast<WORD>(t.tm_mday);
    out.wHour = static_cast<WORD>(t.tm_hour);
    out.wMinute = static_cast<WORD>(t.tm_min);
    out.wSecond = static_cast<WORD>(t.tm_sec);
    out.wMilliseconds = static_cast<WORD>(milliseconds);
    return out;
}

SYSTEMTIME systemLocalTime() {
    std::tm parts{};
    timespec real{};
    // A single reading supplies both seconds and milliseconds, so they belong together.
    clock_gettime(CLOCK_REALTIME, &real);
    localtime_r(&real.tv_sec, &parts);
    return systemTimeOf(parts, static_cast<int>(real.tv_nsec / 1000000));
}

} // namespace platform::host
