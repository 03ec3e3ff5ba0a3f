// The Go To Line dialog (template DIALOG_GOTO_LINE): one number field of up to six digits. The Goto Line
// command reads lineValue after OK.
#pragma once

#include <cstdint>

#include "framework/dialogs/StandardDialog.h"

class GotoLineDialog : public StandardDialog {
public:
    GotoLineDialog(Window* frame, const ResourceName& name);

    // Line numbers are 32-bit, so every six-digit number of the field arrives as typed; 0 means the first
    // line.
    int32_t lineValue = 0;
};
