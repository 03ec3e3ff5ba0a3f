// Converts dialog-template units to pixels: through the average character width and height of the dialog
// font selected into a display context, or through GetDialogBaseUnits without one.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/types.h"

class DialogUnitConverter : public HeapObject {
public:
    // The context has the dialog font selected; 0 uses the system's base units.
    explicit DialogUnitConverter(HDC dc);
    virtual ~DialogUnitConverter() = default;

    virtual int16_t horizontal(int16_t value);
    virtual int16_t vertical(int16_t value);

    POINT point(int16_t x, int16_t y);
    SIZE size(int16_t cx, int16_t cy);

    HDC dc;
    POINT lastPoint{0, 0};
    SIZE lastSize{0, 0};

private:
    int16_t averageWidth_ = 0;
    int16_t characterHeight_ = 0;
};
