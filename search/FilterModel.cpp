/*
 * Finds the lines of a growing buffer that match a pattern and keeps where each starts. Each call
 * of scanSlice cuts the next stretch at line starts into pieces, has workers search them, then
 * settles undecided hits and appends rows in file order on the calling thread. Workers number
 * lines from their piece's start, and the merge adds the lines before it. A last line without a
 * newline is remembered, so that it can be scanned again once more data arrives. Sparse
 * checkpoints of line numbers spare the row lookups a count from the start of the data.
 */
#include "search/FilterModel.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/api/kernel.h"
#include "view/DataScan.h"
#include "view/FileBuffer.h"
#include "view/LineImage.h"

namespace {

// The bytes of a slice go in pieces of about this size to the worker pool.
constexpr int64_t pieceBytes = int64_t{4} << 20;

// The start of the line that holds p, not before floor (itself a line start).
const char* lineStartOf(const char* p, const char* floor) {
    while (p > floor && p[-1] != '\n')
        --p;
    return p;
}

// The newline that ends the line holding p, or end.
const char* lineEndOf(const char* p, const char* end) {
    auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    return newline ? newline : end;
}

// Behind the line that holds p: the next line's start, or end.
const char* nextLineStart(const char* p, const char* end) {
    const char* lineEnd = lineEndOf(p, end);
    return lineEnd < end ? lineEnd + 1 : end;
}

} // namespace

FilterModel::FilterModel(const FileBuffer& source, const char* pattern, int flags, int64_t sliceBytes)
    : source(source), pattern(pattern, flags), sliceBytes(std::max<int64_t>(sliceBytes, 1)) {
    this->pattern.testWholeLines();
}

// Also true after a failure or for a pattern that did not compile, so loops on it end. It can turn
// false again when the source grows.
bool FilterModel::scanDone() const {
    return failed || !compiled() || scanned >= source.dataSize;
}

int FilterModel::percentScanned() const {
    if (source.dataSize <= 0) return 100;
    return static_cast<int>(std::min<int64_t>(scanned, source.dataSize) * 100 / source.dataSize);
}

// The worker's probe may answer -1; on the user's thread the answer is final.
int FilterModel::testLine(const char* line, const char* end, bool onUserThread) const {
    char image[FileBuffer::maxCells + 1];
    int cells;
    renderLineImage(line, end, FileBuffer::maxCells, 0, image, cells);
    image[cells] = '\0';
    if (onUserThread) return pattern.matchesWholeLine(image) ? 1 : 0;
    return pattern.probeWholeLine(image);
}

// Runs on a worker thread: it reads the source's data and the pattern and writes only into its piece.
void FilterModel::scanPiece(Piece& piece) const {
    try {
        const char* counted = piece.low;
        uint64_t lines = 0;
        for (const char* p = piece.low; p < piece.high;) {
            const char* line = p;
            if (pattern.canSkip()) {
                const char* candidate = pattern.nextCandidateHere(p, piece.high);
                if (!candidate) break;
                // The candidate may lie in the middle of a line, and the whole line has to be
                // tested. p is a line start, so the search back stops there.
                line = lineStartOf(candidate, p);
            }
            // Counts only the newlines since the last tested line. For the third line of a piece,
            // lines is 2.
            lines += countNewlines(counted, line);
            counted = line;
            const char* lineEnd = lineEndOf(line, piece.high);
            if (int hit = testLine(line, lineEnd, false))
                piece.found.push_back(Found{line - source.dataStart, static_cast<int32_t>(lines), hit < 0});
            p = lineEnd < piece.high ? lineEnd + 1 : piece.high;
        }
        piece.newlines = lines + countNewlines(counted, piece.high);
    } catch (const std::bad_alloc&) {
        // The exception must not leave the worker; scanSlice reads the flag afterwards.
        piece.outOfMemory = true;
    }
}

void FilterModel::reopenTail() {
    if (tailStart < 0 || source.dataSize <= scanned) return;
    if (tailRow) {
        --count;
        // The dropped row had opened a checkpoint: going from 257 rows to 256 removes the second
        // one.
        if (count % rowsPerCheckpoint == 0) checkpointLines.pop_back();
    }
    // scannedLine stays, because the tail had no newline and so still has that number.
    scanned = tailStart;
    tailStart = -1;
    tailRow = false;
}

