/*
 * Puts a CheckMark into the button's root group and carries the check state between the window and
 * a bound variable by button messages. Over a dialog item the variable is bound before loadControl
 * runs, as loading does nothing while the box is unbound.
 */
#include "framework/visual/CheckBox3D.h"

#include "framework/visual/CheckMark.h"

CheckBox3D::CheckBox3D(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                       uint16_t controlId)
    : MarkButton(parent, layout, style, caption, controlId) {
    if (root) holdMark(new CheckMark(root, fillingItem(), id, style));
    create();
}

CheckBox3D::CheckBox3D(Window* dialog, uint16_t controlId, int16_t* variable)
    : MarkButton(dialog, controlId) {
    if (!handle || !root) return;
    holdMark(new CheckMark(root, fillingItem(), id, style));
    bind(variable);
    loadControl();
}

int16_t CheckBox3D::transferControl() {
    if (isBound()) *variable() = static_cast<int16_t>(SendMessage(handle, BM_GETCHECK, 0, 0));
    return 1;
}

int16_t CheckBox3D::loadControl() {
    if (isBound()) SendMessage(handle, BM_SETCHECK, static_cast<WPARAM>(*variable()), 0);
    return 1;
}
