// The text pane's user actions: moving by lines and pages, the keys, the mouse selection of whole lines,
// showing a found line and copying the selected lines.
#include <algorithm>

#include "framework/core/ScrollState.h"
#include "platform/api/user.h"
#include "view/Clipboard.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"
#include "view/TextPaneScroller.h"

// Moves the page through the file and keeps the selection as cells of that page. The line
// movements set the file buffer's read cursor and marks, then leave the drawing to the paging
// methods. The key and mouse handlers answer 1 for a message they used and 0 for one they did not.
// The mouse handlers share the dragging flag and the anchor and end cells, which orderSelection
// turns into the first and last rows that copying walks.
void TextPane::lineUp() {
    if (fileBuffer.atStart()) return;
    fileBuffer.toPageStart();
    if (!fileBuffer.readLine(0, 0, FileBuffer::backwards)) return;
    // pageDown carries on from the page end mark, so with the mark set one line before the old
    // page start, the new page begins there.
    fileBuffer.markPageEnd();
    pageDown();
}

void TextPane::lineDown() {
    if (fileBuffer.atEnd()) return;
    fileBuffer.toPageStart();
    if (!fileBuffer.readLine(0, 0, FileBuffer::forwards)) return;
    fileBuffer.markPageEnd();
    pageDown();
}

void TextPane::goToStart() {
    fileBuffer.toStart();
    fileBuffer.markPageEnd();
    pageDown();
}

void TextPane::goToEnd() {
    fileBuffer.toEnd();
    pageUp();
}

void TextPane::updateScrollBars() {
    if (verticalScroll)
        verticalScroll->setThumb(
            TextPaneScroller::barPosition(fileBuffer.pageStartMark.line, fileBuffer.lineCount));
    // The bar counts columns from 1 and stops at 256: column 0 gives 1, column 255 and those
    // beyond it give 256.
    if (horizontalScroll) horizontalScroll->setThumb(static_cast<int16_t>(std::min(firstColumn + 1, 256)));
}

void TextPane::orderSelection() {
    // Keeps the previous last row, which is overwritten below.
    selRedrawRows = selLastRow;
    // A drag from row 5 up to row 2 is reversed and gives first row 2, last row 5; within one row
    // the columns decide.
    bool reversed = selAnchorRow > selEndRow || (selAnchorRow == selEndRow && selAnchorCol > selEndCol);
    selFirstCol = reversed ? selEndCol : selAnchorCol;
    selFirstRow = reversed ? selEndRow : selAnchorRow;
    selLastCol = reversed ? selAnchorCol : selEndCol;
    selLastRow = reversed ? selAnchorRow : selEndRow;
}

int16_t TextPane::onKey(const Event& event) {
    selShown = 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (event.wParam) {
    case VK_SPACE:
        pageDown();
        break;
    case VK_PRIOR:
        ctrl ? goToStart() : pageUp();
        break;
    case VK_NEXT:
        ctrl ? goToEnd() : pageDown();
        break;
    case VK_END:
        if (ctrl) goToEnd();
        break;
    case VK_HOME:
        if (ctrl) goToStart();
        break;
    case VK_LEFT:
        firstColumn = ctrl ? 0 : static_cast<int16_t>(std::max(firstColumn - 1, 0));
        redrawPage();
        break;
    case VK_UP:
        lineUp();
        break;
    case VK_RIGHT:
        // The column stops where its 16 bits end.
        if (firstColumn < INT16_MAX) ++firstColumn;
        redrawPage();
        break;
    case VK_DOWN:
        lineDown();
        break;
    default:
        return 0;
    }
    updateScrollBars();
    runCommandStateUpdate();
    return 1;
}

POINT TextPane::cellAt(const Event& event) {
    SIZE cell = cellSize();
    // Signed, because a captured mouse reports negative coordinates left of or above the pane.
    // With cells 16 high, y 35 is row 2 and y -20 is row -1.
    auto x = static_cast<int16_t>(event.lowWord());
    auto y = static_cast<int16_t>(event.highWord());
    return POINT{static_cast<int16_t>(x / cell.cx), static_cast<int16_t>(y / cell.cy)};
}

int16_t TextPane::onButtonDown(const Event& event) {
    if (dragging || !isButtonDown(event, 1)) return 0;
    // With the capture, the moves and the release still arrive when the mouse leaves the pane.
    SetCapture(handle);
    selShown = 0;
    redrawPage();
    POINT cell = cellAt(event);
    selAnchorCol = selEndCol = cell.x;
    selAnchorRow = selEndRow = cell.y;
    dragging = 1;
    return 1;
}

int16_t TextPane::onMouseMove(const Event& event) {
    if (!dragging) return 0;
    POINT cell = cellAt(event);
    selEndCol = cell.x;
    selEndRow = cell.y;
    selShown = 1;
    redrawSelection();
    return 1;
}

int16_t TextPane::onButtonUp(const Event& event) {
    if (dragging != 1 || !isButtonMessage(event, 1)) return 0;
    ReleaseCapture();
    POINT cell = cellAt(event);
    selEndCol = cell.x;
    selEndRow = cell.y;
    selShown = 1;
    redrawPage();
    dragging = 0;
    runCommandStateUpdate();
    return 1;
}

void TextPane::showFoundLine(const char* position) {
    fileBuffer.markPageStartAt(position);
    // Taken before the page start moves up to the context lines.
    fileBuffer.foundMark = fileBuffer.pageStartMark;
    fileBuffer.toPageStart();
    int16_t above = 0;
    // Near the file's start fewer lines fit above: with showOffset 5 and two lines before the
    // found one, it lands in row 2 and rows 2 to 3 are selected.
    while (above < showOffset && fileBuffer.readLine(0, 0, FileBuffer::backwards))
        ++above;
    fileBuffer.markPageStart();
    selAnchorCol = selEndCol = 0;
    selAnchorRow = above;
    selEndRow = static_cast<int16_t>(above + 1);
    selShown = 1;
    orderSelection();
    drawPageDownwards();
    runCommandStateUpdate();
}

int TextPane::copySelection() {
    bool highlighted = selShown != 0;
    selShown = 0;
    if (clipboard) clipboard->emptyClipboard();
    fileBuffer.toPageStart();
    orderSelection();
    const char* from = fileBuffer.readCursor.position;
    // The last row is not copied: rows 2 to 5 give the lines in rows 2, 3 and 4.
    for (int row = 0; row < selLastRow; ++row) {
        if (row == selFirstRow) from = fileBuffer.readCursor.position;
        if (!fileBuffer.readLine(0, 0, FileBuffer::forwards)) break;
    }
    // With equal rows the loop ends before it reaches the first row, so this makes the text empty.
    if (selFirstRow >= selLastRow) from = fileBuffer.readCursor.position;
    const char* to = fileBuffer.readCursor.position;
    if (clipboard && from) clipboard->putText(from, static_cast<size_t>(to - from));
    // The copy ends the selection: its rows lose the highlight at once, as a whole, where a later repaint
    // of only part of the pane would take it from some of them and leave it on the others.
    if (highlighted) redrawPage();
    return 1;
}
