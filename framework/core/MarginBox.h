// The layout item of an MDI margin strip: it takes the size of what its children use, so a top or bottom
// strip gets the full width of its edge and the height of its contents.
#pragma once

#include "framework/core/EdgeBox.h"

class MarginBox : public EdgeBox {
public:
    MarginBox(Placement placement, LayoutBox* parent = nullptr) : EdgeBox(placement, 0, parent) {}

    void measure(SizeRequest& request) override;
    void place(const RECT& rect, bool noMove) override;
};
