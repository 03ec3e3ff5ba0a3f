// Scanning a long range of bytes in pieces on the layer's worker threads (RunPieces), for the find's raw-byte
// pre-scan: the answer is the one a single scan from the first piece to the last would have given.
#pragma once

#include <cstdint>
#include <functional>

// Calls scan for the pieces 0 to count - 1 and gives the result of the lowest-numbered piece whose result is
// not none (none when no piece has one). Pieces above one that has an answer are not started.
const char* firstInPieces(uint64_t count, const std::function<const char*(uint64_t piece)>& scan);
