/*
 * Drives a list control through a table of message numbers, so the same code serves controls that
 * differ only in those numbers. A bound variable is filled by transferControl and shown by
 * loadControl, with bindingMode telling which type the untyped pointer has.
 */
#include "framework/dialogs/ListCtrl.h"

// Only a reference to the message table is kept, so the table must outlive the control.
ListCtrl::ListCtrl(Window* parent, LayoutBox* layout, DWORD listStyle, const char* text, uint16_t controlId,
                   const Messages& messages)
    : CtrlWindow(parent, layout, listStyle, text, controlId), messages_(messages) {}

ListCtrl::ListCtrl(Window* dialog, uint16_t controlId, const Messages& messages)
    : CtrlWindow(dialog, controlId), messages_(messages) {}

int16_t ListCtrl::currentIndex() const {
    return static_cast<int16_t>(SendMessage(handle, messages_.getCurrent, 0, 0));
}

void ListCtrl::setCurrentIndex(int16_t index) {
    SendMessage(handle, messages_.setCurrent, static_cast<WPARAM>(index), 0);
}

int16_t ListCtrl::selectString(const char* text) {
    return static_cast<int16_t>(
        SendMessage(handle, messages_.selectString, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
}

bool ListCtrl::itemText(int16_t index, String& text) const {
    if (index == -1) index = currentIndex();
    if (index < 0) return false;
    auto length =
        static_cast<int16_t>(SendMessage(handle, messages_.textLength, static_cast<WPARAM>(index), 0));
    // An error reply is negative and leaves the caller's text untouched.
    if (length < 0) return false;
    // The extra place is for the terminating null: a text of 5 characters reserves 6.
    text.reserve(static_cast<uint16_t>(length + 1));
    SendMessage(handle, messages_.getText, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(text.buffer()));
    return true;
}

void ListCtrl::bindIndex(int16_t* variable) {
    boundVariable = variable;
    bindingMode = numberVariable;
}

void ListCtrl::bindString(String* variable) {
    boundVariable = variable;
    bindingMode = stringVariable;
}

// With no current item, itemText fails and the variable keeps its old value.
void ListCtrl::transferString(String& variable) {
    itemText(-1, variable);
}

int16_t ListCtrl::transferControl() {
    if (!boundVariable) return 1;
    if (bindingMode == numberVariable) *static_cast<int16_t*>(boundVariable) = currentIndex();
    if (bindingMode == stringVariable) transferString(*static_cast<String*>(boundVariable));
    return 1;
}

int16_t ListCtrl::loadControl() {
    if (!boundVariable) return 1;
    if (bindingMode == numberVariable) setCurrentIndex(*static_cast<int16_t*>(boundVariable));
    if (bindingMode == stringVariable) selectString(static_cast<String*>(boundVariable)->text());
    return 1;
}
