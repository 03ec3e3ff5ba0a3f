/*
 * Sets up an edit control, either newly made or attached to a dialog's existing item, and moves
 * text between it and an optional bound string. Loading copies the string into the field, and
 * transferring copies the field back into the string.
 */
#include "framework/dialogs/EditCtrl.h"

#include "framework/dialogs/DialogFrame.h"

EditCtrl::EditCtrl(Window* parent, LayoutBox* layout, DWORD editStyle, const char* text, uint16_t controlId)
    : CtrlWindow(parent, layout, editStyle, text, controlId) {
    // The class name must be set before create, which makes the window from it.
    becomeEdit();
    CtrlWindow::create();
}

EditCtrl::EditCtrl(Window* dialog, uint16_t controlId) : CtrlWindow(dialog, controlId) {
    becomeEdit();
}

void EditCtrl::becomeEdit() {
    kind = edit;
    className = "edit";
    cursor.handle = LoadCursor(0, IDC_IBEAM);
    cursor.owned = 0;
}

LRESULT EditCtrl::defaultProc(const Event* event) {
    // The high bit of GetKeyState means Ctrl is down, and Ctrl+Enter sends no request. The key
    // still goes on to the base class afterwards.
    if (event && event->message == WM_KEYDOWN && event->wParam == VK_RETURN && !(style & ES_WANTRETURN) &&
        !(GetKeyState(VK_CONTROL) & 0x8000) && parent && parent->handle)
        SendMessage(parent->handle, DialogFrame::defaultActionRequest, DialogFrame::defaultActionWord,
                    MAKELPARAM(DialogFrame::defaultActionWord, 0));
    return CtrlWindow::defaultProc(event);
}

void EditCtrl::bindString(String* variable) {
    boundVariable = variable;
    bindingMode = stringVariable;
}

int16_t EditCtrl::validateControl() {
    // An unbound field passes whatever it holds; a bound one needs at least one character unless
    // empty input is accepted.
    if (bindingMode == unbound || acceptEmpty) return 1;
    return SendMessage(handle, WM_GETTEXTLENGTH, 0, 0) > 0 ? 1 : 0;
}

int16_t EditCtrl::transferControl() {
    if (bindingMode == stringVariable && boundVariable) *static_cast<String*>(boundVariable) = text();
    return 1;
}

int16_t EditCtrl::loadControl() {
    if (bindingMode == stringVariable && boundVariable) setText(*static_cast<String*>(boundVariable));
    return 1;
}

void EditCtrl::selection(int16_t& start, int16_t& end) const {
    // The reply packs both ends into one value, so each is limited to 16 bits.
    auto both = static_cast<DWORD>(SendMessage(handle, EM_GETSEL, 0, 0));
    auto low = static_cast<int16_t>(LOWORD(both));
    auto high = static_cast<int16_t>(HIWORD(both));
    start = low < high ? low : high;
    end = low < high ? high : low;
}

void EditCtrl::setSelection(int16_t start, int16_t end) {
    SendMessage(handle, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}
