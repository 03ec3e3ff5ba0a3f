/*
 * Fills a SYSTEMTIME from the headless driver's own millisecond counter when that driver runs, so
 * that the date and time follow from it alone, and from the machine's real-time clock otherwise.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/api/kernel.h"
#include "platform/host/headless/headless.h"

namespace {

// Midnight of 1 January 2001, taken as local time on the headless host.
constexpr time_t headlessEpoch = 978307200;

// Seconds after midnight at which the headless host's day starts: TESSARAL_CLOCK_START as HH:MM, else 0.
long headlessStartOfDay() {
    const char* start = std::getenv("TESSARAL_CLOCK_START");
    int hour = 0, minute = 0;
    char rest = 0;
    // The trailing %c catches leftover text: "08:30" converts two fields and passes, "08:30x"
    // converts three and gives 0.
    if (!start || std::sscanf(start, "%d:%d%c", &hour, &minute, &rest) != 2) return 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return 0;
    return hour * 3600L + minute * 60L;
}

void fill(SYSTEMTIME& out, const std::tm& t, int milliseconds) {
    // tm counts years from 1900 and months from 0, so January 2001 comes in as 101 and 0.
    out.wYear = static_cast<WORD>(t.tm_year + 1900);
    out.wMonth = static_cast<WORD>(t.tm_mon + 1);
    out.wDayOfWeek = static_cast<WORD>(t.tm_wday);
    out.wDay = static_cast<WORD>(t.tm_mday);
    out.wHour = static_cast<WORD>(t.tm_hour);
    out.wMinute = static_cast<WORD>(t.tm_min);
    out.wSecond = static_cast<WORD>(t.tm_sec);
    out.wMilliseconds = static_cast<WORD>(milliseconds);
}

} // namespace

void GetLocalTime(SYSTEMTIME* out) {
    if (!out) return;
    std::tm parts{};
    namespace host = platform::host;
    if (host::hasDriver())
        if (auto* headless = dynamic_cast<host::HeadlessDriver*>(&host::driver())) {
            uint32_t now = headless->now();
            time_t at = headlessEpoch + headlessStartOfDay() + static_cast<time_t>(now / 1000);
            // The sum is already local time, so a zone conversion here would shift it by the
            // machine's offset. With a start of 08:30, a counter of 61500 gives 08:31:01.500.
            gmtime_r(&at, &parts);
            fill(*out, parts, static_cast<int>(now % 1000));
            return;
        }
    timespec real{};
    clock_gettime(CLOCK_REALTIME, &real);
    localtime_r(&real.tv_sec, &parts);
    fill(*out, parts, static_cast<int>(real.tv_nsec / 1000000));
}
