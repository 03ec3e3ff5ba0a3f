// The Find dialog (template DIALOG_FIND): the pattern, Match Case, Regular Expressions and the direction,
// loaded from the frame's last search. The Find command reads the fields after OK.
#pragma once

#include <cstdint>

#include "framework/core/String.h"
#include "framework/dialogs/StandardDialog.h"
#include "resources/tessaral_ids.h"

class ViewerFrame;

class FindDialog : public StandardDialog {
public:
    FindDialog(ViewerFrame* frame, const ResourceName& name);

    String patternText;
    int16_t directionId = CONTROL_UP; // CONTROL_UP or CONTROL_DOWN
    int16_t matchCaseValue = 0;
    int16_t regExpValue = 0;
};
