/*
 * Finds window objects by hashing the handle to a bucket and comparing handles there. insert
 * begins with remove, which keeps one entry per handle and supplies the earlier object to return.
 * The map owns its buckets and entries but not the Window objects.
 */
#include "framework/core/WinMap.h"

#include "framework/core/Heap.h"
#include "framework/core/ObjectList.h"

struct WinMap::Entry : HeapObject {
    HWND handle;
    Window* object;
};

WinMap::WinMap() {
    buckets_ = static_cast<ObjectList**>(heapAllocateAligned(bucketCount * sizeof(ObjectList*)));
    if (!buckets_) return;
    for (uint16_t i = 0; i < bucketCount; ++i)
        buckets_[i] = new ObjectList;
}

WinMap::~WinMap() {
    if (!buckets_) return;
    for (uint16_t i = 0; i < bucketCount; ++i) {
        // A single bucket can be null while the others work; its handles then stay unmapped.
        if (!buckets_[i]) continue;
        ObjectList::Iterator it(*buckets_[i]);
        while (auto* entry = static_cast<Entry*>(it.next()))
            delete entry;
        delete buckets_[i];
    }
    heapFreeAligned(buckets_);
}

Window* WinMap::insert(HWND handle, Window* object) {
    Window* previous = remove(handle);
    ObjectList* bucket = buckets_ ? bucketOf(handle) : nullptr;
    if (!bucket) return previous;
    // When the entry can't be made or linked, the handle ends up unmapped, since its old entry is
    // already gone.
    auto* entry = new Entry;
    if (!entry) return previous;
    entry->handle = handle;
    entry->object = object;
    if (!bucket->insertFront(entry)) delete entry;
    return previous;
}

Window* WinMap::find(HWND handle) const {
    ObjectList* bucket = buckets_ ? bucketOf(handle) : nullptr;
    if (!bucket) return nullptr;
    Window* found = nullptr;
    ObjectList::Iterator it(*bucket);
    // Handles 100 and 197 share bucket 12 (400 % 97 and 788 % 97), so the full handle decides.
    while (auto* entry = static_cast<Entry*>(it.next()))
        if (entry->handle == handle) found = entry->object;
    return found;
}

Window* WinMap::remove(HWND handle) {
    ObjectList* bucket = buckets_ ? bucketOf(handle) : nullptr;
    if (!bucket) return nullptr;
    Window* removed = nullptr;
    ObjectList::Iterator it(*bucket);
    while (auto* entry = static_cast<Entry*>(it.next())) {
        if (entry->handle != handle) continue;
        removed = entry->object;
        // The bucket drops the entry before it is deleted, so the list doesn't keep a pointer to
        // freed memory.
        it.removeCurrent();
        delete entry;
    }
    return removed;
}
