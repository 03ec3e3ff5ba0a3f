// The framework's trace: written with OutputDebugString, and only while the process-wide switch is on
// (it is off, and nothing in the system turns it on).
#pragma once

extern bool debugOutputEnabled;

void debugOutput(const char* format, ...);
