// A scroller that also takes the pane's scrolling keys: Page Up and Page Down, Ctrl+Home and Ctrl+End move
// the vertical bar, Ctrl+Page Up and Ctrl+Page Down the horizontal one, through the same operations as the
// bars' own actions. The pane's owner makes it and deletes it before the pane.
#pragma once

#include "framework/core/Scroller.h"

class ScrollState;

class KeyScroller : public Scroller {
public:
    // Binds onKey to the pane's WM_KEYDOWN.
    explicit KeyScroller(PaneWindow* pane);
    ~KeyScroller() override;

    // A key the scroller takes: the operation's result; 0 for any other key and when nothing would move.
    virtual int16_t onKey(const Event& event);

private:
    // Moves the bar a page back or on, or to its end when less than a page is left, and calls the page
    // operation or, at an end, the top or bottom one.
    int16_t pageMove(ScrollState& bar, bool forwards, int16_t (Scroller::*page)(), int16_t (Scroller::*top)(),
                     int16_t (Scroller::*bottom)());
    int16_t endMove(ScrollState& bar, bool forwards, int16_t (Scroller::*top)(),
                    int16_t (Scroller::*bottom)());
};
