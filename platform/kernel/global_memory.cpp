// Global memory: blocks behind 16-bit handles in a table of the layer.
//
// Small blocks come from malloc; large ones are mapped whole and asked to be backed by huge pages, which
// makes filling a fresh block of a large file several times cheaper than with 4 KiB page faults. Blocks
// never move unless GlobalReAlloc is allowed to move them. A freed handle goes to the back of the queue of
// handles to reuse, so a stale handle names no block for as long as the table allows.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <vector>

#include "platform/api/kernel.h"

namespace {

// From this size on a block is mapped rather than taken from malloc.
constexpr uint64_t mappedBlockThreshold = uint64_t{1} << 20;
constexpr HGLOBAL lastHandle = std::numeric_limits<HGLOBAL>::max();

struct Storage {
    char* data = nullptr;
    uint64_t capacity = 0; // usable bytes at data
    bool mapped = false;
};

struct Block {
    Storage storage;
    uint64_t size = 0;
    UINT flags = 0; // GMEM_MOVEABLE, GMEM_DISCARDABLE as allocated
    uint32_t lockCount = 0;
    bool live = false;
};

uint64_t pageRounded(uint64_t bytes) {
    static const uint64_t pageSize = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return (bytes + pageSize - 1) / pageSize * pageSize;
}

// Storage for bytes; a zero-byte block still gets an address of its own, so that it can be locked and
// found by GlobalHandle like any other.
Storage allocateStorage(uint64_t bytes, bool zeroed) {
    if (bytes > static_cast<uint64_t>(std::numeric_limits<ptrdiff_t>::max()) / 2) return {};
    if (bytes < mappedBlockThreshold) {
        size_t length = bytes == 0 ? 1 : static_cast<size_t>(bytes);
        void* data = zeroed ? std::calloc(1, length) : std::malloc(length);
        return data ? Storage{static_cast<char*>(data), bytes, false} : Storage{};
    }
    uint64_t length = pageRounded(bytes);
    void* data = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) return {};
    madvise(data, length, MADV_HUGEPAGE); // only advice: without huge pages the block works all the same
    return Storage{static_cast<char*>(data), length, true};
}

// A mapped block that shrank gives the whole pages behind its new end back to the system, in place: its
// address stays, so a locked block can shrink too.
void giveBackTail(Storage& storage, uint64_t bytes) {
    if (!storage.mapped) return;
    uint64_t kept = pageRounded(bytes == 0 ? 1 : bytes);
    if (kept >= storage.capacity) return;
    if (munmap(storage.data + kept, storage.capacity - kept) == 0) storage.capacity = kept;
}

void releaseStorage(const Storage& storage) {
    if (storage.mapped)
        munmap(storage.data, storage.capacity);
    else
        std::free(storage.data);
}

class BlockTable {
public:
    Block* find(HGLOBAL handle) {
        if (handle == 0 || handle > blocks.size()) return nullptr;
        Block& block = blocks[handle - 1];
        return block.live ? &block : nullptr;
    }

    HGLOBAL add(const Storage& storage, uint64_t size, UINT flags) {
        HGLOBAL handle = takeHandle();
        if (handle == 0) return 0;
        try {
            byAddress.emplace(storage.data, handle);
        } catch (const std::bad_alloc&) {
            freed.pushFront(handle);
            return 0;
        }
        blocks[handle - 1] = Block{storage, size, flags, 0, true};
        return handle;
    }

    void remove(HGLOBAL handle) {
        Block& block = blocks[handle - 1];
        byAddress.erase(block.storage.data);
        releaseStorage(block.storage);
        block = Block{};
        freed.pushBack(handle);
    }

    void replaceStorage(HGLOBAL handle, const Storage& storage) {
        Block& block = blocks[handle - 1];
        auto node = byAddress.extract(block.storage.data);
        node.key() = storage.data;
        byAddress.insert(std::move(node));
        releaseStorage(block.storage);
        block.storage = storage;
    }

    // The block's storage moved or grew in place (mremap): the old storage is gone already.
    void moveStorage(HGLOBAL handle, const Storage& storage) {
        Block& block = blocks[handle - 1];
        auto node = byAddress.extract(block.storage.data);
        node.key() = storage.data;
        byAddress.insert(std::move(node));
        block.storage = storage;
    }

