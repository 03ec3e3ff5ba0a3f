// A mouse cursor: a system cursor (never destroyed) or one loaded from a resource (owned, destroyed with the
// object). Every window holds one and sets it on each WM_MOUSEMOVE.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/core/ResourceName.h"
#include "platform/api/types.h"

class Cursor : public HeapObject {
public:
    // The standard arrow.
    Cursor();
    // The system cursor of the id; handle 0 for id 0.
    explicit Cursor(uint16_t systemCursorId);
    // A cursor resource of the application (or of the name's instance); owned.
    explicit Cursor(const ResourceName& name);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    ~Cursor();

    HCURSOR handle = 0;
    ResourceName name;
    uint16_t owned = 0;
};
