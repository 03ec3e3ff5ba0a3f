// What the pen, brush, font and bitmap records share: a GDI handle and whether it is borrowed (a stock or
// foreign object, never deleted) or owned (deleted when the record is released).
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/gdi.h"

class GdiObject : public HeapObject {
public:
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    // Releases the handle.
    virtual ~GdiObject() { release(); }

    // DeleteObject unless borrowed; the record keeps no handle afterwards.
    void release() {
        if (handle && !borrowed) DeleteObject(handle);
        handle = 0;
    }

    HGDIOBJ handle = 0;
    uint16_t borrowed = 0;

protected:
    GdiObject(HGDIOBJ handle, uint16_t borrowed) : handle(handle), borrowed(borrowed) {}
};
