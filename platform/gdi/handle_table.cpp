// The table behind every GDI handle: a 16-bit value names a slot. Freed values wait in a queue and come
// back oldest first, and only after every value has been handed out once, so that a handle kept after its
// object was deleted keeps failing instead of naming a newer object.
#include <deque>

#include "platform/gdi/gdi_private.h"

namespace platform::gdi {

namespace {

// Values up to this one are never handed out: as brushes they mean a system colour + 1 (class
// backgrounds, FillRect), and 0 is no handle.
constexpr size_t kReservedHandles = 0x20;

struct HandleTable {
    std::vector<std::unique_ptr<Object>> slots = std::vector<std::unique_ptr<Object>>(kReservedHandles + 1);
    std::deque<HANDLE> freed;
};

// The table outlives every other static object, so that the window manager's tables may still release
// their DCs while the program ends; the system reclaims its memory.
HandleTable& table() {
    static HandleTable* instance = new HandleTable;
    return *instance;
}

} // namespace

HANDLE addObject(std::unique_ptr<Object> object) {
    HandleTable& t = table();
    HANDLE handle = 0;
    if (t.slots.size() <= 0xFFFF) {
        handle = static_cast<HANDLE>(t.slots.size());
        t.slots.push_back(nullptr);
    } else if (!t.freed.empty()) {
        handle = t.freed.front();
        t.freed.pop_front();
    } else {
        return 0;
    }
    t.slots[handle] = std::move(object);
    return handle;
}

Object* findObject(HANDLE handle) {
    HandleTable& t = table();
    return handle < t.slots.size() ? t.slots[handle].get() : nullptr;
}

void removeObject(HANDLE handle) {
    HandleTable& t = table();
    if (handle == 0 || handle >= t.slots.size() || !t.slots[handle]) return;
    // The slot is emptied before the object goes, so that its destructor sees its handle as stale.
    std::unique_ptr<Object> object = std::move(t.slots[handle]);
    t.freed.push_back(handle);
    object.reset();
}

} // namespace platform::gdi
