// A range of radio buttons of a dialog that make one choice, bound to a 16-bit variable of the dialog that
// holds the id of the checked button. The group is the dialog's command binding for the range: a click (or
// keyboard focus) on one of its buttons checks that button and unchecks the one before, and only the
// checked button is a tab stop. The dialog owns the group, as it owns its other bindings.
#pragma once

#include <cstdint>

#include "framework/core/Binding.h"

class Window;

class RadioGroup : public CommandBinding {
public:
    // Use bindRadioGroup, which also lists the group with the dialog.
    RadioGroup(Window* dialog, uint16_t firstId, uint16_t lastId, int16_t* variable);

    // Checks the button with the id (one of the range; other ids are ignored) and unchecks the one before.
    void select(uint16_t buttonId);
    // Shows the variable: checks the button whose id it holds.
    void load();
    // The variable := the id of the checked button.
    void transfer();

    Window* dialog;
    uint16_t checkedId = 0;
    int16_t* variable;

private:
    // WM_COMMAND with code 0 from a button of the range.
    int16_t onSelect(const Event& event);
    void setTabStop(uint16_t buttonId, bool tabStop) const;
};

// Binds the radio buttons firstId to lastId of the dialog to the variable (which must live as long as the
// dialog): the first checked button of the range, else the first one, becomes the checked one; then each
// button is bound to the variable and the group shows the variable's value. None when the group cannot be
// made.
RadioGroup* bindRadioGroup(Window* dialog, uint16_t firstId, uint16_t lastId, int16_t* variable);
