/*
 * Hands out slots from blocks that each carry their own free list, linked by word offsets through
 * the free records. The pool lists just the blocks with a free slot: allocate takes from the first
 * and unlinks a block that becomes full, and free links it in again at the front.
 */
#include "framework/core/SlotPool.h"

#include <cstring>

#include "framework/core/Heap.h"
#include "platform/api/check.h"

namespace {

uint16_t* wordsOf(void* p) {
    return static_cast<uint16_t*>(p);
}

} // namespace

SlotPool::Block* SlotPool::newBlock() {
    size_t words = firstRecordOffset + static_cast<size_t>(slotWords_) * slotsPerBlock;
    auto* block = static_cast<Block*>(heapAllocateAligned(words * 2));
    if (!block) return nullptr;
    block->firstFree = firstRecordOffset;
    uint16_t* base = wordsOf(block);
    for (uint16_t i = 0; i < slotsPerBlock; ++i) {
        auto offset = static_cast<uint16_t>(firstRecordOffset + i * slotWords_);
        base[offset - 1] = offset;
        // With 12-word slots the record at offset n links to n + 12. The last gets 0, which can
        // end the list because the header lies there.
        base[offset] = i + 1 < slotsPerBlock ? static_cast<uint16_t>(offset + slotWords_) : 0;
    }
    return block;
}

void* SlotPool::allocate(size_t bytes) {
    TESSARAL_CHECK(bytes <= objectBytes_, "a record larger than the pool's slots");
    if (!first_) {
        first_ = newBlock();
        if (!first_) return nullptr;
    }
    Block* block = first_;
    uint16_t* record = wordsOf(block) + block->firstFree;
    block->firstFree = record[0];
    if (++block->used == slotsPerBlock) unlinkBlock(block);
    // One word less than a slot, since the next slot's offset word follows the record.
    std::memset(record, 0, static_cast<size_t>(slotWords_ - 1) * 2);
    return record;
}

void SlotPool::free(void* p) {
    if (!p) return;
    uint16_t* record = wordsOf(p);
    auto* block = const_cast<Block*>(static_cast<const Block*>(blockOf(p)));
    record[0] = block->firstFree;
    block->firstFree = record[-1];
    if (block->used == slotsPerBlock) {
        block->previous = nullptr;
        block->next = first_;
        if (first_) first_->previous = block;
        first_ = block;
    }
    // An empty block goes back to the heap unless it is the only one listed, so that alternating
    // allocate and free calls do not make and drop a block each time.
    if (--block->used == 0 && !(block == first_ && !block->next)) {
        unlinkBlock(block);
        heapFreeAligned(block);
    }
}

const void* SlotPool::blockOf(const void* slot) {
    const auto* record = static_cast<const uint16_t*>(slot);
    return record - record[-1];
}

void SlotPool::unlinkBlock(Block* block) {
    if (block->previous)
        block->previous->next = block->next;
    else
        first_ = block->next;
    if (block->next) block->next->previous = block->previous;
    block->next = block->previous = nullptr;
}
