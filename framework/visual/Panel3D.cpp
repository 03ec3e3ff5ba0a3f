/*
 * Builds a static control from a bevel box and a static-text caption, both in place before create
 * makes the window.
 */
#include "framework/visual/Panel3D.h"

#include "framework/visual/BevelBox.h"

Panel3D::Panel3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId)
    : StaticControl3D(parent, layout, style, caption, controlId) {
    if (root) primary = new BevelBox(root, wholeControl(), style, caption, BevelBox::drawNormally, 1, 0, 0);
    holdCaption(ControlCaption::staticText);
    create();
}
