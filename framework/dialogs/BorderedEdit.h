// A new edit field with a border, shown at once: the form the viewer's dialogs and the formatted fields use.
#pragma once

#include "framework/dialogs/EditCtrl.h"

class BorderedEdit : public EditCtrl {
public:
    BorderedEdit(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    BorderedEdit(Window* dialog, uint16_t controlId) : EditCtrl(dialog, controlId) {}
};
