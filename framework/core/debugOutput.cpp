#include "framework/core/debugOutput.h"

#include <cstdarg>
#include <cstdio>

#include "platform/api/kernel.h"

bool debugOutputEnabled = false;

void debugOutput(const char* format, ...) {
    if (!debugOutputEnabled) return;
    // Formatted with a bound: a trace line longer than the buffer is cut, never written past it.
    char buffer[200];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    OutputDebugString(buffer);
    OutputDebugString("\r\n");
}
