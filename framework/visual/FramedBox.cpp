/*
 * Gives a visual object a bevel drawn by a BevelBox of another group, which it creates, places and
 * deletes itself.
 */
#include "framework/visual/FramedBox.h"

#include "framework/core/LayoutItem.h"
#include "framework/visual/BevelBox.h"

FramedBox::FramedBox(VisualGroup* owner, LayoutItem* layout, VisualGroup* frameGroup)
    : VisualObject(owner, layout) {
    bevel = new BevelBox(frameGroup, new LayoutItem, 0, nullptr, BevelBox::drawNormally, 1, 0, 0);
}

FramedBox::~FramedBox() {
    delete bevel;
}

void FramedBox::drawFrame() {
    if (!bevel || !bevel->layout || !layout) return;
    // Copied at each drawing, since the bevel has a layout item of its own.
    bevel->layout->position = layout->position;
    bevel->layout->size = layout->size;
    bevel->draw(nullptr);
}
