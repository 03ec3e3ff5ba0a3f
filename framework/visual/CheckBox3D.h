// The 3D check box of the dialogs: a sunken box with an X (or a tick) and a caption with a relief, drawn by
// a VisualButton; the whole control is the button. Made by the "zCheckBox3dClass" factory or over a
// dialog's existing item, bound to a 16-bit variable of the dialog that holds the check state.
#pragma once

#include <cstdint>

#include "framework/visual/MarkButton.h"

class CheckBox3D : public MarkButton {
public:
    // A new window made at once, for a template item.
    CheckBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
    // Takes the place of the dialog's item with the id and shows the variable at once; the variable (0 or
    // 1) belongs to the dialog and must live as long as the control.
    CheckBox3D(Window* dialog, uint16_t controlId, int16_t* variable);

    // The variable := BM_GETCHECK; an unbound box does nothing. Always succeeds.
    int16_t transferControl() override;
    // BM_SETCHECK with the variable; an unbound box does nothing. Always succeeds.
    int16_t loadControl() override;
};
