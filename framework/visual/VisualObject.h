// A windowless drawing object inside a host window (a bar, a button, a 3D control): it owns a layout item
// for its rectangle in the host's client coordinates, draws into the host's display context, and may take
// the mouse and keys that the host forwards through its group. Its group owns it.
#pragma once

#include <cstdint>

#include "framework/core/EventHandler.h"
#include "platform/api/types.h"

class DisplayContext;
class LayoutItem;
class VisualGroup;

class VisualObject : public EventHandler {
public:
    // mouseFlags: this object, or an object inside it, takes mouse input.
    static constexpr uint16_t takesMouse = 1;

    // Joins the end of the owner's children (none for a root group). The object owns the layout item.
    VisualObject(VisualGroup* owner, LayoutItem* layout);
    VisualObject(const VisualObject&) = delete;
    VisualObject& operator=(const VisualObject&) = delete;
    // Deletes the layout item it owns and leaves its owner's children and mouse list.
    ~VisualObject() override;

    virtual bool containsPoint(POINT point);
    virtual bool intersects(const RECT& rect);
    virtual bool acceptsPoint(POINT point);
    virtual bool needsDrawing(const RECT& rect);
    virtual int16_t onButtonUp(POINT point);
    virtual int16_t onButtonDown(POINT point);
    virtual int16_t onMouseMove(POINT point);
    virtual int16_t onChar(WPARAM key);
    // Drawing attributes shared between objects are a hook no object of this system fills.
    virtual void applyAttributes();
    // update: the area being painted, or none for all of it.
    virtual void draw(const RECT* update);
    virtual void relayout();
    virtual void setVisible(bool flag);

    // Registers with the owner for mouse input.
    void takeMouseInput();
    // From (x, y) to (x + w, y + h); both corners belong to it.
    RECT rect() const;
    // The host's display context, shared by the whole tree; none outside a host.
    DisplayContext* displayContext() const;

    LayoutItem* layout;
    VisualGroup* owner;
    uint16_t visible = 1;
    uint16_t mouseFlags = 0;
    // 0 for a root group, whose layout item is its host window's.
    uint16_t ownsLayout = 1;
};

// Both rectangles taken with both corners included: true when they share a point.
bool rectsOverlap(const RECT& a, const RECT& b);
