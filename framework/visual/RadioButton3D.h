// The 3D radio button of the dialogs: a sunken circle with a dot while checked and a caption with a relief,
// drawn by a VisualButton; the whole control is the button. Made by the "zRadioBtn3dClass" factory. A
// RadioGroup binds a range of them to one variable of the dialog that holds the checked button's id.
#pragma once

#include <cstdint>

#include "framework/visual/MarkButton.h"

class RadioButton3D : public MarkButton {
public:
    // A new window made at once, for a template item.
    RadioButton3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);

    // Focus that comes from the keyboard (no mouse button down) chooses the button: its parent gets the
    // WM_COMMAND of a click, which checks it in its group.
    int16_t onFocus(const Event& event) override;
    // When checked, the variable := the button's id; an unbound button does nothing. Always succeeds.
    int16_t transferControl() override;
    // Checked when the variable holds the button's id, else unchecked; an unbound button does nothing.
    int16_t loadControl() override;
};
