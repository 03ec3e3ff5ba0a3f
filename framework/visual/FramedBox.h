// A visual object with a sunken one-pixel bevel around it, drawn by a BevelBox that lives in another group
// (the status bar's frame group). The box owns its bevel.
#pragma once

#include "framework/visual/VisualObject.h"

class BevelBox;

class FramedBox : public VisualObject {
public:
    FramedBox(VisualGroup* owner, LayoutItem* layout, VisualGroup* frameGroup);
    ~FramedBox() override;

    // Draws the bevel on the box's outermost pixels.
    void drawFrame();

    BevelBox* bevel = nullptr;
};
