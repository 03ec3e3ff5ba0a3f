#include "view/TextPane.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/ScrollState.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "view/Clipboard.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPaneScroller.h"

namespace {

DWORD paneStyle(bool addVScroll, bool addHScroll) {
    return (addVScroll ? WS_VSCROLL : 0) | (addHScroll ? WS_HSCROLL : 0);
}

// Rows of this many cells at most are drawn: the widest line image the file buffer renders.
constexpr int maxRowCells = FileBuffer::maxCells;

} // namespace

TextPane::TextPane(Window* owner, LayoutBox* layout, const char* fileName, bool addVScroll, bool addHScroll)
    : PaneWindow(owner, layout, paneStyle(addVScroll, addHScroll)), fileBuffer(fileName), owner(owner) {
    if (addVScroll || addHScroll) {
        scroller = new TextPaneScroller(this);
        if (addVScroll) verticalScroll = new ScrollState(this);
        if (addHScroll) {
            horizontalScroll = new ScrollState(this);
            if (horizontalScroll) horizontalScroll->bar = SB_HORZ;
        }
        if (scroller) scroller->sizeChanged();
    }
    clipboard = new Clipboard(application ? application->mainWindow : nullptr);
    bindMessage(this, &TextPane::onFileChange, WM_FILECHANGE);
}

TextPane::~TextPane() {
    follow(false);
    delete scroller;
    scroller = nullptr;
    delete clipboard;
}

// Neither side of the result is ever below 1, because layout and cellAt divide by it. Without a
// display context a 1 by 1 cell stands in.
SIZE TextPane::cellSize() {
    if (!dc) return SIZE{1, 1};
    dc->begin();
    SIZE cell = dc->textExtent("W", 1);
    dc->end();
    // A font without a "W" still gets a grid of whole pixels.
    return SIZE{static_cast<int16_t>(std::max<int>(cell.cx, 1)),
                static_cast<int16_t>(std::max<int>(cell.cy, 1))};
}

void TextPane::layout(int width, int height) {
    SIZE cell = cellSize();
    int16_t newRows = static_cast<int16_t>(std::max(height, 0) / cell.cy);
    int16_t newColumns = static_cast<int16_t>(std::max(width, 0) / cell.cx);
    // A resize has only the uncovered area painted, but a grid of another size also fills the partial row
    // and column that the old one left blank (and centres the end-of-file row anew): then the whole pane
    // is painted afresh.
    bool newCell = cell.cx != laidOutCell.cx || cell.cy != laidOutCell.cy;
    if (laidOutCell.cx && (newCell || newRows != rows || newColumns != columns))
        InvalidateRect(handle, nullptr, TRUE);
    laidOutCell = cell;
    rows = newRows;
    columns = newColumns;
    if (verticalScroll) {
        verticalScroll->setRange(TextPaneScroller::barMinimum(fileBuffer.lineCount),
                                 TextPaneScroller::barMaximum(fileBuffer.lineCount));
        int32_t page = rows;
        if (fileBuffer.lineCount > TextPaneScroller::barLimit)
            page = std::max<int64_t>(int64_t{rows} * TextPaneScroller::barLimit / fileBuffer.lineCount, 1);
        verticalScroll->page = static_cast<int16_t>(page);
        verticalScroll->line = 1;
    }
    if (horizontalScroll) {
        horizontalScroll->setRange(1, 256);
        horizontalScroll->page = 10;
        horizontalScroll->line = 1;
    }
    // The bars show the page from the first layout on, so that their first action starts from there.
    updateScrollBars();
}

int16_t TextPane::onPaint(const Event&) {
    RECT client;
    GetClientRect(handle, &client);
    layout(client.right - client.left, client.bottom - client.top);
    redrawPage();
    runCommandStateUpdate();
    return 1;
}

