/*
 * Keeps a status bar clock current by means of a periodic timer. The constructor reads the time
 * format, registers the timer and sizes the pane; a tick that finds a new minute records the time
 * and invalidates the pane. Drawing then formats the recorded time rather than asking the system
 * again.
 */
#include "framework/visual/ClockPane.h"

#include <cstdio>

#include "framework/core/EdgeBox.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/TimerRegistry.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

ClockPane::ClockPane(StatusBar* bar)
    : StatusPane(bar, new LayoutItem, clockId, StatusPane::noGapItem | StatusPane::centred) {
    clockStyle = static_cast<uint16_t>(GetProfileInt("intl", "iTime", 0));
    GetProfileString("intl", "sTime", ":", separator, sizeof separator);
    GetProfileString("intl", "s1159", "AM", morning, sizeof morning);
    GetProfileString("intl", "s2359", "PM", evening, sizeof evening);
    timer = new TimerEntry;
    if (timer) registerTimer(timer, this, &ClockPane::tick, checkInterval);
    recorded = secondsNow();

    // Measured once with wide capital Ms, because the pane keeps this width while the digits
    // change.
    char sample[16];
    std::snprintf(sample, sizeof sample, clockStyle == 1 ? "MM%sMM" : "M%sMM MM", separator);
    replaceLayout(
        new EdgeBox(Placement::Right, static_cast<int16_t>(bar->textExtent(sample).cx + 8), bar->layout));
    addGapItem();
}

ClockPane::~ClockPane() {
    if (!timer) return;
    // The registry was given this pointer, so the entry is unregistered before it is deleted.
    unregisterTimer(timer);
    delete timer;
}

uint32_t ClockPane::secondsNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wHour * 3600u + now.wMinute * 60u + now.wSecond;
}

void ClockPane::tick(void* owner) {
    auto* clock = static_cast<ClockPane*>(owner);
    uint32_t now = secondsNow();
    if (now / 60 == clock->recorded / 60) return;
    // Recorded even while help covers the bar, so that the next drawing shows the new minute.
    clock->recorded = now;
    StatusBar* bar = clock->bar;
    if (bar->helpMode == StatusBar::helpOverBar && bar->helpActive) return;
    RECT r = clock->paneRect();
    InvalidateRect(bar->handle, &r, FALSE);
}

void ClockPane::formatTime(char* buffer, int size) const {
    unsigned hour = recorded / 3600 % 24, minute = recorded / 60 % 60;
    if (clockStyle == 1) {
        std::snprintf(buffer, size, "%02u%s%02u", hour, separator, minute);
        return;
    }
    // Hours 0 and 12 both show as 12: 300 seconds gives 12:05 AM, 47100 gives 1:05 PM.
    unsigned hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::snprintf(buffer, size, "%u%s%02u %s", hour12, separator, minute, hour < 12 ? morning : evening);
}

void ClockPane::draw(const RECT* update) {
    char shown[24];
    formatTime(shown, sizeof shown);
    text = shown;
    StatusPane::draw(update);
}
