/*
 * Checks how a pool hands out fixed-size slots from blocks, and how blocks leave and rejoin its
 * list as they fill and empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/SlotPool.h"

namespace {

TEST(SlotPool, AFullBlockLeavesTheListAndComesBackToTheFrontOnFree) {
    SlotPool pool(32);
    std::vector<void*> first;
    // Fills exactly one block, so that the next allocation has to start another.
    for (int i = 0; i < SlotPool::slotsPerBlock; ++i)
        first.push_back(pool.allocate(32));
    const void* full = SlotPool::blockOf(first[0]);
    EXPECT_EQ(SlotPool::blockOf(first.back()), full);
    EXPECT_EQ(pool.firstBlock(), nullptr) << "a block with every slot used is not on the list";

    void* other = pool.allocate(32);
    const void* second = SlotPool::blockOf(other);
    EXPECT_NE(second, full);
    EXPECT_EQ(pool.firstBlock(), second);

    pool.free(first[7]);
    EXPECT_EQ(pool.firstBlock(), full);
    EXPECT_EQ(pool.allocate(32), first[7]) << "the freed slot is the first free one";

    pool.free(other);
    EXPECT_EQ(pool.firstBlock(), second) << "the only block on the list stays when it empties";
    // The full block rejoins the list at its first freed slot. When its last slot is freed it is
    // empty beside the second block, so it is the one given up.
    for (void* p : first)
        pool.free(p);
    EXPECT_EQ(pool.firstBlock(), second) << "an emptied block beside another goes back to the heap";
}

TEST(SlotPool, SlotsAreZeroFilledAlignedAndApart) {
    SlotPool pool(20);
    std::vector<unsigned char*> slots;
    for (int i = 0; i < 900; ++i) {
        auto* p = static_cast<unsigned char*>(pool.allocate(20));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
        for (int b = 0; b < 20; ++b)
            ASSERT_EQ(p[b], 0);
        // Dirties the slot with a pattern taken from its index, so that a write by a neighbour or
        // by free shows up in the check below.
        std::memset(p, i & 0xFF, 20);
        slots.push_back(p);
    }
    // Frees every other slot, so each survivor sits among freed ones when its bytes are checked.
    for (int i = 0; i < 900; i += 2)
        pool.free(slots[i]);
    for (int i = 1; i < 900; i += 2)
        for (int b = 0; b < 20; ++b)
            ASSERT_EQ(slots[i][b], i & 0xFF) << "slot " << i << " overwritten";
    for (int i = 1; i < 900; i += 2)
        pool.free(slots[i]);
    pool.free(nullptr);
}

} // namespace
