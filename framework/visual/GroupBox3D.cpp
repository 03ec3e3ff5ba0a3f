#include "framework/visual/GroupBox3D.h"

#include "framework/visual/GroupFrame.h"

GroupBox3D::GroupBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                       uint16_t controlId)
    : StaticControl3D(parent, layout, style, caption, controlId) {
    if (root) primary = new GroupFrame(root, wholeControl(), style, nullptr);
    holdCaption(ControlCaption::groupBox);
    if (GroupFrame* groupFrame = frame()) groupFrame->caption = this->caption();
    create();
}

GroupFrame* GroupBox3D::frame() const {
    return static_cast<GroupFrame*>(primary);
}