bool FilterModel::append(int64_t offset, int32_t line) {
    try {
        // The block can already exist when reopenTail dropped the row that opened it.
        if (count % rowsPerBlock == 0 && count / rowsPerBlock == blocks.size())
            blocks.emplace_back(new int64_t[rowsPerBlock]);
        if (count % rowsPerCheckpoint == 0) checkpointLines.push_back(line);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Reached only when both allocations succeeded, so a failure leaves the earlier rows intact.
    blocks[count / rowsPerBlock][count % rowsPerBlock] = offset;
    ++count;
    return true;
}

bool FilterModel::scanSlice() {
    if (!compiled() || failed) return false;
    reopenTail();
    if (scanDone()) return false;
    const char* data = source.dataStart;
    const char* end = data + source.dataSize;
    const char* low = data + scanned;
    const char* sliceEnd = end - low > sliceBytes ? nextLineStart(low + sliceBytes, end) : end;

    std::vector<Piece> pieces;
    try {
        for (const char* p = low; p < sliceEnd;) {
            const char* high = sliceEnd - p > pieceBytes ? nextLineStart(p + pieceBytes, sliceEnd) : sliceEnd;
            pieces.push_back(Piece{p, high, {}});
            p = high;
        }
    } catch (const std::bad_alloc&) {
        failed = true;
        return false;
    }
    struct Scanning {
        const FilterModel& model;
        std::vector<Piece>& pieces;
    } scanning{*this, pieces};
    // The pieces are on this stack frame and read right after, so all of them must be finished
    // when this returns.
    RunPieces(
        pieces.size(),
        [](uint64_t i, void* data) -> BOOL {
            auto& s = *static_cast<Scanning*>(data);
            s.model.scanPiece(s.pieces[i]);
            return FALSE;
        },
        &scanning);

    int32_t line = scannedLine;
    for (const Piece& piece : pieces) {
        if (piece.outOfMemory) {
            failed = true;
            return false;
        }
        for (const Found& found : piece.found) {
            const char* at = data + found.offset;
            if (found.undecided && !testLine(at, lineEndOf(at, end), true)) continue;
            if (!append(found.offset, line + found.line)) {
                failed = true;
                return false;
            }
        }
        line += static_cast<int32_t>(piece.newlines);
    }
    scanned = sliceEnd - data;
    scannedLine = line;
    // There is at least one byte, since scanDone was false above.
    if (sliceEnd == end && end[-1] != '\n') {
        tailStart = lineStartOf(end, low) - data;
        tailRow = count > 0 && rowOffset(static_cast<uint32_t>(count - 1)) == tailStart;
    }
    return !scanDone();
}

// Row 600 starts from the checkpoint of row 512 and adds the newlines between the two rows.
int32_t FilterModel::rowLine(uint32_t row) const {
    uint32_t first = row / rowsPerCheckpoint * rowsPerCheckpoint;
    const char* data = source.dataStart;
    return checkpointLines[row / rowsPerCheckpoint] +
           static_cast<int32_t>(countNewlines(data + rowOffset(first), data + rowOffset(row)));
}

uint32_t FilterModel::rowAtOrAfterLine(int32_t line) const {
    // The last checkpoint at or before line is one step back from here; the walk from it covers at
    // most rowsPerCheckpoint rows.
    auto after = std::upper_bound(checkpointLines.begin(), checkpointLines.end(), line);
    if (after == checkpointLines.begin()) return 0;
    auto row = static_cast<uint32_t>(after - checkpointLines.begin() - 1) * rowsPerCheckpoint;
    const char* data = source.dataStart;
    int32_t rowLineNumber = checkpointLines[row / rowsPerCheckpoint];
    while (row < count && rowLineNumber < line) {
        ++row;
        if (row < count)
            rowLineNumber +=
                static_cast<int32_t>(countNewlines(data + rowOffset(row - 1), data + rowOffset(row)));
    }
    return row;
}
