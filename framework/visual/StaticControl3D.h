// What the 3D static text, group box and panel share: a VisualCtrl that never keeps the focus, whose group
// holds a drawing (or none) and a caption, both over the whole control.
#pragma once

#include <cstdint>

#include "framework/visual/ControlCaption.h"
#include "framework/visual/VisualCtrl.h"

class StaticControl3D : public VisualCtrl {
public:
    StaticControl3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);

    // The objects follow the control's size.
    int16_t onSize(const Event& event) override;
    // The caption is painted over before it is drawn grey or black again.
    void setDisabled(bool flag) override;

    ControlCaption* caption() const { return static_cast<ControlCaption*>(label); }

protected:
    // A new layout item over the whole control, for an object of its group.
    LayoutItem* wholeControl() const;
    // Makes the caption, placed as the control wants it, as the label of the group.
    void holdCaption(ControlCaption::Placement placement);
};