// Empty text is drawn as a full row of blanks, which wipes what the row showed before. selLastRow
// is exclusive: with selFirstRow 2 and selLastRow 4, rows 2 and 3 are highlighted. The context's
// colours are put back afterwards, or the next row would inherit the highlight.
void TextPane::drawRow(const char* text, int column, int row) {
    if (!dc) return;
    int n = std::min<int>(static_cast<int>(std::strlen(text)), columns);
    char blanks[maxRowCells];
    if (n < 1) {
        n = std::min<int>(columns, maxRowCells);
        if (n < 1) return;
        std::memset(blanks, ' ', static_cast<size_t>(n));
        text = blanks;
    }
    SIZE cell = cellSize();
    bool selected = selShown && selFirstRow <= row && row < selLastRow;
    dc->begin();
    COLORREF background = dc->backgroundColour;
    COLORREF foreground = dc->textColour;
    if (selected) {
        dc->setBackgroundColour(GetSysColor(COLOR_HIGHLIGHT));
        dc->setTextColour(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    TextOut(dc->hdc, column * cell.cx, row * cell.cy, text, n);
    if (selected) {
        dc->setBackgroundColour(background);
        dc->setTextColour(foreground);
    }
    dc->end();
}

void TextPane::drawEndOfFile(int column, int row) {
    static constexpr char words[] = " end of file ";
    char line[maxRowCells + 1];
    int n = std::clamp<int>(columns, 0, maxRowCells);
    std::memset(line, '-', static_cast<size_t>(n));
    line[n] = '\0';
    // The 13 characters are centred only where dashes remain on both sides: at 80 columns they
    // start at 40 - 7 = 33 and end at 45. A narrower pane gets dashes alone.
    if (n > 25) std::memcpy(line + n / 2 - 7, words, sizeof words - 1);
    drawRow(line, column, row);
}

void TextPane::drawPageDownwards() {
    if (dc) dc->begin();
    bool endShown = false;
    for (int row = 0; row < rows; ++row) {
        if (const char* line = fileBuffer.readLine(columns, firstColumn, FileBuffer::forwards)) {
            drawRow(line, 0, row);
        } else if (!endShown) {
            drawEndOfFile(0, row);
            endShown = true;
        } else {
            drawRow("", 0, row);
        }
    }
    if (dc) dc->end();
    // The cursor now stands behind the last line drawn, which is where pageDown takes up the next
    // page.
    fileBuffer.markPageEnd();
}

void TextPane::redrawPage() {
    orderSelection();
    fileBuffer.toPageStart();
    drawPageDownwards();
    selRedrawRows = selLastRow;
}

// Starts the new page at the end mark, so lineUp, lineDown and goToStart reuse it by first placing
// that mark where they want the page to begin. At the end of the file it returns before touching
// the start mark, and the current page stays.
void TextPane::pageDown() {
    fileBuffer.toPageEnd();
    if (fileBuffer.atEnd()) return;
    fileBuffer.markPageStart();
    fileBuffer.foundMark = fileBuffer.readCursor;
    drawPageDownwards();
}

// With fewer lines above than rows the page could not be filled from the bottom up: the first page is shown
// from row 0 instead.
void TextPane::pageUp() {
    if (fileBuffer.atStart()) return;
    fileBuffer.toPageStart();
    if (fileBuffer.atStart()) {
        goToStart();
        return;
    }
    // The first pass only walks back over a page of lines to find the new start. The cursor then
    // returns to the old start, which becomes the new page's end mark, and the second pass reads
    // the same lines backwards while drawing from the bottom row up.
    FileMark oldStart = fileBuffer.readCursor;
    uint64_t passed = 0;
    for (int row = 0; row < rows && !fileBuffer.atStart(); ++row, ++passed)
        fileBuffer.readLine(0, 0, FileBuffer::backwards);
    if (passed < static_cast<uint64_t>(rows)) {
        goToStart();
        return;
    }
    FileMark newStart = fileBuffer.readCursor;
    fileBuffer.readCursor = oldStart;
    fileBuffer.markPageEnd();
    if (dc) dc->begin();
    for (int row = rows - 1; row >= 0; --row)
        drawRow(fileBuffer.readLine(columns, firstColumn, FileBuffer::backwards), 0, row);
    if (dc) dc->end();
    // Drawing is done, so the cursor is set to the start found by the first pass before the marks
    // are taken from it.
    fileBuffer.readCursor = newStart;
    fileBuffer.markPageStart();
    fileBuffer.foundMark = fileBuffer.readCursor;
}

// Redraws from row 0 because lines can only be reached by reading on from the page start. It goes
// down to the larger of the previous and the new selLastRow, so that a shrinking selection loses
// its old highlight: from 9 to 4, rows 0 to 8 are drawn and rows 4 to 8 turn plain.
void TextPane::redrawSelection() {
    orderSelection();
    fileBuffer.toPageStart();
    // Rows beyond the pane are not on screen: the mouse may be captured far below it.
    int last = std::min<int>(std::max(selRedrawRows, selLastRow), rows);
    if (dc) dc->begin();
    for (int row = 0; row < last; ++row) {
        const char* line = fileBuffer.readLine(columns, firstColumn, FileBuffer::forwards);
        if (!line) break;
        drawRow(line, 0, row);
    }
    if (dc) dc->end();
    selRedrawRows = selLastRow;
}
