// The Configuration dialog (template DIALOG_CONFIGURATION): the four window options, the offset of found
// lines and the editor's name, loaded from the frame's settings. The Configuration command copies the
// fields back into the settings after OK; Cancel leaves them as they were.
#pragma once

#include <cstdint>

#include "framework/core/String.h"
#include "framework/dialogs/StandardDialog.h"

class ViewerFrame;

class ConfigDialog : public StandardDialog {
public:
    ConfigDialog(ViewerFrame* frame, const ResourceName& name);

    String editorText;
    int16_t offsetValue = 0;
    int16_t maximiseValue = 0;
    int16_t restoreValue = 0;
    int16_t vScrollValue = 0;
    int16_t hScrollValue = 0;
};
