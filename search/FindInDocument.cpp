#include "search/FindInDocument.h"

#include <cstring>

#include "search/LinePattern.h"
#include "search/SearchFlags.h"
#include "view/DataScan.h"
#include "view/TextPane.h"

namespace {

// Where the latest line read of the current or last search began; none after a search that found nothing.
// One for all panes.
const char* lastMatchPosition = nullptr;

// The start of the line that holds p, not before floor (itself a line start).
const char* lineStartOf(const char* p, const char* floor) {
    while (p > floor && p[-1] != '\n')
        --p;
    return p;
}

// Behind the line that holds p: the next line's start, or the end of the data.
const char* lineEndAfter(const char* p, const char* end) {
    auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    return newline ? newline + 1 : end;
}

class Search {
public:
    Search(TextPane& pane, const LinePattern& pattern)
        : pane(pane), buffer(pane.fileBuffer), pattern(pattern), end(buffer.dataStart + buffer.dataSize) {}

    // Lines that cannot hold a hit are passed over on their raw bytes; every other line is read and tested
    // as the line-by-line walk would, so the hit and the marks are that walk's.
    bool downwards() {
        FileMark start = buffer.readCursor;
        const char* next = start.position;
        while (next && next < end) {
            if (pattern.canSkip()) {
                const char* candidate = pattern.nextCandidate(next, end);
                if (!candidate) return false;
                next = lineStartOf(candidate, next);
            }
            buffer.readCursor.position = next;
            const char* image = buffer.readLine(pane.columns, pane.firstColumn, FileBuffer::forwards);
            if (pattern.matches(image)) {
                lastMatchPosition = next;
                found =
                    FileMark{next, start.line + static_cast<int32_t>(countNewlines(start.position, next))};
                buffer.readCursor.line = found.line + 1;
                return true;
            }
            next = buffer.readCursor.position;
        }
        return false;
    }

    bool upwards() {
        FileMark start = buffer.readCursor;
        const char* behind = start.position;
        while (behind && behind > buffer.dataStart) {
            if (pattern.canSkip()) {
                const char* candidate = pattern.previousCandidate(buffer.dataStart, behind);
                if (!candidate) return false;
                behind = lineEndAfter(candidate, behind);
            }
            buffer.readCursor.position = behind;
            const char* image = buffer.readLine(pane.columns, pane.firstColumn, FileBuffer::backwards);
            if (pattern.matches(image)) {
                lastMatchPosition = behind;
                const char* line = buffer.readCursor.position;
                // At the end of data whose last line has no newline that line is one more than the
                // newlines show.
                bool openEnd = start.position == end && end[-1] != '\n';
                auto above = static_cast<int32_t>(countNewlines(line, start.position)) + (openEnd ? 1 : 0);
                found = FileMark{line, start.line - above};
                buffer.readCursor.line = found.line;
                return true;
            }
            behind = buffer.readCursor.position;
        }
        return false;
    }

    FileMark found;

private:
    TextPane& pane;
    FileBuffer& buffer;
    const LinePattern& pattern;
    const char* end;
};

} // namespace

int findInDocument(TextPane& pane, const char* pattern, int flags, int continueFlag) {
    FileBuffer& buffer = pane.fileBuffer;
    bool up = flags & searchUpwards;
    if (continueFlag) {
        buffer.readCursor = buffer.foundMark;
        // The line found last is not found again.
        if (!up && lastMatchPosition == buffer.readCursor.position)
            buffer.readLine(pane.columns, pane.firstColumn, FileBuffer::forwards);
    } else {
        lastMatchPosition = nullptr;
        buffer.readCursor = up ? buffer.pageEndMark : buffer.pageStartMark;
    }
    FileMark start = buffer.readCursor;

    LinePattern linePattern(pattern, flags);
    if (!linePattern.compiled()) return 1;
    linePattern.testLinesShownAs(pane.columns, pane.firstColumn);
    Search search(pane, linePattern);
    if (up ? search.upwards() : search.downwards()) {
        buffer.foundMark.line = search.found.line;
        pane.showFoundLine(search.found.position);
        return 1;
    }
    buffer.readCursor = start;
    lastMatchPosition = nullptr;
    return 0;
}
