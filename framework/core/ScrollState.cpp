/*
 * Keeps a bar's moves inside its range and mirrors them to the system bar while the owner has a
 * window. follow turns an action code into a target position, clamped cuts it to the range, and
 * showPosition passes it on.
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

int16_t ScrollState::clamped(int32_t p) const {
    if (p > maximum) p = maximum;
    // The minimum is tested last, so it wins if the range is reversed.
    if (p < minimum) p = minimum;
    return static_cast<int16_t>(p);
}

void ScrollState::showPosition() const {
    if (owner && IsWindow(owner->handle)) SetScrollPos(owner->handle, bar, position, TRUE);
}

void ScrollState::setThumb(int32_t p) {
    position = clamped(p);
    showPosition();
}

void ScrollState::setPosition(int32_t p) {
    // Saved even when the move has no room: a page down at a maximum of 800 leaves both positions
    // at 800, a change of 0.
    previousPosition = position;
    position = clamped(p);
    showPosition();
}

void ScrollState::follow(uint16_t code, int16_t thumbPosition, void (ScrollState::*thumbMove)(int32_t)) {
    switch (code) {
    case SB_LINEUP:
        setPosition(int32_t{position} - line);
        break;
    case SB_LINEDOWN:
        setPosition(int32_t{position} + line);
        break;
    case SB_PAGEUP:
        setPosition(int32_t{position} - page);
        break;
    case SB_PAGEDOWN:
        setPosition(int32_t{position} + page);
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
    default:
        break;
    }
}
