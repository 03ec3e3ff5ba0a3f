// Resources: the program's resource table served through the classic calls. No libraries exist, so every
// module handle names the program and the instance arguments select nothing. A loaded resource is a copy
// in a global memory block of its own, which the caller may lock, unlock and free like any other.
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/kernel/resource_table.h"

namespace platform::kernel {

// Defined by the generated resource table when the program links it.
extern const ResourceTable programResources __attribute__((weak));

namespace {

const ResourceTable* substituteTable = nullptr;

// A type or name as callers give it: an integer resource, "#number" (the number in decimal), or a name.
bool keyMatches(const ResourceKey& key, LPCSTR wanted) {
    if (IS_INTRESOURCE(wanted)) return !key.name && key.number == reinterpret_cast<uintptr_t>(wanted);
    if (wanted[0] == '#') {
        char* end = nullptr;
        unsigned long number = std::strtoul(wanted + 1, &end, 10);
        return wanted[1] >= '0' && wanted[1] <= '9' && *end == '\0' && !key.name && key.number == number;
    }
    return key.name && strcasecmp(key.name, wanted) == 0;
}

const ResourceEntry* entryOf(HRSRC resource) {
    const ResourceTable* table = currentResourceTable();
    if (!table || resource == 0 || resource > table->count) return nullptr;
    return &table->entries[resource - 1];
}

} // namespace

const ResourceTable* useResourceTable(const ResourceTable* table) {
    const ResourceTable* previous = substituteTable;
    substituteTable = table;
    return previous;
}

const ResourceTable* currentResourceTable() {
    if (substituteTable) return substituteTable;
    return &programResources ? &programResources : nullptr;
}

const ResourceEntry* findResourceEntry(const char* name, const char* type) {
    return entryOf(FindResource(0, name, type));
}

} // namespace platform::kernel

using platform::kernel::ResourceEntry;
using platform::kernel::ResourceTable;

// A resource's handle is its place in the table, counted from 1.
HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    const ResourceTable* table = platform::kernel::currentResourceTable();
    if (!table || !name || !type) return 0;
    for (size_t i = 0; i < table->count && i < 0xFFFF; ++i) {
        const ResourceEntry& entry = table->entries[i];
        if (platform::kernel::keyMatches(entry.type, type) && platform::kernel::keyMatches(entry.name, name))
            return static_cast<HRSRC>(i + 1);
    }
    return 0;
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
    const ResourceEntry* entry = platform::kernel::entryOf(resource);
    if (!entry) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entry->size);
    if (!block) return 0;
    if (entry->size) std::memcpy(GlobalLock(block), entry->data, entry->size);
    GlobalUnlock(block);
    return block;
}

void* LockResource(HGLOBAL resource) {
    return GlobalLock(resource);
}

// Zero when the resource was freed, as documented; the handle otherwise.
BOOL FreeResource(HGLOBAL resource) {
    return GlobalFree(resource);
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    const ResourceEntry* entry = platform::kernel::entryOf(resource);
    return entry ? entry->size : 0;
}

// String n is the (n % 16)th of block n / 16 + 1, each string a length byte and its characters.
int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    const ResourceEntry* block = platform::kernel::findResourceEntry(MAKEINTRESOURCE(id / 16 + 1), RT_STRING);
    if (!block) return 0;
    size_t at = 0;
    for (UINT skip = id % 16; skip > 0 && at < block->size; --skip)
        at += 1 + block->data[at];
    if (at >= block->size) return 0;
    size_t length = block->data[at];
    length = std::min({length, block->size - at - 1, static_cast<size_t>(size - 1)});
    std::memcpy(buffer, block->data + at + 1, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// The handle is the loaded resource itself: a global block of 5-byte entries (flags, key, command id; the
// last entry's flags have 0x80), which TranslateAccelerator reads with GlobalLock.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResource(instance, name, RT_ACCELERATOR);
    return resource ? LoadResource(instance, resource) : 0;
}
