// The time of day is the running host's: the system's on the desktop, the virtual clock's on the headless
// host.
#include "platform/api/kernel.h"
#include "platform/host/host.h"
#include "platform/host/time_of_day.h"

void GetLocalTime(SYSTEMTIME* out) {
    if (!out) return;
    namespace host = platform::host;
    *out = host::hasDriver() ? host::driver().localTime() : host::systemLocalTime();
}
