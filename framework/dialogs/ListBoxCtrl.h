// A "listbox" control, whose window is made by create.
#pragma once

#include "framework/dialogs/ListCtrl.h"

class ListBoxCtrl : public ListCtrl {
public:
    ListBoxCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    ListBoxCtrl(Window* dialog, uint16_t controlId);

    // A current item must exist unless empty is accepted, bound or not.
    int16_t validateControl() override;
};
