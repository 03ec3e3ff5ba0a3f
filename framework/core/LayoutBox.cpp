/*
 * Lays out a box's children through a strategy and keeps the box's window in step with it. Both
 * arrange and place record the new position and size, then hand the children their area; arrange
 * goes through place with noMove set, so only a direct place can move the window. Measuring asks
 * the same strategy, or reports the box's own size when it has no children.
 */
#include "framework/core/LayoutBox.h"

#include "framework/core/EdgeStrategy.h"
#include "framework/core/ObjectList.h"
#include "framework/core/Window.h"
#include "platform/api/user.h"

LayoutBox::~LayoutBox() {
    if (!children) return;
    {
        // The inner scope ends the iterator before the list it walks is deleted.
        ObjectList::Iterator it(*children);
        while (auto* child = static_cast<LayoutItem*>(it.next())) {
            it.removeCurrent();
            child->parent = nullptr;
        }
    }
    delete children;
    children = nullptr;
    childCount = 0;
}

void LayoutBox::attachWindow(Window* w) {
    window = w;
    hasWindow = w ? 1 : 0;
}

LayoutStrategy* LayoutBox::activeStrategy() const {
    return strategy ? strategy : EdgeStrategy::shared();
}

HWND LayoutBox::liveWindow() const {
    // IsWindow guards against a handle whose window has already been destroyed.
    return hasWindow && window && IsWindow(window->handle) ? window->handle : 0;
}

void LayoutBox::arrange(const RECT* rect) {
    if (rect) {
        position = POINT{rect->left, rect->top};
        size = SIZE{static_cast<int16_t>(rect->right - rect->left),
                    static_cast<int16_t>(rect->bottom - rect->top)};
    } else if (HWND handle = liveWindow()) {
        RECT client;
        GetClientRect(handle, &client);
        size = SIZE{static_cast<int16_t>(client.right - client.left),
                    static_cast<int16_t>(client.bottom - client.top)};
    }
    place(this->rect(), true); // a box's own window is never moved by its own arrange
}

void LayoutBox::place(const RECT& r, bool noMove) {
    position = POINT{r.left, r.top};
    size = SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
    // Children of an item with a window live in that window's client coordinates.
    RECT area = hasWindow ? RECT{0, 0, size.cx, size.cy} : r;
    if (children && childCount != 0)
        if (LayoutStrategy* s = activeStrategy()) s->arrange(area, *children, childCount);
    if (noMove || placement == Placement::Free) return;
    if (HWND handle = liveWindow())
        MoveWindow(handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void LayoutBox::measure(SizeRequest& request) {
    request = SizeRequest{};
    if (children && childCount != 0) {
        if (LayoutStrategy* s = activeStrategy()) s->measure(request, *children, childCount);
        return;
    }
    // A childless box asks for its current size as minimum, preferred and maximum alike.
    request.point = position;
    request.minimum = request.preferred = request.maximum = size;
    request.placement = placement;
}
