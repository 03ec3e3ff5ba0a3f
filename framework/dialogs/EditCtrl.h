// An "edit" control, made at construction. Enter in a field that does not want returns asks the dialog
// for its default action; the field can be bound to a string variable of its dialog.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

class EditCtrl : public CtrlWindow {
public:
    EditCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    EditCtrl(Window* dialog, uint16_t controlId);

    LRESULT defaultProc(const Event* event) override;
    int16_t validateControl() override;
    int16_t transferControl() override;
    int16_t loadControl() override;

    void bindString(String* variable);
    // start is the smaller and end the larger end of the selection.
    void selection(int16_t& start, int16_t& end) const;
    void setSelection(int16_t start, int16_t end);

protected:
    // The parts of construction that a new field and an attached one share.
    void becomeEdit();
};
