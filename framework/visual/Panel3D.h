// The 3D panel: a one-pixel bevel (raised with style bit 0x0200, sunken without) around the control with a
// caption aligned as in a static text. Made by the "zPanel3dClass" factory, so that templates that name it
// load; no dialog of the viewer has one. It passes the focus on to the next control.
#pragma once

#include <cstdint>

#include "framework/visual/StaticControl3D.h"

class Panel3D : public StaticControl3D {
public:
    // A new window made at once, for a template item.
    Panel3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
};
