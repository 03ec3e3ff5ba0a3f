// An accelerator table in the layer's format, made in global memory from (flags, key, command) entries, as
// LoadAccelerators gives one. The caller frees it with GlobalFree.
#pragma once

#include <cstring>
#include <initializer_list>
#include <tuple>

#include "platform/api/kernel.h"
#include "platform/api/user.h"

namespace platform::testing {

inline HACCEL acceleratorTable(std::initializer_list<std::tuple<BYTE, WORD, WORD>> entries) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entries.size() * 5);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    size_t i = 0;
    for (auto [flags, key, command] : entries) {
        bool last = i + 1 == entries.size();
        BYTE entry[5] = {static_cast<BYTE>(flags | (last ? 0x80 : 0)), static_cast<BYTE>(key & 0xFF),
                         static_cast<BYTE>(key >> 8), static_cast<BYTE>(command & 0xFF),
                         static_cast<BYTE>(command >> 8)};
        std::memcpy(bytes + 5 * i++, entry, 5);
    }
    GlobalUnlock(block);
    return block;
}

} // namespace platform::testing
