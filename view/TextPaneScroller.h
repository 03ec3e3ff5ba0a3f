// The text pane's scroller: turns the actions of its scroll bars into the pane's line and page movements.
// Line numbers are 32-bit while the bars count 16 bits, so the vertical bar of a file of more lines than a
// bar holds stands for the lines proportionally. Owned by its text pane.
#pragma once

#include <cstdint>

#include "framework/core/Scroller.h"

class TextPane;

class TextPaneScroller : public Scroller {
public:
    // The highest position a bar holds.
    static constexpr int32_t barLimit = 32767;

    explicit TextPaneScroller(TextPane* pane);

    int16_t vLine() override;
    int16_t vPage() override;
    int16_t vTop() override;
    int16_t vBottom() override;
    int16_t vThumbPosition() override;
    int16_t hThumbPosition() override;

    // The vertical bar's range for a file of lineCount lines: 1 (0 without a line) to lineCount, at most
    // barLimit.
    static int16_t barMinimum(int32_t lineCount);
    static int16_t barMaximum(int32_t lineCount);
    // The bar position that shows line as the first line of the page, and back. Both are the identity
    // while the lines fit the bar; beyond, the first line is the bar's minimum, the last its maximum, and
    // the lines between share the positions between.
    static int16_t barPosition(int32_t line, int32_t lineCount);
    static int32_t lineAt(int16_t position, int32_t lineCount);

    TextPane* textPane;

private:
    // The end of every action: the selection was hidden first, the frame's command state follows.
    int16_t finish();
};
