// A pool of fixed-size slots for the framework's small records (list nodes and lists), in blocks of 400
// slots taken from the framework heap, so that binding, iteration and WinMap updates rarely touch the heap.
// Each slot starts with a word holding its offset in its block, so that a slot finds its block again.
#pragma once

#include <cstddef>
#include <cstdint>

class SlotPool {
public:
    static constexpr uint16_t slotsPerBlock = 400;

    explicit constexpr SlotPool(size_t objectBytes)
        : objectBytes_(static_cast<uint16_t>(objectBytes)), slotWords_(slotWordsFor(objectBytes)) {}

    // A zero-filled slot aligned for any record, or none when the heap has no memory left.
    void* allocate(size_t bytes);
    void free(void* p);

    // For tests: the first block with free slots, and the block a slot lies in.
    const void* firstBlock() const { return first_; }
    static const void* blockOf(const void* slot);

private:
    struct Block {
        uint16_t used;
        uint16_t firstFree; // offset in words of the first free slot's record; 0: none
        Block* next;
        Block* previous;
    };
    // Records start at this word of a block (after the header and the first slot's offset word) and every
    // slot is a multiple of 4 words long, so that records keep the alignment of the block.
    static constexpr uint16_t firstRecordOffset = (sizeof(Block) + 2 + 7) / 8 * 4;
    static constexpr uint16_t slotWordsFor(size_t objectBytes) {
        return static_cast<uint16_t>(((objectBytes + 3) / 2 + 3) / 4 * 4);
    }

    Block* newBlock();
    void unlinkBlock(Block* block);

    Block* first_ = nullptr;
    uint16_t objectBytes_;
    uint16_t slotWords_;
};
