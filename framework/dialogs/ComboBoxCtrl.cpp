/*
 * Adapts the list control code to combo boxes by giving it the CB_ messages, and picks the list
 * selection or the edit text by style.
 */
#include "framework/dialogs/ComboBoxCtrl.h"

namespace {

const ListCtrl::Messages comboBoxMessages{CB_GETCURSEL, CB_SETCURSEL, CB_SELECTSTRING, CB_GETLBTEXTLEN,
                                          CB_GETLBTEXT};

} // namespace

ComboBoxCtrl::ComboBoxCtrl(Window* parent, LayoutBox* layout, DWORD comboStyle, const char* text,
                           uint16_t controlId)
    : ListCtrl(parent, layout, comboStyle, text, controlId, comboBoxMessages) {
    kind = comboBox;
    className = "combobox";
    style |= WS_CHILD | WS_VISIBLE | WS_BORDER;
}

ComboBoxCtrl::ComboBoxCtrl(Window* dialog, uint16_t controlId)
    : ListCtrl(dialog, controlId, comboBoxMessages) {}

int16_t ComboBoxCtrl::validateControl() {
    // A control that is unbound or may stay empty passes unchecked.
    if (bindingMode == unbound || acceptEmpty) return 1;
    // Index 0 is a valid choice; CB_ERR, which is -1, means no selection.
    if (isDropDownList()) return currentIndex() >= 0 ? 1 : 0;
    return SendMessage(handle, WM_GETTEXTLENGTH, 0, 0) > 0 ? 1 : 0;
}

void ComboBoxCtrl::transferString(String& variable) {
    if (isDropDownList())
        ListCtrl::transferString(variable);
    else
        variable = text();
}
