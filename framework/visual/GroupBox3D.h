// The 3D group box of the dialogs: an etched frame with its caption over a gap in the top edge. Made by the
// "zGroupBox3dClass" factory; it passes the focus on to the next control. The controls it frames come after
// it in the template and so lie below it: it lets the mouse through to them and never paints over them.
#pragma once

#include <cstdint>

#include "framework/visual/StaticControl3D.h"

class GroupFrame;

class GroupBox3D : public StaticControl3D {
public:
    // A new window made at once, for a template item.
    GroupBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);

    // Erases its client area except where the controls below it lie.
    int16_t onEraseBackground(const Event* event) override;
    // Answers WM_NCHITTEST as transparent, so that the mouse reaches the controls below it.
    LRESULT defaultProc(const Event* event) override;

    GroupFrame* frame() const;
};
