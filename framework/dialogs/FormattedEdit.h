// A bordered edit whose keystrokes go to a formatter, which rewrites the whole text and the selection.
// Enter is swallowed, Escape cancels the dialog, Delete goes to the formatter, cut and paste do nothing.
// The field owns its formatter.
#pragma once

#include <cstdint>

#include "framework/dialogs/BorderedEdit.h"

class Formatter;

class FormattedEdit : public BorderedEdit {
public:
    FormattedEdit(Window* dialog, uint16_t controlId, Formatter* formatter, uint32_t options);
    FormattedEdit(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId,
                  Formatter* formatter, uint32_t options);
    ~FormattedEdit() override;

    int16_t onChar(const Event& event) override;
    int16_t validateControl() override;

    // Replaces the whole text through the formatter, as loading a value does.
    void setWholeText(const char* text);

    Formatter* formatter;
    uint32_t options;

protected:
    // Installs the key bindings and shows the formatted initial text.
    void takeKeys(const char* text);

private:
    int16_t onKeyDown(const Event& event);
    int16_t swallow(const Event& event);
    // Runs the formatter over the current text and selection and shows what it gives; its result.
    int16_t apply(const char* characters, int16_t count);
};
