/*
 * Registers timer entries, moves the virtual clock and checks when their callbacks ran. Firings
 * notes the time of each call, so intervals can be compared exactly. Entries on the stack that
 * still repeat are unregistered before their test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/visual/TimerRegistry.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

using FrameworkTimers = visual_testing::VisualTest;

struct Firings {
    std::vector<DWORD> times;
    // The owner comes back untyped, so it must be registered as a Firings pointer.
    static void record(void* owner) { static_cast<Firings*>(owner)->times.push_back(GetCurrentTime()); }
};

TEST_F(FrameworkTimers, AHalfSecondEntryFiresOnTheFifthOrSixthTickAndNeverTwiceWithinItsInterval) {
    Firings firings;
    TimerEntry entry;
    // Moves registration off a round time, so that the first interval need not be a whole number
    // of ticks.
    advance(30);
    DWORD registered = GetCurrentTime();
    registerTimer(&entry, &firings, &Firings::record, 500);
    advance(5000);
    // With at most 600 ms between firings, 5000 / 600 gives at least 8.
    ASSERT_GE(firings.times.size(), 8u);
    DWORD previous = registered;
    for (DWORD time : firings.times) {
        EXPECT_GE(time - previous, 500u) << "fired at " << time;
        EXPECT_LE(time - previous, 600u) << "fired at " << time;
        previous = time;
    }
    unregisterTimer(&entry);
    size_t fired = firings.times.size();
    advance(1000);
    EXPECT_EQ(firings.times.size(), fired) << "an unregistered entry stays quiet";
}

// An entry whose callback unregisters and deletes itself; the entries of the same tick still run.
struct SelfRemoving {
    TimerEntry* entry = nullptr;
    int calls = 0;
    static void fire(void* owner) {
        auto* self = static_cast<SelfRemoving*>(owner);
        ++self->calls;
        // Unregistered before the delete, while the entry is still valid.
        unregisterTimer(self->entry);
        delete self->entry;
        self->entry = nullptr;
    }
};

TEST_F(FrameworkTimers, ACallbackThatDeletesItsOwnEntryLeavesTheOthersOfTheTick) {
    Firings before, after;
    TimerEntry first, last;
    SelfRemoving middle;
    middle.entry = new TimerEntry;
    registerTimer(&first, &before, &Firings::record, 500);
    registerTimer(middle.entry, &middle, &SelfRemoving::fire, 500);
    registerTimer(&last, &after, &Firings::record, 500);
    // Two intervals of at most 600 fit into 1250 and three of at least 500 do not, so each
    // neighbour fires exactly twice.
    advance(1250);
    EXPECT_EQ(middle.calls, 1);
    EXPECT_EQ(middle.entry, nullptr);
    EXPECT_EQ(before.times.size(), 2u);
    EXPECT_EQ(after.times.size(), 2u);
    EXPECT_EQ(before.times, after.times) << "both neighbours ran on the same ticks";
    unregisterTimer(&first);
    unregisterTimer(&last);
}

TEST_F(FrameworkTimers, OneShotEntriesFireOnceAndUnknownEntriesAreIgnored) {
    Firings firings;
    TimerEntry once, stranger;
    registerTimer(&once, &firings, &Firings::record, 300);
    // Registering fills in the entry; it is taken out while repeating changes, then added again.
    application->timers->remove(&once);
    once.repeating = 0;
    application->timers->add(&once);
    unregisterTimer(&stranger);
    advance(1500);
    EXPECT_EQ(firings.times.size(), 1u);
}

} // namespace
