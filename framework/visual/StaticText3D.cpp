/*
 * Makes the caption before calling create, so that the label is in place first.
 */
#include "framework/visual/StaticText3D.h"

StaticText3D::StaticText3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                           uint16_t controlId)
    : StaticControl3D(parent, layout, style, caption, controlId) {
    holdCaption(ControlCaption::staticText);
    create();
}
