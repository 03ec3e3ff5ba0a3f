// The map from window handles to their framework objects, owned by the application: 97 buckets, a handle
// hashed as handle x 4 (16-bit arithmetic), each bucket an object list of {handle, object} entries.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/types.h"

class ObjectList;
class Window;

class WinMap : public HeapObject {
public:
    static constexpr uint16_t bucketCount = 97;

    WinMap();
    WinMap(const WinMap&) = delete;
    WinMap& operator=(const WinMap&) = delete;
    ~WinMap();

    // Maps the handle to the object, replacing any entry of the handle; gives the object mapped before.
    Window* insert(HWND handle, Window* object);
    Window* find(HWND handle) const;
    // Gives the removed object, or none.
    Window* remove(HWND handle);

    static uint16_t hash(HWND handle) { return static_cast<uint16_t>(handle * 4); }

private:
    struct Entry;
    ObjectList* bucketOf(HWND handle) const { return buckets_[hash(handle) % bucketCount]; }

    ObjectList** buckets_ = nullptr;
};
