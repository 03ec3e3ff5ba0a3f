// The application's one source of periodic calls: a single 100 ms system timer on the main window, and the
// lists of entries it serves on each tick. Made on the first registration and kept in application->timers.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/visual/TimerEntry.h"

class ObjectList;

class TimerRegistry : public HeapObject {
public:
    static constexpr uint16_t systemTimerId = 1;
    static constexpr uint32_t tickMilliseconds = 100;

    TimerRegistry() = default;
    TimerRegistry(const TimerRegistry&) = delete;
    TimerRegistry& operator=(const TimerRegistry&) = delete;
    // Frees the lists, never the entries (their owners delete them).
    ~TimerRegistry();

    // Starts the system timer if it does not run yet, then appends the entry to its list.
    void add(TimerEntry* entry);
    // An entry in neither list is ignored.
    void remove(TimerEntry* entry);
    // Calls every entry that is due: one-shot entries once (they leave their list), repeating entries
    // with lastTime moved to now. A callback may unregister and delete its own or any other entry.
    void tick();

    ObjectList* oneShot = nullptr;
    ObjectList* repeatingList = nullptr;
    uint16_t started = 0;

private:
    void start();
};

// Fills the entry (repeating, lastTime now), makes the application's registry if it has none, and adds the
// entry. Without memory for the registry or a list the entry never fires.
void registerTimer(TimerEntry* entry, void* owner, TimerEntry::Callback callback, uint32_t interval);
// Takes the entry out of the application's registry; the caller deletes it afterwards.
void unregisterTimer(TimerEntry* entry);
