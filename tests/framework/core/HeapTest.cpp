/*
 * Drives the framework heap through allocation, freeing, merging, release and damage, and reads
 * the results back from the block tags and from the report of its walker. A block is counted in
 * 16-bit words: a head tag, the caller's bytes and a tail tag holding the same value as the head.
 * Blocks are cut from the end of a chunk's free space, so a later allocation from that space lies
 * in front of an earlier one, and many checks on addresses rest on that. The fixture walks the
 * heap once more after each test, so a test has to undo damage it makes on purpose.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "framework/core/Heap.h"
#include "platform/api/check.h"

namespace {

// Each test has a heap of its own, so chunk counts and free blocks start from nothing.
class HeapTest : public ::testing::Test {
protected:
    // The walk comes before the release, because afterwards no chunk would be left to examine.
    // Releasing also gives back whatever a test that stopped early still held.
    void TearDown() override {
        EXPECT_EQ(heap->check().fault, "");
        heap->release();
    }

    // The pointer handed to the caller lies one word behind the head tag, so index 0 here is the
    // head and index words - 1 the tail.
    const uint16_t* head(const void* p) const { return static_cast<const uint16_t*>(p) - 1; }

    std::unique_ptr<Heap> heap = std::make_unique<Heap>();
};

TEST_F(HeapTest, BlockSizesCountWordsWithBothTags) {
    struct Case {
        size_t bytes;
        uint16_t words;
    };
    // The bytes are rounded up to whole words and two tags are added: 9 bytes make 5 + 2 = 7
    // words, 200 make 100 + 2 = 102. Six words is the least, which is why 0 to 8 bytes give the
    // same size.
    for (Case c : {Case{0, 6}, {1, 6}, {7, 6}, {8, 6}, {9, 7}, {10, 7}, {11, 8}, {64, 34}, {200, 102}}) {
        void* p = heap->allocate(c.bytes);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Heap::blockWords(p), c.words) << c.bytes << " bytes";
        EXPECT_EQ(head(p)[0], head(p)[c.words - 1]) << "tail tag of " << c.bytes << " bytes";
        // The high bit marks a block in use; the tags of a free block hold the bare word count.
        EXPECT_TRUE(head(p)[0] & 0x8000);
        std::memset(p, 0x5A, std::max<size_t>(c.bytes, 8)); // a small block still has 8 usable bytes
    }
}

TEST_F(HeapTest, FirstRequestMakesAChunkAndSplitsFromItsEnd) {
    void* p = heap->allocate(200);
    Heap::Report report = heap->check();
    ASSERT_EQ(report.chunks.size(), 1u);
    ASSERT_EQ(report.freeBlocks.size(), 1u);
    // 200 bytes take 102 words, and 32658 + 102 = 32760 words is what a fresh chunk offers behind
    // its header.
    EXPECT_EQ(report.freeBlocks[0].words, 32658);
    EXPECT_EQ(report.freeBlocks[0].heapClass, 32);
    // The remainder keeps the chunk's free block's place, right after the 6-word header.
    const auto* base = static_cast<const uint16_t*>(report.chunks[0]);
    EXPECT_EQ(report.freeBlocks[0].address, base + 6);
    EXPECT_EQ(head(p), base + 6 + 32658);
    heap->free(p);
}

TEST_F(HeapTest, SevenWordsLeaveTheRemainderInFront) {
    void* p = heap->allocate(9);
    Heap::Report report = heap->check();
    ASSERT_EQ(report.freeBlocks.size(), 1u);
    const auto* base = static_cast<const uint16_t*>(report.chunks[0]);
    EXPECT_EQ(report.freeBlocks[0].address, base + 6);
    // 9 bytes take 7 words, and 32760 - 7 = 32753 are left. An odd size is cut from the end just
    // as an even one is.
    EXPECT_EQ(report.freeBlocks[0].words, 32753);
    EXPECT_EQ(head(p), base + 6 + 32753);
    heap->free(p);
}

TEST_F(HeapTest, FreeingEveryBlockOfAChunkGivesItBack) {
    std::vector<void*> blocks;
    for (size_t bytes : {0, 9, 40, 200, 1000, 31})
        blocks.push_back(heap->allocate(bytes));
    EXPECT_EQ(heap->check().chunks.size(), 1u);
    // Freed in the order of allocation, thus from the end of the chunk towards its front. The
    // chunk can go back once the pieces have merged into one free block again.
    for (void* p : blocks)
        heap->free(p);
    Heap::Report report = heap->check();
    EXPECT_TRUE(report.chunks.empty());
    EXPECT_TRUE(report.freeBlocks.empty());
    // Freeing null is accepted and does nothing, even when the heap has no chunk.
    heap->free(nullptr);
}

// Freeing a block twice is a programming error that the heap's check stops where checks are on.
TEST_F(HeapTest, FreeingABlockTwiceStopsTheProgramWhereChecksAreOn) {
    if (!TESSARAL_CHECKS_ON) GTEST_SKIP() << "checks are compiled out in this configuration";
    // In this style the death test runs in a newly started copy of the test program, so the second
    // free does not touch the heap of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Between two blocks in use, the freed block stays a block of its own with its tags.
    void* after = heap->allocate(16);
    void* p = heap->allocate(16);
    void* before = heap->allocate(16);
    heap->free(p);
    EXPECT_DEATH(heap->free(p), "Heap\\.cpp:[0-9]+: check failed: a block freed twice");
    // Here the block has been freed just once, so its neighbours can be freed as usual and the
    // chunk goes back.
    heap->free(before);
    heap->free(after);
}

TEST_F(HeapTest, FreeingBetweenTwoFreeBlocksMergesAllThree) {
    // Blocks are cut from the end, so later allocations lie in front: memory order guard, d, c, b, a.
    void* a = heap->allocate(30);
    void* b = heap->allocate(20);
    void* c = heap->allocate(40);
    void* d = heap->allocate(50);
    // Without this block in use, d would merge with the chunk's remainder in front of it, and the
    // merged block would not start at the head of d.
    void* guard = heap->allocate(10);
    // 12 + 22 + 27 = 61 words: the tags between the blocks become part of the merged one.
    uint16_t sum = Heap::blockWords(b) + Heap::blockWords(c) + Heap::blockWords(d);
    heap->free(d);
    heap->free(b);
    // The middle block goes last, so that it finds a free neighbour on both sides.
    heap->free(c);
    Heap::Report report = heap->check();
    ASSERT_EQ(report.fault, "");
    bool found = false;
    for (const Heap::FreeBlock& f : report.freeBlocks) {
        if (f.address != head(d)) continue;
        found = true;
        EXPECT_EQ(f.words, sum);
        EXPECT_EQ(static_cast<const uint16_t*>(f.address)[sum - 1], sum) << "tail tag";
    }
    EXPECT_TRUE(found);
    heap->free(a);
    heap->free(guard);
}

TEST_F(HeapTest, SmallClassesServeOddSizesFromTheBack) {
    // Free blocks of 16 and 17 words, both in class 8, each kept apart by blocks in use.
    void* sixteen = heap->allocate(27);
    void* keepApart = heap->allocate(8);
    void* seventeen = heap->allocate(29);
    void* keepFront = heap->allocate(8);
    // 27 bytes are 14 words and two tags, 29 bytes are 15 and two; the rest of the test depends on
    // these sizes.
    ASSERT_EQ(Heap::blockWords(sixteen), 16);
    ASSERT_EQ(Heap::blockWords(seventeen), 17);
    heap->free(seventeen);
    heap->free(sixteen);

    void* odd = heap->allocate(29);
    EXPECT_EQ(odd, seventeen) << "a 17-word request takes the odd block at the back";
    void* even = heap->allocate(27);
    EXPECT_EQ(even, sixteen) << "a 16-word request takes the front block";
    EXPECT_EQ(heap->check().fault, "");
    for (void* p : {odd, even, keepApart, keepFront})
        heap->free(p);
}

TEST_F(HeapTest, HandsOutZeroFilledMemoryAgain) {
    void* p = heap->allocate(48);
    // Keeps the freed block from merging with the remainder, which would empty the chunk and give
    // it back. The second request could then get fresh memory, whose zeros prove nothing.
    void* guard = heap->allocate(8);
    std::memset(p, 0xAB, 48);
    heap->free(p);
    auto* again = static_cast<unsigned char*>(heap->allocate(48));
    ASSERT_EQ(again, p);
    for (int i = 0; i < 48; ++i)
        ASSERT_EQ(again[i], 0) << i;
    heap->free(again);
    heap->free(guard);
}

TEST_F(HeapTest, LargeRequestsGetAGlobalBlockOfTheirOwn) {
    // 70000 bytes need 35000 words, more than the 32760 a chunk can offer.
    auto* p = static_cast<unsigned char*>(heap->allocate(70000));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(head(p)[0], 0xFFFF);
    EXPECT_TRUE(heap->check().chunks.empty());
    for (int i : {0, 35000, 69999})
        EXPECT_EQ(p[i], 0);
    std::memset(p, 1, 70000);
    heap->free(p);
}

TEST_F(HeapTest, RandomSequencesKeepEveryTagAndList) {
    // The fixed seed repeats the same sequence in every run, so a step number in a failure message
    // can be reached again.
    std::mt19937 random(20240611);
    struct Live {
        unsigned char* p;
        size_t bytes;
        unsigned char fill;
    };
    std::vector<Live> live;
    auto verify = [](const Live& l) {
        for (size_t i = 0; i < l.bytes; ++i)
            if (l.p[i] != l.fill) return false;
        return true;
    };
    for (int step = 0; step < 100000; ++step) {
        // With nothing live an allocation is forced, which also keeps the modulo by the size below
        // from dividing by zero.
        bool allocateNow = live.empty() || random() % 100 < 55;
        if (allocateNow) {
            size_t bytes = random() % 8 == 0 ? random() % 6000 : random() % 130;
            auto* p = static_cast<unsigned char*>(heap->allocate(bytes));
            ASSERT_NE(p, nullptr);
            for (size_t i = 0; i < bytes; ++i)
                ASSERT_EQ(p[i], 0) << "not zero-filled at step " << step;
            // Setting the low bit keeps the fill from being zero, so a block reused without
            // clearing is caught.
            auto fill = static_cast<unsigned char>(step | 1);
            std::memset(p, fill, bytes);
            live.push_back({p, bytes, fill});
        } else {
            size_t index = random() % live.size();
            ASSERT_TRUE(verify(live[index])) << "block overwritten by another at step " << step;
            heap->free(live[index].p);
            // The last entry fills the gap, as the order of the live blocks does not matter.
            live[index] = live.back();
            live.pop_back();
        }
        if (step % 5000 == 0) {
            ASSERT_EQ(heap->check().fault, "") << "step " << step;
        }
    }
    Heap::Report report = heap->check();
    ASSERT_EQ(report.fault, "");
    EXPECT_EQ(report.usedBlocks, live.size());
    for (const Live& l : live) {
        ASSERT_TRUE(verify(l));
        heap->free(l.p);
    }
    EXPECT_TRUE(heap->check().chunks.empty());
}

TEST_F(HeapTest, AReleasedHeapSetsItselfUpAgain) {
    // Blocks of several classes left free, so that stale lists would be found if release kept them.
    std::vector<void*> blocks;
    for (size_t bytes : {8, 20, 33, 64, 100})
        blocks.push_back(heap->allocate(bytes));
    // Frees the blocks of 8, 33 and 100 bytes; the other two are still in use when the heap is
    // released.
    for (size_t i = 0; i < blocks.size(); i += 2)
        heap->free(blocks[i]);
    heap->release();
    EXPECT_TRUE(heap->check().chunks.empty());
    // Needs 12 words, which the freed 19-word block of 33 bytes would have satisfied had its list
    // survived.
    void* p = heap->allocate(20);
    Heap::Report report = heap->check();
    ASSERT_EQ(report.fault, "");
    ASSERT_EQ(report.chunks.size(), 1u);
    EXPECT_EQ(report.usedBlocks, 1u);
    heap->free(p);
}

TEST_F(HeapTest, WalkerReportsADamagedTag) {
    void* p = heap->allocate(20);
    // The pointer is already one word past the head, hence minus 2: for 20 bytes, 12 words, the
    // tail is at index 10.
    auto* tail = static_cast<uint16_t*>(p) + Heap::blockWords(p) - 2;
    uint16_t saved = *tail;
    *tail = 0x8003;
    EXPECT_NE(heap->check().fault, "");
    *tail = saved;
    // The tag has to be whole again by now, for this free as well as for the walk in TearDown.
    heap->free(p);
}

TEST(HeapAligned, ObjectsAreAlignedAndZeroFilled) {
    // The blocks are held together until the end, so the requests land at many different offsets.
    std::vector<void*> blocks;
    for (size_t bytes = 0; bytes < 80; ++bytes) {
        auto* p = static_cast<unsigned char*>(heapAllocateAligned(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % heapObjectAlignment, 0u);
        for (size_t i = 0; i < bytes; ++i)
            ASSERT_EQ(p[i], 0);
        std::memset(p, 0xEE, bytes);
        blocks.push_back(p);
    }
    for (void* p : blocks)
        heapFreeAligned(p);
    heapFreeAligned(nullptr);
}

} // namespace
