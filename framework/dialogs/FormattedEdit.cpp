/*
 * Passes typed characters, Delete and whole-text changes through a formatter, which decides what
 * the field shows. Each edit takes the current text and selection, lets the formatter work on
 * them, and writes them back only if it replaced the text. Without a formatter the keys are left
 * to the ordinary edit handling.
 */
#include "framework/dialogs/FormattedEdit.h"

#include <cstring>

#include "framework/dialogs/Formatter.h"

FormattedEdit::FormattedEdit(Window* dialog, uint16_t controlId, Formatter* formatter, uint32_t options)
    : BorderedEdit(dialog, controlId), formatter(formatter), options(options) {
    takeKeys("");
}

FormattedEdit::FormattedEdit(Window* parent, LayoutBox* layout, DWORD editStyle, const char* text,
                             uint16_t controlId, Formatter* formatter, uint32_t options)
    : BorderedEdit(parent, layout, editStyle, "", controlId), formatter(formatter), options(options) {
    takeKeys(text ? text : "");
}

FormattedEdit::~FormattedEdit() {
    // The field owns the formatter it was given.
    delete formatter;
}

void FormattedEdit::takeKeys(const char* text) {
    bindMessage(this, &FormattedEdit::onKeyDown, WM_KEYDOWN);
    bindMessage(this, &FormattedEdit::swallow, WM_CUT);
    bindMessage(this, &FormattedEdit::swallow, WM_PASTE);
    if (formatter) setWholeText(text);
}

int16_t FormattedEdit::apply(const char* characters, int16_t count) {
    String shown = text();
    int16_t start = 0, end = 0;
    selection(start, end);
    // The formatter may change the text and both selection ends in place. Results other than
    // replacedText leave the field untouched, and the caller acts on them.
    int16_t result = formatter->editText(shown, characters, count, start, end);
    if (result == Formatter::replacedText) {
        setText(shown);
        setSelection(start, end);
    }
    return result;
}

void FormattedEdit::setWholeText(const char* newText) {
    if (!formatter) {
        setText(String(newText));
        return;
    }
    // Selecting everything first makes the formatter treat the new text as a replacement for the
    // old.
    setSelection(0, 0x7FFF);
    apply(newText, static_cast<int16_t>(std::strlen(newText)));
}

int16_t FormattedEdit::onChar(const Event& event) {
    // Bit 29 of lParam is set while Alt is held.
    bool altHeld = (static_cast<uint32_t>(event.lParam) >> 29) & 1;
    if (!formatter || altHeld || (style & ES_READONLY)) return 0;
    if (event.wParam == VK_RETURN) return 1;
    if (event.wParam == VK_ESCAPE) {
        if (parent) PostMessage(parent->handle, WM_COMMAND, IDCANCEL, 0);
        return 1;
    }
    char character = static_cast<char>(event.wParam);
    if (apply(&character, 1) == Formatter::insertCharacter) {
        // Calling the previous procedure directly inserts the character without coming back
        // through this handler. The cast to uint8_t keeps a character such as 0xE9 from being
        // sign-extended.
        CallWindowProc(previousProc, handle, WM_CHAR, static_cast<WPARAM>(static_cast<uint8_t>(character)),
                       event.lParam);
    }
    return 1;
}

int16_t FormattedEdit::onKeyDown(const Event& event) {
    if (!formatter || event.wParam != VK_DELETE) return 0;
    const char deleteKey[2] = {'\b', '\b'}; // a count of 2 tells Delete from Backspace
    apply(deleteKey, 2);
    return 1;
}

// Cut and paste would change the text without consulting the formatter, so both messages end here.
int16_t FormattedEdit::swallow(const Event&) {
    return 1;
}

int16_t FormattedEdit::validateControl() {
    if (!formatter) return 1;
    int16_t fault = 0;
    if (formatter->checkText(text().text(), fault)) return 1;
    // Puts the caret at the position the formatter reported, with nothing selected.
    setSelection(fault, fault);
    return 0;
}
