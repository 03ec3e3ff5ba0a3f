// The state of one scroll bar: a window's own vertical or horizontal bar, or a scroll-bar control. The
// stored values change even while the owner has no system window; the system bar follows when it exists.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class Window;

class ScrollState : public HeapObject {
public:
    // A vertical bar with the defaults: range 0 to 800, page 10, line 1.
    explicit ScrollState(Window* owner);

    void setRange(int16_t minimum, int16_t maximum);
    // Clamps p to the range and moves there without touching previousPosition. p is wide, so that a step
    // past either end of the 16-bit range stops at the end instead of wrapping round to the other.
    void setThumb(int32_t p);
    // Clamps p to the range and moves there, keeping the old position as previousPosition.
    void setPosition(int32_t p);
    void setPrevious(int16_t p) { previousPosition = p; }
    // Follows a scroll-bar action (SB_LINEUP ... SB_BOTTOM): a line or a page up or down, the top or the
    // bottom; the thumb codes move to thumbPosition through thumbMove (setThumb or setPosition).
    void follow(uint16_t code, int16_t thumbPosition, void (ScrollState::*thumbMove)(int32_t));

    int16_t minimum = 0;
    int16_t maximum = 800;
    int16_t page = 10;
    int16_t line = 1;
    int16_t position = 0;
    int16_t previousPosition = 0;
    Window* owner;
    int16_t bar;

private:
    int16_t clamped(int32_t p) const;
    void showPosition() const;
};
