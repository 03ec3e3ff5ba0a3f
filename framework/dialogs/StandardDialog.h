// A dialog with the usual OK (id 1) and Cancel (id 2): OK validates every enabled control, then transfers
// them into their variables and ends the dialog; Cancel ends it without transfer.
#pragma once

#include "framework/dialogs/DialogFrame.h"

class StandardDialog : public DialogFrame {
public:
    StandardDialog(Window* owner, const ResourceName& name);

    int16_t onOk(const Event& event);
    int16_t onCancel(const Event& event);

    // 1 after a successful OK, else 0.
    int16_t dialogResult = 0;
};
