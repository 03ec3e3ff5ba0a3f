/*
 * Gives visual objects their default behaviour: they join their owner's list, test points and
 * areas against the layout rectangle, and leave input and drawing to subclasses by returning 0 or
 * doing nothing.
 */
#include "framework/visual/VisualObject.h"

#include "framework/core/LayoutItem.h"
#include "framework/visual/VisualGroup.h"

VisualObject::VisualObject(VisualGroup* owner, LayoutItem* layout) : layout(layout), owner(owner) {
    if (owner) owner->children.append(this);
}

VisualObject::~VisualObject() {
    if (ownsLayout) delete layout;
    layout = nullptr;
    if (!owner) return;
    owner->children.remove(this);
    // A group whose last registered child has gone has already cleared its flag and left its
    // owner's mouse list, so it is not unregistered twice.
    if (mouseFlags & takesMouse) owner->unregisterMouse(this);
}

RECT VisualObject::rect() const {
    if (!layout) return RECT{0, 0, 0, 0};
    return layout->rect();
}

DisplayContext* VisualObject::displayContext() const {
    return owner ? owner->dc : nullptr;
}

// Takes the later start and the earlier end on each axis. Spans 0 to 10 and 5 to 20 leave 5 to 10
// and overlap; 0 to 10 and 10 to 20 leave 10 to 10, which does not count.
bool rectsOverlap(const RECT& a, const RECT& b) {
    int16_t top = a.top > b.top ? a.top : b.top;
    int16_t bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    int16_t left = a.left > b.left ? a.left : b.left;
    int16_t right = a.right < b.right ? a.right : b.right;
    return top < bottom && left < right;
}

bool VisualObject::containsPoint(POINT point) {
    RECT r = rect();
    return visible && point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom;
}

bool VisualObject::intersects(const RECT& other) {
    return visible && rectsOverlap(rect(), other);
}

bool VisualObject::acceptsPoint(POINT point) {
    return containsPoint(point);
}

bool VisualObject::needsDrawing(const RECT& other) {
    return intersects(other);
}

int16_t VisualObject::onButtonUp(POINT) {
    return 0;
}
int16_t VisualObject::onButtonDown(POINT) {
    return 0;
}
int16_t VisualObject::onMouseMove(POINT) {
    return 0;
}
int16_t VisualObject::onChar(WPARAM) {
    return 0;
}
void VisualObject::applyAttributes() {}
void VisualObject::draw(const RECT*) {}
void VisualObject::relayout() {}

void VisualObject::setVisible(bool flag) {
    visible = flag ? 1 : 0;
}

void VisualObject::takeMouseInput() {
    // The flag makes a second call harmless; the owner would otherwise count this object twice.
    if (mouseFlags & takesMouse) return;
    mouseFlags |= takesMouse;
    if (owner) owner->registerMouse(this);
}
