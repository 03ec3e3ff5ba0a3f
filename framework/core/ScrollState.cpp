/*
 * Tracks a scroll bar's range and position and mirrors them to the system bar. Moves are clamped
 * to the range, and while the owner has no window only the stored values change.
 */
#include "framework/core/ScrollState.h"

#include "framework/core/Window.h"
#include "platform/api/user.h"

ScrollState::ScrollState(Window* owner) : owner(owner), bar(SB_VERT) {}

void ScrollState::setRange(int16_t low, int16_t high) {
    minimum = low;
    maximum = high;
    if (owner && IsWindow(owner->handle)) SetScrollRange(owner->handle, bar, minimum, maximum, TRUE);
}

int16_t ScrollState::clamped(int16_t p) const {
    // The minimum is checked last, so it wins if the range is inverted.
    if (p > maximum) p = maximum;
    if (p < minimum) p = minimum;
    return p;
}

void ScrollState::showPosition() const {
    if (owner && IsWindow(owner->handle)) SetScrollPos(owner->handle, bar, position, TRUE);
}

void ScrollState::setThumb(int16_t p) {
    position = clamped(p);
    showPosition();
}

void ScrollState::setPosition(int16_t p) {
    // Stored even when clamping leaves the position where it was, so the two are then equal.
    previousPosition = position;
    position = clamped(p);
    showPosition();
}

// With a range of 0 to 100, position 95 and page 10, SB_PAGEDOWN asks for 105 and gets 100. The
// caller chooses through thumbMove whether thumb moves update previousPosition.
void ScrollState::follow(uint16_t code, int16_t thumbPosition, void (ScrollState::*thumbMove)(int16_t)) {
    switch (code) {
    case SB_LINEUP:
        setPosition(static_cast<int16_t>(position - line));
        break;
    case SB_LINEDOWN:
        setPosition(static_cast<int16_t>(position + line));
        break;
    case SB_PAGEUP:
        setPosition(static_cast<int16_t>(position - page));
        break;
    case SB_PAGEDOWN:
        setPosition(static_cast<int16_t>(position + page));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        (this->*thumbMove)(thumbPosition);
        break;
    case SB_TOP:
        setPosition(minimum);
        break;
    case SB_BOTTOM:
        setPosition(maximum);
        break;
    // Other codes, such as SB_ENDSCROLL, leave the state alone.
    default:
        break;
    }
}
