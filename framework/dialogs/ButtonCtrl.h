// A "button" control: push buttons, check boxes and radio buttons. A check-state button can be bound to a
// 16-bit variable that holds its check state.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

class ButtonCtrl : public CtrlWindow {
public:
    ButtonCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    ButtonCtrl(Window* dialog, uint16_t controlId) : CtrlWindow(dialog, controlId) {}

    void bindCheck(int16_t* variable);
    int16_t transferControl() override;
    int16_t loadControl() override;
};
