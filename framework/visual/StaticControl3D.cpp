/*
 * Gives the static 3D controls their shared caption handling and keeps the objects of the group as
 * large as the control. A subclass calls holdCaption from its constructor, and onSize later
 * resizes the layouts made by wholeControl.
 */
#include "framework/visual/StaticControl3D.h"

#include "framework/core/LayoutBox.h"
#include "framework/visual/VisualGroup.h"

StaticControl3D::StaticControl3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                                 uint16_t controlId)
    : VisualCtrl(parent, layout, style, caption, controlId) {
    // As the dialog's other controls, it may draw over a group box above it.
    this->style &= ~WS_CLIPSIBLINGS;
}

LayoutItem* StaticControl3D::wholeControl() const {
    // The size is that of the control's own layout at this moment, or empty without one; onSize
    // replaces it with the client size.
    return new LayoutItem(POINT{0, 0}, layout ? layout->size : SIZE{0, 0});
}

void StaticControl3D::holdCaption(ControlCaption::Placement placement) {
    if (root) label = new ControlCaption(root, wholeControl(), style, title.text(), placement);
}

int16_t StaticControl3D::onSize(const Event& event) {
    SIZE client{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    if (root) {
        ObjectList::Iterator it(root->children);
        // The parts get their new size before the base class handles the message, so it already
        // finds them up to date.
        while (auto* part = static_cast<VisualObject*>(it.next()))
            if (part->layout) part->layout->size = client;
    }
    return VisualCtrl::onSize(event);
}

void StaticControl3D::setDisabled(bool flag) {
    if (caption() && handle) caption()->erase();
    VisualCtrl::setDisabled(flag);
}
