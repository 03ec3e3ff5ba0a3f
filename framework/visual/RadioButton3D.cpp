/*
 * Puts a RadioMark into a mark button and ties its checked state to a variable shared by its
 * group. Keyboard focus is turned into the parent's WM_COMMAND; focus by mouse is left out, as the
 * click makes its own.
 */
#include "framework/visual/RadioButton3D.h"

#include "framework/visual/RadioMark.h"

RadioButton3D::RadioButton3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                             uint16_t controlId)
    : MarkButton(parent, layout, style, caption, controlId) {
    dialogCode = DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (root) holdMark(new RadioMark(root, fillingItem(), id, style));
    create();
}

int16_t RadioButton3D::onFocus(const Event& event) {
    int16_t result = MarkButton::onFocus(event);
    bool byMouse = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (event.message == WM_SETFOCUS && !byMouse && parent && parent->handle)
        SendMessage(parent->handle, WM_COMMAND, id, MAKELONG(handle, 0));
    return result;
}

int16_t RadioButton3D::transferControl() {
    // An unchecked button leaves the variable alone, or it would overwrite the checked one's id.
    if (isBound() && isChecked()) *variable() = static_cast<int16_t>(id);
    return 1;
}

int16_t RadioButton3D::loadControl() {
    if (isBound()) setChecked(*variable() == static_cast<int16_t>(id));
    return 1;
}
