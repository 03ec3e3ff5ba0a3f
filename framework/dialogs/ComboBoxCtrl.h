// A "combobox" control, whose window is made by create. A drop-down list validates on its selection, the
// other kinds on their edit text.
#pragma once

#include "framework/dialogs/ListCtrl.h"

class ComboBoxCtrl : public ListCtrl {
public:
    ComboBoxCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    ComboBoxCtrl(Window* dialog, uint16_t controlId);

    int16_t validateControl() override;

protected:
    void transferString(String& variable) override;

private:
    bool isDropDownList() const { return (style & 3) == CBS_DROPDOWNLIST; }
};
