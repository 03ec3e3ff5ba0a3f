// The layout item that windows own: an item with children, placed by a strategy (the shared EdgeStrategy
// unless one is installed), and tied to the window it belongs to, which placing the box moves. A box does not
// own its children: deleting it only cuts them loose.
#pragma once

#include <cstdint>

#include "framework/core/LayoutItem.h"

class LayoutStrategy;
class ObjectList;

class LayoutBox : public LayoutItem {
public:
    explicit LayoutBox(LayoutBox* parent = nullptr) : LayoutItem(parent) {}
    LayoutBox(POINT position, SIZE size, LayoutBox* parent = nullptr) : LayoutItem(position, size, parent) {}
    LayoutBox(int16_t x, int16_t y, int16_t cx, int16_t cy, LayoutBox* parent = nullptr)
        : LayoutItem(x, y, cx, cy, parent) {}
    ~LayoutBox() override;

    void arrange(const RECT* rect) override;
    void measure(SizeRequest& request) override;
    void place(const RECT& rect, bool noMove) override;

    void attachWindow(Window* window);

    LayoutStrategy* strategy = nullptr;
    ObjectList* children = nullptr;
    Window* window = nullptr;
    uint16_t hasWindow = 0;
    uint16_t childCount = 0;

protected:
    // The strategy that places this box's children; none only when the heap could not make the shared one.
    LayoutStrategy* activeStrategy() const;
    // The window's handle when the box has a window that still exists, else 0.
    HWND liveWindow() const;
};
