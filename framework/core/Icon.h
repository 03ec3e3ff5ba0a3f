// An icon loaded from a resource of the application or of a module file. The object owns the handle until
// a window class takes it over (Window::setIcon).
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/core/ResourceName.h"
#include "platform/api/types.h"

class Icon : public HeapObject {
public:
    explicit Icon(const ResourceName& name);
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;
    ~Icon();

    HICON handle = 0;
    uint16_t owned = 1;
    ResourceName name;
};
