/*
 * Passes input and drawing down the tree and mouse registration up it. A button-down picks
 * activeChild, which then gets the moves and the button-up until it is cleared. Keys go to the
 * children in list order until one returns nonzero.
 */
#include "framework/visual/VisualGroup.h"

#include "framework/core/Application.h"

VisualGroup::VisualGroup(VisualGroup* owner, LayoutItem* layout) : VisualObject(owner, layout) {
    // Copied once, here: a later change of the owner's dc or target does not reach this group.
    if (owner) {
        dc = owner->dc;
        target = owner->target;
    } else if (application) {
        target = application->mainWindow;
    }
}

VisualGroup::~VisualGroup() {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next())) {
        // The child leaves the list before it is deleted, so its destructor's own removal finds
        // nothing and the iterator never stands on a deleted object.
        it.removeCurrent();
        delete child;
    }
}

bool VisualGroup::containsPoint(POINT point) {
    return unbounded ? visible != 0 : VisualObject::containsPoint(point);
}

bool VisualGroup::intersects(const RECT& other) {
    return unbounded ? visible != 0 : VisualObject::intersects(other);
}

int16_t VisualGroup::onButtonUp(POINT point) {
    VisualObject* child = activeChild;
    if (!child) return 0;
    // Cleared before the call, so the press is already over for whatever the child's handler does.
    activeChild = nullptr;
    return child->onButtonUp(point);
}

int16_t VisualGroup::onButtonDown(POINT point) {
    activeChild = nullptr;
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next())) {
        if (!child->containsPoint(point) || !child->acceptsPoint(point)) continue;
        // Set before the call, so the child is already the active one while its handler runs. If
        // it returns 0, the search goes on and a later child under the point may take the press.
        activeChild = child;
        if (child->onButtonDown(point)) return 1;
    }
    activeChild = nullptr;
    return 0;
}

int16_t VisualGroup::onMouseMove(POINT point) {
    // During a press the active child gets every move, even outside its rectangle.
    if (activeChild) return activeChild->onMouseMove(point);
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next()))
        if (child->containsPoint(point) && child->acceptsPoint(point) && child->onMouseMove(point)) return 1;
    return 0;
}

int16_t VisualGroup::onChar(WPARAM key) {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next()))
        if (child->onChar(key)) return 1;
    return 0;
}

void VisualGroup::draw(const RECT* update) {
    applyAttributes();
    ObjectList::Iterator it(children);
    // An invisible child is skipped also when the whole tree is drawn.
    while (auto* child = static_cast<VisualObject*>(it.next()))
        if (child->visible && (!update || child->needsDrawing(*update))) child->draw(update);
}

void VisualGroup::relayout() {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next()))
        child->relayout();
}

void VisualGroup::setVisible(bool flag) {
    VisualObject::setVisible(flag);
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<VisualObject*>(it.next()))
        child->setVisible(flag);
}

void VisualGroup::registerMouse(VisualObject* object) {
    if (!mouseList.append(object)) return;
    ++mouseCount;
    // Only the first registration is passed on to the owner: with three registered objects the
    // owner still lists this group once. unregisterMouse mirrors this when the count falls back to
    // 0.
    if (mouseFlags & takesMouse) return;
    mouseFlags |= takesMouse;
    if (owner) owner->registerMouse(this);
}

void VisualGroup::unregisterMouse(VisualObject* object) {
    if (!mouseList.remove(object)) return;
    if (--mouseCount != 0) return;
    mouseFlags &= static_cast<uint16_t>(~takesMouse);
    if (owner) owner->unregisterMouse(this);
}
