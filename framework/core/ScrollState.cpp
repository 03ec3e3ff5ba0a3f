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
    previousPosition = position;
    position = clamped(p);
    showPosition();
}
