// Reading a whole file into a file buffer's block, and counting the lines of a file's data in place. On a
// large file the layer's worker threads (RunPieces) read disjoint pieces at once; the result is the one a
// single reader going from the start to the end of the file would have had.
#pragma once

#include <cstdint>

#include "platform/api/kernel.h"

struct FileReadResult {
    uint64_t bytesRead = 0;
    uint64_t newlines = 0; // newline bytes among the bytes read
    bool failed = false;   // a read reported an error
};

// Reads up to size bytes of the opened file, from its start, into block. A read that finds the end of the
// file (the file shrank since its size was taken) ends the data there.
FileReadResult readFileInto(HFILE file, char* block, uint64_t size);

// The newline bytes of size bytes of data, counted in pieces by the layer's worker threads.
uint64_t countNewlinesInPieces(const char* data, uint64_t size);
