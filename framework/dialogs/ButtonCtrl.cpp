/*
 * Sets up a button object and copies its check state to and from a bound 16-bit variable. Only the
 * variable's address is kept, so it must outlive the transfers. Without a bound variable both
 * transfers do nothing and still return 1.
 */
#include "framework/dialogs/ButtonCtrl.h"

ButtonCtrl::ButtonCtrl(Window* parent, LayoutBox* layout, DWORD buttonStyle, const char* text,
                       uint16_t controlId)
    : CtrlWindow(parent, layout, buttonStyle, text, controlId) {
    kind = button;
    className = "button";
    style |= WS_CHILD | WS_VISIBLE;
}

void ButtonCtrl::bindCheck(int16_t* variable) {
    boundVariable = variable;
    bindingMode = numberVariable;
}

int16_t ButtonCtrl::transferControl() {
    if (bindingMode == numberVariable && boundVariable)
        *static_cast<int16_t*>(boundVariable) = static_cast<int16_t>(SendMessage(handle, BM_GETCHECK, 0, 0));
    return 1;
}

int16_t ButtonCtrl::loadControl() {
    if (bindingMode == numberVariable && boundVariable)
        SendMessage(handle, BM_SETCHECK, static_cast<WPARAM>(*static_cast<int16_t*>(boundVariable)), 0);
    return 1;
}
