// The 3D static text of the dialogs: a caption with a relief, left, centred or right in its control by the
// style's low two bits. Made by the "zStatTxt3dClass" factory; it passes the focus on to the next control.
#pragma once

#include <cstdint>

#include "framework/visual/StaticControl3D.h"

class StaticText3D : public StaticControl3D {
public:
    // A new window made at once, for a template item.
    StaticText3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
};
