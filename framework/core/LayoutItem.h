// A window's place in its parent: position and size in the parent's coordinates and a placement rule. Items
// form a tree beside the window tree; a layout strategy places a box's children inside the box's rectangle,
// edge by edge, in the order in which they joined.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/types.h"

enum class Placement : int16_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Centre = 4, Fill = 5, Free = 6 };

// What measure reports; the strategy keeps one per child.
struct SizeRequest {
    POINT point{0, 0};
    SIZE minimum{0, 0};
    SIZE preferred{0, 0};
    SIZE maximum{0, 0};
    Placement placement = Placement::Free;
};

class LayoutBox;
class Window;

class LayoutItem : public HeapObject {
public:
    // CW_USEDEFAULT (0x8000) in all four of x, y, cx and cy: windows made from it get the system's defaults.
    static constexpr int16_t useDefault = INT16_MIN;

    explicit LayoutItem(LayoutBox* parent = nullptr);
    LayoutItem(POINT position, SIZE size, LayoutBox* parent = nullptr);
    LayoutItem(int16_t x, int16_t y, int16_t cx, int16_t cy, LayoutBox* parent = nullptr);
    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;
    // Leaves the parent.
    virtual ~LayoutItem();

    virtual void parentResized(SIZE size, Window* window);
    virtual void arrange(const RECT* rect);
    virtual void measure(SizeRequest& request);
    virtual void place(const RECT& rect, bool noMove);

    // Joining does not leave a former parent: callers that move an item call leaveParent first.
    void joinAtEnd(LayoutBox* box);
    void joinAtFront(LayoutBox* box);
    void leaveParent();

    RECT rect() const {
        return RECT{position.x, position.y, static_cast<int16_t>(position.x + size.cx),
                    static_cast<int16_t>(position.y + size.cy)};
    }

    POINT position;
    SIZE size;
    LayoutBox* parent = nullptr;
    Placement placement = Placement::Free;
};
