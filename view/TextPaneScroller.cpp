#include "view/TextPaneScroller.h"

#include <algorithm>

#include "framework/core/ScrollState.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"

TextPaneScroller::TextPaneScroller(TextPane* pane) : Scroller(pane), textPane(pane) {}

int16_t TextPaneScroller::barMinimum(int32_t lineCount) {
    return static_cast<int16_t>(std::min(lineCount, 1));
}

int16_t TextPaneScroller::barMaximum(int32_t lineCount) {
    return static_cast<int16_t>(std::clamp(lineCount, 1, barLimit));
}

// Beyond the bar's limit the first line is position 1, the last barLimit, and line 2 to the line before the
// last are spread over the positions 2 to barLimit - 1, so that every line move away from either end moves
// the bar off it.
int16_t TextPaneScroller::barPosition(int32_t line, int32_t lineCount) {
    if (lineCount <= barLimit) return static_cast<int16_t>(std::clamp(line, 0, barLimit));
    if (line <= 1) return 1;
    if (line >= lineCount) return barLimit;
    int64_t spread = int64_t{line - 2} * (barLimit - 2) / (lineCount - 2);
    return static_cast<int16_t>(2 + spread);
}

// The first line that barPosition puts at the position or beyond.
int32_t TextPaneScroller::lineAt(int16_t position, int32_t lineCount) {
    if (lineCount <= barLimit) return position;
    if (position <= 1) return 1;
    if (position >= barLimit) return lineCount;
    int64_t steps = int64_t{position - 2} * (lineCount - 2);
    return static_cast<int32_t>(2 + (steps + barLimit - 3) / (barLimit - 2));
}

int16_t TextPaneScroller::finish() {
    // A bar that stands for many lines a position is set back to the line the page now starts with.
    if (textPane->fileBuffer.lineCount > barLimit) textPane->updateScrollBars();
    runCommandStateUpdate();
    return 1;
}

int16_t TextPaneScroller::vLine() {
    ScrollState* bar = textPane->verticalScroll;
    if (!bar) return 0;
    textPane->selShown = 0;
    bar->position > bar->previousPosition ? textPane->lineDown() : textPane->lineUp();
    return finish();
}

int16_t TextPaneScroller::vPage() {
    ScrollState* bar = textPane->verticalScroll;
    if (!bar) return 0;
    textPane->selShown = 0;
    bar->position > bar->previousPosition ? textPane->pageDown() : textPane->pageUp();
    return finish();
}

int16_t TextPaneScroller::vTop() {
    textPane->selShown = 0;
    textPane->goToStart();
    return finish();
}

int16_t TextPaneScroller::vBottom() {
    textPane->selShown = 0;
    textPane->goToEnd();
    return finish();
}

int16_t TextPaneScroller::vThumbPosition() {
    ScrollState* bar = textPane->verticalScroll;
    if (!bar) return 0;
    if (bar->position >= bar->maximum) return vBottom();
    if (bar->position <= bar->minimum) return vTop();
    textPane->selShown = 0;
    textPane->fileBuffer.goToLine(lineAt(bar->position, textPane->fileBuffer.lineCount));
    textPane->redrawPage();
    return finish();
}

// Line, page, left and right end of the horizontal bar come here too, with the bar moved already.
int16_t TextPaneScroller::hThumbPosition() {
    if (!textPane->horizontalScroll) return 0;
    textPane->selShown = 0;
    textPane->firstColumn = static_cast<int16_t>(std::max(textPane->horizontalScroll->position - 1, 0));
    textPane->redrawPage();
    return finish();
}
