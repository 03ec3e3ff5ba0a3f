// How a box places its children inside its rectangle and combines their requests into its own.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/core/LayoutItem.h"

class ObjectList;

class LayoutStrategy : public HeapObject {
public:
    virtual ~LayoutStrategy() = default;
    // Places the children inside area; may shrink area to what the children used.
    virtual void arrange(RECT& area, ObjectList& children, uint16_t childCount) = 0;
    // Combines the children's requests into request, which the caller has initialised.
    virtual void measure(SizeRequest& request, ObjectList& children, uint16_t childCount) = 0;
};
