// The resources a program carries: a table that tools/rescomp generates from the program's resource
// script, linked into the program. The kernel's resource calls serve every module handle from it.
// Layer-internal: the generated table, the kernel's resource calls and the user's picture loaders include it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::kernel {

// A resource's type or name: the number when name is null, else a name compared ignoring letter case.
struct ResourceKey {
    uint16_t number;
    const char* name;
};

// One resource in its binary form (the classic formats: dialog and menu templates, accelerator entries,
// string blocks, packed device-independent bitmaps, icon directories and images).
struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    const uint8_t* data;
    uint32_t size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    size_t count;
};

// The program's table is the generated definition of `platform::kernel::programResources`, linked in as an
// object library; the kernel refers to it weakly, so a program without resources links all the same.
//
// Serves the given table in the place of the program's own (for tests); null returns to the program's.
// Returns the table served before.
const ResourceTable* useResourceTable(const ResourceTable* table);

// The table being served: the one given to useResourceTable, else the program's; null when there is none.
const ResourceTable* currentResourceTable();

// The entry of a resource, or null. type and name are integer resources (MAKEINTRESOURCE), "#number"
// texts or names.
const ResourceEntry* findResourceEntry(const char* name, const char* type);

} // namespace platform::kernel
