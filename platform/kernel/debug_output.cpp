// Debug output and the formatting calls. There is no debugger to receive OutputDebugString here: the text
// goes to stderr when tracing of the area "debug" is switched on (TESSARAL_TRACE=debug), else nowhere.
#include <cstdio>

#include "platform/api/kernel.h"
#include "platform/kernel/trace_areas.h"

namespace {

// The documented limit of the formatting calls: at most 1024 bytes are written, the NUL included.
constexpr size_t formatLimit = 1024;

bool debugTraceOn() {
    static const bool on = platform::kernel::traceAreaOn("debug");
    return on;
}

} // namespace

void OutputDebugString(LPCSTR text) {
    if (text && debugTraceOn()) std::fputs(text, stderr);
}

int wvsprintf(LPSTR buffer, LPCSTR format, va_list arguments) {
    if (!buffer || !format) return 0;
    int written = std::vsnprintf(buffer, formatLimit, format, arguments);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return written < static_cast<int>(formatLimit) ? written : static_cast<int>(formatLimit) - 1;
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = wvsprintf(buffer, format, arguments);
    va_end(arguments);
    return written;
}
