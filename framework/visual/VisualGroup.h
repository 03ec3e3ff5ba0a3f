// A visual object that holds others: it forwards drawing, layout and input to its children in order, keeps
// the child that took the last button-down, and passes mouse registration up to the root. It owns its
// children. A root group lives in its host window, which owns it.
#pragma once

#include "framework/core/ObjectList.h"
#include "framework/visual/VisualObject.h"

class Window;

class VisualGroup : public VisualObject {
public:
    // A group inside another takes its owner's display context and target window; a root group targets
    // the main window until its host names itself.
    VisualGroup(VisualGroup* owner, LayoutItem* layout);
    ~VisualGroup() override;

    bool containsPoint(POINT point) override;
    bool intersects(const RECT& rect) override;
    int16_t onButtonUp(POINT point) override;
    int16_t onButtonDown(POINT point) override;
    int16_t onMouseMove(POINT point) override;
    int16_t onChar(WPARAM key) override;
    void draw(const RECT* update) override;
    void relayout() override;
    void setVisible(bool flag) override;

    void registerMouse(VisualObject* object);
    void unregisterMouse(VisualObject* object);

    ObjectList children;
    ObjectList mouseList;
    uint16_t mouseCount = 0;
    VisualObject* activeChild = nullptr;
    DisplayContext* dc = nullptr;
    Window* target = nullptr;
    // An unbounded group contains every point wherever it is visible.
    uint16_t unbounded = 0;
};
