// A visual object whose drawing depends on a mode: drawn normally, or hidden. The bevels and frames of the
// visual controls are shapes.
#pragma once

#include "framework/visual/VisualObject.h"

class Shape : public VisualObject {
public:
    static constexpr uint16_t drawNormally = 1;
    static constexpr uint16_t hidden = 4;

    Shape(VisualGroup* owner, LayoutItem* layout, uint16_t mode) : VisualObject(owner, layout), mode(mode) {}

    // Draws with drawShape in the normal mode; other modes draw nothing.
    void draw(const RECT* update) override;
    virtual void drawShape(const RECT* update) = 0;

    uint16_t mode;
};
