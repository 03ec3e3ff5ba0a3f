// Scans of a file's data for newline bytes (0x0A) at memory speed, for the file buffer: counting them while
// a file loads, and finding the n-th one forwards or backwards when the read cursor moves by lines.
#pragma once

#include <cstdint>

uint64_t countNewlines(const char* begin, const char* end);

// The position of the count-th newline byte (count >= 1) from begin on, or none when fewer lie before end;
// passed receives how many newline bytes the scan went past (count when one was found).
const char* findNewlineForward(const char* begin, const char* end, uint64_t count, uint64_t& passed);

// The same, scanning backwards from the byte in front of end: the count-th newline byte counted from
// there towards begin.
const char* findNewlineBackward(const char* begin, const char* end, uint64_t count, uint64_t& passed);
