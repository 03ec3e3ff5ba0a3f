// The 3D group box of the dialogs: an etched frame with its caption over a gap in the top edge. Made by the
// "zGroupBox3dClass" factory; it passes the focus on to the next control.
#pragma once

#include <cstdint>

#include "framework/visual/StaticControl3D.h"

class GroupFrame;

class GroupBox3D : public StaticControl3D {
public:
    // A new window made at once, for a template item.
    GroupBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);

    GroupFrame* frame() const;
};
