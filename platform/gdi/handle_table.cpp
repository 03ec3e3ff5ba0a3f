// The table behind every GDI handle: a 16-bit value names a slot, reused as every handle table of the
// layer reuses them.
#include "platform/gdi/handle_table.h"
#include "platform/kernel/handle_slots.h"

namespace platform::gdi {

namespace {

// Values up to this one are never handed out: as brushes they mean a system colour + 1 (class
// backgrounds, FillRect), and 0 is no handle.
constexpr size_t kReservedHandles = 0x20;

using HandleTable = kernel::HandleSlots<Object>;

// The table outlives every other static object, so that the window manager's tables may still release
// their DCs while the program ends; the system reclaims its memory.
HandleTable& table() {
    static HandleTable* instance = new HandleTable(kReservedHandles + 1, 0xFFFF);
    return *instance;
}

} // namespace

HANDLE addObject(std::unique_ptr<Object> object) {
    return table().add(std::move(object));
}

Object* findObject(HANDLE handle) {
    return table().find(handle);
}

void removeObject(HANDLE handle) {
    table().take(handle);
}

size_t liveObjectCount() {
    size_t count = 0;
    table().forEach([&](uint16_t) { ++count; });
    return count;
}

} // namespace platform::gdi