    HGLOBAL holding(const char* address) const {
        auto above = byAddress.upper_bound(address);
        if (above == byAddress.begin()) return 0;
        auto [start, handle] = *std::prev(above);
        const Block& block = blocks[handle - 1];
        bool inside = address == start || static_cast<uint64_t>(address - start) < block.size;
        return inside ? handle : 0;
    }

private:
    // Handles never used come first; after them the oldest freed one. 0 when every handle is taken or the
    // table cannot grow.
    HGLOBAL takeHandle() {
        try {
            if (blocks.size() < lastHandle) {
                blocks.emplace_back();
                return static_cast<HGLOBAL>(blocks.size());
            }
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return freed.popFront();
    }

    // The freed handles, oldest first; it never allocates, so freeing cannot fail.
    class HandleQueue {
    public:
        void pushBack(HGLOBAL handle) { slots[(first + count++) % slots.size()] = handle; }
        void pushFront(HGLOBAL handle) {
            first = (first + slots.size() - 1) % slots.size();
            slots[first] = handle;
            ++count;
        }
        HGLOBAL popFront() {
            if (count == 0) return 0;
            HGLOBAL handle = slots[first];
            first = (first + 1) % slots.size();
            --count;
            return handle;
        }

    private:
        std::array<HGLOBAL, lastHandle> slots{};
        size_t first = 0;
        size_t count = 0;
    };

    std::vector<Block> blocks; // blocks[handle - 1]
    HandleQueue freed;
    std::map<const char*, HGLOBAL> byAddress;
};

BlockTable& table() {
    static BlockTable blocks;
    return blocks;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, uint64_t bytes) {
    Storage storage = allocateStorage(bytes, (flags & GMEM_ZEROINIT) != 0);
    if (!storage.data) return 0;
    HGLOBAL handle = table().add(storage, bytes, flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE));
    if (handle == 0) releaseStorage(storage);
    return handle;
}

// Grows or shrinks the block, keeping its handle and its bytes. A block that must move to grow moves only
// when nobody holds its address: it is unlocked and movable, or the caller allows the move with
// GMEM_MOVEABLE.
HGLOBAL GlobalReAlloc(HGLOBAL handle, uint64_t bytes, UINT flags) {
    Block* block = table().find(handle);
    if (!block) return 0;
    bool zeroed = (flags & GMEM_ZEROINIT) != 0;
    if (bytes <= block->storage.capacity) {
        if (zeroed && bytes > block->size)
            std::memset(block->storage.data + block->size, 0, bytes - block->size);
        block->size = bytes;
        giveBackTail(block->storage, bytes);
        return handle;
    }
    bool mayMove = (block->lockCount == 0 && (block->flags & GMEM_MOVEABLE)) || (flags & GMEM_MOVEABLE);
    // A mapped block grows by remapping its pages, in place where the address space allows, so that its
    // bytes are not copied: a block that grows in small steps costs what it gains. The new pages are zero.
    if (block->storage.mapped) {
        uint64_t length = pageRounded(bytes);
        void* data =
            mremap(block->storage.data, block->storage.capacity, length, mayMove ? MREMAP_MAYMOVE : 0);
        if (data != MAP_FAILED) {
            // Bytes behind the end within the old pages may hold what the block held before it shrank.
            if (zeroed)
                std::memset(static_cast<char*>(data) + block->size, 0, block->storage.capacity - block->size);
            table().moveStorage(handle, Storage{static_cast<char*>(data), length, true});
            block->size = bytes;
            return handle;
        }
    }
    if (!mayMove) return 0;
    Storage storage = allocateStorage(bytes, zeroed);
    if (!storage.data) return 0;
    std::memcpy(storage.data, block->storage.data, block->size);
    block->size = bytes;
    table().replaceStorage(handle, storage);
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (!table().find(handle)) return handle;
    table().remove(handle);
    return 0;
}

void* GlobalLock(HGLOBAL handle) {
    Block* block = table().find(handle);
    if (!block) return nullptr;
    if (block->flags & GMEM_MOVEABLE) ++block->lockCount;
    return block->storage.data;
}

// Nonzero while the block stays locked; a fixed block counts as always locked.
BOOL GlobalUnlock(HGLOBAL handle) {
    Block* block = table().find(handle);
    if (!block) return FALSE;
    if (!(block->flags & GMEM_MOVEABLE)) return TRUE;
    if (block->lockCount == 0) return FALSE;
    return --block->lockCount != 0;
}

uint64_t GlobalSize(HGLOBAL handle) {
    Block* block = table().find(handle);
    return block ? block->size : 0;
}

UINT GlobalFlags(HGLOBAL handle) {
    Block* block = table().find(handle);
    if (!block) return GMEM_INVALID_HANDLE;
    UINT lockCount = block->lockCount < GMEM_LOCKCOUNT ? static_cast<UINT>(block->lockCount) : GMEM_LOCKCOUNT;
    return (block->flags & GMEM_DISCARDABLE) | lockCount;
}

HGLOBAL GlobalHandle(const void* address) {
    if (!address) return 0;
    return table().holding(static_cast<const char*>(address));
}
