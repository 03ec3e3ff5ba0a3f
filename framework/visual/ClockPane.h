// The status bar's clock: a centred pane on the bar's right that shows the time of day in the format of
// the "intl" section of win.ini, checked every 500 ms and redrawn when the minute changes. It owns its
// timer entry.
#pragma once

#include <cstdint>

#include "framework/visual/StatusPane.h"

class TimerEntry;

class ClockPane : public StatusPane {
public:
    static constexpr int16_t clockId = -1;
    static constexpr uint32_t checkInterval = 500;

    explicit ClockPane(StatusBar* bar);
    ~ClockPane() override;

    // Shows the recorded time as the pane's text, then draws as any pane.
    void draw(const RECT* update) override;

    // The recorded time as the clock shows it.
    void formatTime(char* buffer, int size) const;

    uint16_t clockStyle = 0; // 1: 24-hour clock
    char separator[2] = ":";
    char morning[5] = "AM";
    char evening[5] = "PM";
    uint32_t recorded = 0; // seconds since midnight
    TimerEntry* timer = nullptr;

private:
    static void tick(void* owner);
    static uint32_t secondsNow();
};
