// The default layout strategy: children take the box's edges in the order they joined (the first to claim an
// edge sits outermost), Fill and Centre children take what remains when their turn comes, Free children stay
// where they are put. One shared instance serves every box without a strategy of its own.
#pragma once

#include "framework/core/LayoutStrategy.h"

class EdgeStrategy : public LayoutStrategy {
public:
    // The shared instance, made on first use and kept for the whole run; none when the heap had no memory.
    static EdgeStrategy* shared();

    void arrange(RECT& area, ObjectList& children, uint16_t childCount) override;
    void measure(SizeRequest& request, ObjectList& children, uint16_t childCount) override;
};
