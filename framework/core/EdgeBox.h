// A layout item of fixed thickness on one edge of its parent (a bar's strip); its children do not change
// what it asks for.
#pragma once

#include "framework/core/LayoutBox.h"

class EdgeBox : public LayoutBox {
public:
    EdgeBox(Placement placement, int16_t thickness, LayoutBox* parent = nullptr);

    void measure(SizeRequest& request) override;

    int16_t thicknessX = 0;
    int16_t thicknessY = 0;
};
