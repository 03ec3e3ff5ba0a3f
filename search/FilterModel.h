// The lines of a source file buffer that hold a pattern, for a filter window: each whole line is tested as
// the source renders it from its first column (`^` at its start, `$` at its end), and only the positions of
// the matching lines are kept, in file order, never their text. The scan goes in slices, one per call of
// scanSlice, each slice's bytes in pieces on the worker pool. The filter window owns its model; the source
// buffer outlives it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "search/LinePattern.h"

class FileBuffer;

class FilterModel {
public:
    static constexpr int64_t defaultSliceBytes = int64_t{64} << 20;

    // flags: the search flags (search/SearchFlags.h), without a direction. A regular expression that does
    // not compile has shown its error box: the model is then not compiled and finds nothing.
    FilterModel(const FileBuffer& source, const char* pattern, int flags,
                int64_t sliceBytes = defaultSliceBytes);

    bool compiled() const { return pattern.compiled(); }
    // Scans the next slice (whole lines, about sliceBytes) and appends its matching lines; bytes the source
    // has read since the last slice are scanned too. False when nothing is left to scan now; the scan goes
    // on from there when the source grows.
    bool scanSlice();
    bool scanDone() const;
    // How much of the source's data has been scanned, 0 to 100.
    int percentScanned() const;
    // False when memory ran out: the rows found so far stand and the scan stops.
    bool scanFailed() const { return failed; }

    uint32_t rowCount() const { return static_cast<uint32_t>(count); }
    // Where the row's line starts in the source's data, and its line number in the source.
    int64_t rowOffset(uint32_t row) const { return blocks[row / rowsPerBlock][row % rowsPerBlock]; }
    int32_t rowLine(uint32_t row) const;
    // The first row whose source line is at or after line, or rowCount when none is.
    uint32_t rowAtOrAfterLine(int32_t line) const;

private:
    static constexpr uint32_t rowsPerBlock = uint32_t{1} << 16;
    static constexpr uint32_t rowsPerCheckpoint = 256;

    struct Found {
        int64_t offset;
        int32_t line; // counted from the piece's first line
        bool undecided;
    };
    struct Piece {
        const char* low;
        const char* high;
        std::vector<Found> found;
        uint64_t newlines = 0;
        bool outOfMemory = false;
    };
    void scanPiece(Piece& piece) const;
    // The whole line at line (within [.., end)) holds a hit: 1, 0, or -1 when the worker cannot tell.
    int testLine(const char* line, const char* end, bool onUserThread) const;
    bool append(int64_t offset, int32_t line);
    // A last line without its newline is scanned as it stands, and again when the source has grown.
    void reopenTail();

    const FileBuffer& source;
    LinePattern pattern;
    int64_t sliceBytes;
    int64_t scanned = 0;     // bytes of the source scanned: up to a line start or the data's end
    int32_t scannedLine = 1; // the line number at scanned
    int64_t tailStart = -1;  // the start of a last line scanned without its newline
    bool tailRow = false;    // that line is the last row
    bool failed = false;
    uint64_t count = 0;
    std::vector<std::unique_ptr<int64_t[]>> blocks;
    std::vector<int32_t> checkpointLines; // the line of every rowsPerCheckpoint-th row
};
