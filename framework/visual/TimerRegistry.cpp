/*
 * Serves periodic callbacks from one system timer. registerTimer fills an entry and hands it to
 * the registry, which files it by its repeating flag and tries to start the timer. Each tick reads
 * the clock once and runs the due one-shot entries before the repeating ones, both against that
 * same time.
 */
#include "framework/visual/TimerRegistry.h"

#include "framework/core/Application.h"
#include "framework/core/ObjectList.h"
#include "framework/core/Window.h"
#include "platform/api/user.h"

namespace {

void tickRegistry(TimerRegistry* registry) {
    registry->tick();
}

void deleteRegistry(TimerRegistry* registry) {
    delete registry;
}

void runDue(ObjectList* list, uint32_t now, bool repeating) {
    if (!list) return;
    ObjectList::Iterator it(*list);
    while (auto* entry = static_cast<TimerEntry*>(it.next())) {
        // With lastTime 1000 and interval 250, ticks at 1100 and 1200 pass the entry by and 1300
        // fires it; a repeating entry then waits until 1550, so lateness adds up.
        if (!entry->isDue(now)) continue;
        // The entry leaves (or is stamped) before its callback runs, which may delete it.
        if (repeating)
            entry->lastTime = now;
        else
            it.removeCurrent();
        entry->callback(entry->owner);
    }
}

} // namespace

TimerRegistry::~TimerRegistry() {
    delete oneShot;
    delete repeatingList;
}

void TimerRegistry::start() {
    // Without a main window handle started stays 0, so entries wait in their lists until a later
    // add succeeds here.
    if (started || !application || !application->mainWindow || !application->mainWindow->handle) return;
    SetTimer(application->mainWindow->handle, systemTimerId, tickMilliseconds, nullptr);
    started = 1;
}

void TimerRegistry::add(TimerEntry* entry) {
    start();
    ObjectList*& list = entry->repeating ? repeatingList : oneShot;
    if (!list) list = new ObjectList;
    if (list) list->append(entry);
}

void TimerRegistry::remove(TimerEntry* entry) {
    // Searches by entry, not by its repeating flag, which may have changed since add.
    if (repeatingList && repeatingList->remove(entry)) return;
    if (oneShot) oneShot->remove(entry);
}

void TimerRegistry::tick() {
    uint32_t now = GetCurrentTime();
    runDue(oneShot, now, false);
    runDue(repeatingList, now, true);
}

void registerTimer(TimerEntry* entry, void* owner, TimerEntry::Callback callback, uint32_t interval) {
    entry->owner = owner;
    entry->callback = callback;
    entry->interval = interval;
    entry->repeating = 1;
    entry->lastTime = GetCurrentTime();
    if (!application) return;
    if (!application->timers) {
        application->timers = new TimerRegistry;
        if (!application->timers) return;
        Application::registerTimerRegistry(&tickRegistry, &deleteRegistry);
    }
    application->timers->add(entry);
}

void unregisterTimer(TimerEntry* entry) {
    if (application && application->timers) application->timers->remove(entry);
}
