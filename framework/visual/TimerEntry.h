// One periodic duty of a framework object (the clock pane's minute check, a button's hover watch). The
// object that registers the entry makes and owns it; the application's TimerRegistry calls the callback
// with the owner once the interval has elapsed.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class TimerEntry : public HeapObject {
public:
    using Callback = void (*)(void* owner);

    void* owner = nullptr;
    Callback callback = nullptr;
    uint32_t interval = 0; // milliseconds
    uint32_t lastTime = 0; // GetCurrentTime at registration, then at each firing
    uint16_t repeating = 0;

    // Due when now has reached lastTime + interval, in unsigned 32-bit arithmetic.
    bool isDue(uint32_t now) const { return now >= lastTime + interval; }
};
