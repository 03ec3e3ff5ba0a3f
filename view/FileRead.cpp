/*
 * Splits a large range of bytes into 4 MiB pieces, has RunPieces work on them and merges the
 * outcomes afterwards. Each callback writes only the slot of its own piece index, so the pieces
 * share no counter and need no lock. A range of at most one piece, or a failed allocation of the
 * slots, is handled by one direct call instead.
 */
#include "view/FileRead.h"

#include <algorithm>
#include <new>
#include <vector>

#include "view/DataScan.h"

namespace {

// A worker's unit of work, and one read call within it: each read's newlines are counted while its bytes
// are still in the cache.
constexpr uint64_t pieceSize = uint64_t{4} << 20;
constexpr uint64_t readSize = uint64_t{256} << 10;

// A short read is continued from where it stopped. On an error or at the end of the file, the
// bytes and newlines gathered so far stay in the result.
FileReadResult readPiece(HFILE file, char* block, uint64_t offset, uint64_t length) {
    FileReadResult piece;
    while (piece.bytesRead < length) {
        char* at = block + offset + piece.bytesRead;
        int64_t got =
            _hreadAt(file, at, std::min(readSize, length - piece.bytesRead), offset + piece.bytesRead);
        if (got < 0) {
            piece.failed = true;
            break;
        }
        if (got == 0) break;
        piece.newlines += countNewlines(at, at + got);
        piece.bytesRead += static_cast<uint64_t>(got);
    }
    return piece;
}

} // namespace

FileReadResult readFileInto(HFILE file, char* block, uint64_t size) {
    // Rounds up: 9 MiB gives 3 pieces, the last 1 MiB long; a size of 0 gives none and takes the
    // direct path.
    uint64_t pieceCount = (size + pieceSize - 1) / pieceSize;
    if (pieceCount <= 1) return readPiece(file, block, 0, size);
    std::vector<FileReadResult> pieces;
    try {
        pieces.resize(pieceCount);
    } catch (const std::bad_alloc&) {
        return readPiece(file, block, 0, size);
    }

    struct Reading {
        HFILE file;
        char* block;
        uint64_t size;
        FileReadResult* pieces;
    } reading{file, block, size, pieces.data()};
    // The callbacks use this stack frame's data, so RunPieces must not return before the last one
    // has finished.
    RunPieces(
        pieceCount,
        [](uint64_t i, void* data) -> BOOL {
            auto& r = *static_cast<Reading*>(data);
            uint64_t offset = i * pieceSize;
            r.pieces[i] = readPiece(r.file, r.block, offset, std::min(pieceSize, r.size - offset));
            return FALSE;
        },
        &reading);

    // In file order, the first piece that failed or came up short ends the data, as it would have ended a
    // single reader.
    FileReadResult result;
    for (uint64_t i = 0; i < pieceCount; ++i) {
        result.bytesRead += pieces[i].bytesRead;
        result.newlines += pieces[i].newlines;
        result.failed = pieces[i].failed;
        // If piece 1 of 9 MiB stops after 1 MiB, the result is 5 MiB, even when piece 2 was read
        // in full.
        if (pieces[i].failed || pieces[i].bytesRead < std::min(pieceSize, size - i * pieceSize)) break;
    }
    return result;
}

uint64_t countNewlinesInPieces(const char* data, uint64_t size) {
    uint64_t pieceCount = (size + pieceSize - 1) / pieceSize;
    if (pieceCount <= 1) return countNewlines(data, data + size);
    std::vector<uint64_t> counts;
    try {
        counts.resize(pieceCount);
    } catch (const std::bad_alloc&) {
        return countNewlines(data, data + size);
    }
    struct Counting {
        const char* data;
        uint64_t size;
        uint64_t* counts;
    } counting{data, size, counts.data()};
    RunPieces(
        pieceCount,
        [](uint64_t i, void* work) -> BOOL {
            auto& c = *static_cast<Counting*>(work);
            // A newline is one byte, so a cut in mid-line neither loses nor doubles any.
            const char* begin = c.data + i * pieceSize;
            c.counts[i] = countNewlines(begin, begin + std::min(pieceSize, c.size - i * pieceSize));
            return FALSE;
        },
        &counting);
    uint64_t total = 0;
    for (uint64_t count : counts)
        total += count;
    return total;
}
