// Scans of a file's data at memory speed, for the file buffer: counting newline bytes (0x0A) while a file
// loads, finding the n-th one forwards or backwards when the read cursor moves by lines, and passing runs of
// control bytes, which take columns but no cells when a line is rendered.
#pragma once

#include <cstdint>

uint64_t countNewlines(const char* begin, const char* end);

// The position of the count-th newline byte (count >= 1) from begin on, or none when fewer lie before end;
// passed receives how many newline bytes the scan went past (count when one was found).
const char* findNewlineForward(const char* begin, const char* end, uint64_t count, uint64_t& passed);

// The same, scanning backwards from the byte in front of end: the count-th newline byte counted from
// there towards begin.
const char* findNewlineBackward(const char* begin, const char* end, uint64_t count, uint64_t& passed);

// The first byte from p on that is not a control byte (0x00 to 0x1F) other than tab and newline, or end.
const char* skipControlBytes(const char* p, const char* end);
