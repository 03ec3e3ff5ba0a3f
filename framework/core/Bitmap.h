// A bitmap: compatible with a display context, or loaded from a resource.
#pragma once

#include "framework/core/GdiObject.h"

class DisplayContext;
class ResourceName;

class Bitmap : public GdiObject {
public:
    Bitmap(DisplayContext& dc, int16_t cx, int16_t cy);
    explicit Bitmap(const ResourceName& name);

    // (0, 0) for a record without a handle.
    SIZE size() const;
};
