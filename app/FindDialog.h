// The Find dialog (template 503): the pattern, Match Case, Regular Expressions and the direction, loaded
// from the frame's last search. The Find command reads the fields after OK.
#pragma once

#include <cstdint>

#include "framework/core/String.h"
#include "framework/dialogs/StandardDialog.h"

class ViewerFrame;

class FindDialog : public StandardDialog {
public:
    static constexpr int16_t upButton = 109;
    static constexpr int16_t downButton = 110;

    FindDialog(ViewerFrame* frame, const ResourceName& name);

    String patternText;
    int16_t directionId = upButton;
    int16_t matchCaseValue = 0;
    int16_t regExpValue = 0;
};
