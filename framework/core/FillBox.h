// The layout item of a window that follows its parent window's client size (the text pane inside the view
// child). It has no parent item: it follows its parent window through parentResized alone.
#pragma once

#include "framework/core/LayoutBox.h"

class FillBox : public LayoutBox {
public:
    FillBox() { placement = Placement::Centre; }

    void parentResized(SIZE size, Window* window) override;
    void measure(SizeRequest& request) override;
};
