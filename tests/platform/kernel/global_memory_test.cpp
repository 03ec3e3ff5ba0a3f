/*
 * Exercises the global heap through its handles: GlobalAlloc gives a number, GlobalLock turns it
 * into an address, and GlobalHandle leads from an address back to the number. The tests cover
 * small and large blocks, lock counts, resizing in place and by moving, and handles that name no
 * block. The handles come from one table for the whole process, so each test frees what it
 * allocates; leaked blocks would eat into what the full-table test can get.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/api/kernel.h"

namespace {

// Sizes on both sides of the switch from malloc to mapped blocks.
const uint64_t blockSizes[] = {0, 1, 4096, (1 << 20) - 1, 1 << 20, (3 << 20) + 5};

TEST(GlobalMemory, BlocksOfEverySizeAreUsableAndFoundByAnyAddressInside) {
    for (uint64_t size : blockSizes) {
        SCOPED_TRACE(size);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        ASSERT_NE(block, 0);
        EXPECT_EQ(GlobalSize(block), size);
        auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
        ASSERT_NE(bytes, nullptr);
        // The zero fill has to be checked before memset overwrites it. For size 0 the loop does
        // nothing, but the address must still be non-null.
        for (uint64_t i = 0; i < size; ++i)
            ASSERT_EQ(bytes[i], 0) << "at " << i;
        std::memset(bytes, 0xA5, size);

        EXPECT_EQ(GlobalHandle(bytes), block);
        if (size > 0) {
            EXPECT_EQ(GlobalHandle(bytes + size / 2), block);
            EXPECT_EQ(GlobalHandle(bytes + size - 1), block);
        }
        // One byte past the end must not belong to the block. For size 0 the start address itself
        // was just found as the block's, so the probe moves one byte further.
        EXPECT_NE(GlobalHandle(bytes + size + (size == 0 ? 1 : 0)), block);
        // GlobalUnlock returns FALSE when the count reaches zero, so FALSE is the good result
        // here.
        EXPECT_FALSE(GlobalUnlock(block));
        EXPECT_EQ(GlobalFree(block), 0);
    }
}

TEST(GlobalMemory, AddressesOutsideEveryBlockHaveNoHandle) {
    int onTheStack = 0;
    EXPECT_EQ(GlobalHandle(&onTheStack), 0);
    EXPECT_EQ(GlobalHandle(nullptr), 0);
}

TEST(GlobalMemory, ImpossibleSizesGiveNoHandle) {
    // UINT64_MAX wraps around as soon as anything is added to it: rounding it up to 4096-byte
    // pages in 64 bits would otherwise yield a tiny request that succeeds.
    for (uint64_t size : {uint64_t{1} << 46, uint64_t{1} << 62, UINT64_MAX}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, size), 0);
    }
}

TEST(GlobalMemory, MovableBlocksCountLocksFixedOnesStayUnlocked) {
    HGLOBAL movable = GlobalAlloc(GMEM_MOVEABLE, 16);
    void* first = GlobalLock(movable);
    EXPECT_EQ(GlobalLock(movable), first);
    EXPECT_EQ(GlobalFlags(movable) & GMEM_LOCKCOUNT, 2);
    // The count goes from 2 to 1 and the block is still locked, hence TRUE. The next call reaches
    // 0 and gives FALSE, and a further one must leave it at 0 instead of wrapping.
    EXPECT_TRUE(GlobalUnlock(movable));
    EXPECT_FALSE(GlobalUnlock(movable));
    EXPECT_FALSE(GlobalUnlock(movable)) << "unlocking an unlocked block";
    EXPECT_EQ(GlobalFlags(movable) & GMEM_LOCKCOUNT, 0);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 16);
    EXPECT_NE(GlobalLock(fixed), nullptr);
    EXPECT_EQ(GlobalFlags(fixed) & GMEM_LOCKCOUNT, 0);
    // A fixed block keeps no count, so unlocking it reports TRUE even though the lock count reads
    // 0.
    EXPECT_TRUE(GlobalUnlock(fixed));

    HGLOBAL discardable = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 16);
    // The whole value is compared, so the lock count in it must be 0 and no other flag may be set.
    EXPECT_EQ(GlobalFlags(discardable), GMEM_DISCARDABLE);
    for (HGLOBAL block : {movable, fixed, discardable})
        EXPECT_EQ(GlobalFree(block), 0);
}

TEST(GlobalMemory, StaleAndForeignHandlesAreRefused) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 32);
    ASSERT_EQ(GlobalFree(block), 0);
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 32);
    // If the number came back at once, the stale handle below would name this live block, and the
    // calls meant to be refused would act on it.
    EXPECT_NE(next, block) << "a freed handle is not handed out again at once";

    for (HGLOBAL bad : {block, HGLOBAL{0}, HGLOBAL{0xFFFF}, HGLOBAL{0x7777}}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
        EXPECT_EQ(GlobalReAlloc(bad, 64, GMEM_MOVEABLE), 0);
        // GlobalFree reports failure by returning the handle it was given and success by returning
        // 0, so for the zero handle the two look alike.
        EXPECT_EQ(GlobalFree(bad), bad);
    }
    EXPECT_EQ(GlobalFree(next), 0);
}

TEST(GlobalMemory, ReAllocKeepsTheBytesAndMovesOnlyWhenAllowed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 100);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    std::memset(bytes, 'x', 100);

    // The lock taken above is still held, and its caller relies on the address. The refused call
    // must also leave the size at 100.
    EXPECT_EQ(GlobalReAlloc(block, 2 << 20, 0), 0) << "a locked block may not move without GMEM_MOVEABLE";
    EXPECT_EQ(GlobalSize(block), 100u);
    EXPECT_EQ(GlobalReAlloc(block, 40, 0), block) << "shrinking never moves";
    // This is the second lock, and the unlock after it brings the count back to 1. The block is
    // therefore still locked when GMEM_MOVEABLE lets it move below, and its handle must stay the
    // same.
    EXPECT_EQ(GlobalLock(block), bytes);
    GlobalUnlock(block);

    EXPECT_EQ(GlobalReAlloc(block, 2 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), uint64_t{2} << 20);
    auto* moved = static_cast<char*>(GlobalLock(block));
    EXPECT_EQ(std::string(moved, 40), std::string(40, 'x'));
    // Byte 40 held an 'x' before the block shrank from 100 to 40. Zeroing has to start at the
    // current size, or old bytes would show up again.
    EXPECT_EQ(moved[40], 0);
    EXPECT_EQ(moved[(2 << 20) - 1], 0);
    EXPECT_EQ(GlobalHandle(moved + 1000), block);
    if (moved != bytes) {
        EXPECT_EQ(GlobalHandle(bytes), 0) << "the old address belongs to nobody";
    }
    GlobalUnlock(block);
    // This one pays back the lock taken at the start of the test; with the count at 0, growth
    // needs no GMEM_MOVEABLE.
    GlobalUnlock(block);

    // Unlocked and movable, the block may move by itself.
    EXPECT_EQ(GlobalReAlloc(block, 5 << 20, 0), block);
    EXPECT_EQ(GlobalSize(block), uint64_t{5} << 20);
    EXPECT_EQ(GlobalFree(block), 0);
}

// A large block that shrinks (a file that turned out shorter than its size said) gives the pages behind
// its new end back at once, and keeps its place and its bytes, locked or not.
TEST(GlobalMemory, AShrunkLargeBlockGivesItsTailBackInPlace) {
    const uint64_t large = uint64_t{64} << 20, kept = (uint64_t{1} << 20) + 5;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, large);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    // Touching every byte makes the pages real memory, so there is something to give back.
    std::memset(bytes, 'x', large);
    EXPECT_EQ(GlobalReAlloc(block, kept, 0), block);
    EXPECT_EQ(GlobalSize(block), kept);
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_EQ(bytes[kept - 1], 'x');
    const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    // The address is the new end rounded up to a page: with 4096-byte pages, 1048581 becomes
    // 1052672, the first page that holds no kept byte. mincore fails with ENOMEM only for unmapped
    // memory; a page that is mapped but not resident would give 0.
    EXPECT_EQ(mincore(bytes + (kept + page - 1) / page * page, page, &resident), -1)
        << "the tail is unmapped";
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_EQ(mincore(bytes + large - page, page, &resident), -1);
    EXPECT_EQ(GlobalHandle(bytes + kept - 1), block);
    // Two locks were taken, so two unlocks are needed before the block may move when it grows.
    GlobalUnlock(block);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalReAlloc(block, large, GMEM_ZEROINIT), block) << "and it can grow again";
    auto* grown = static_cast<char*>(GlobalLock(block));
    EXPECT_EQ(grown[kept - 1], 'x');
    EXPECT_EQ(grown[kept], 0) << "the old bytes behind the end, in the page it kept, are zeroed too";
    EXPECT_EQ(grown[large - 1], 0);
    EXPECT_EQ(GlobalHandle(grown + large - 1), block);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), 0);
}

TEST(GlobalMemory, AFullTableGivesNoHandleAndRecovers) {
    std::vector<HGLOBAL> blocks;
    for (HGLOBAL block; (block = GlobalAlloc(GMEM_MOVEABLE, 1)) != 0;)
        blocks.push_back(block);
    // 65535 is the number of nonzero 16-bit values. The lower bound leaves some room for blocks
    // that are held elsewhere in the process.
    EXPECT_GT(blocks.size(), 65000u);
    EXPECT_LE(blocks.size(), 65535u);
    HGLOBAL reused = blocks.back();
    blocks.pop_back();
    EXPECT_EQ(GlobalFree(reused), 0);
    HGLOBAL again = GlobalAlloc(GMEM_MOVEABLE, 1);
    // With the table full, the number just freed is the only one left, so here it must come back
    // at once.
    EXPECT_EQ(again, reused);
    blocks.push_back(again);
    for (HGLOBAL block : blocks)
        EXPECT_EQ(GlobalFree(block), 0);
}

} // namespace
