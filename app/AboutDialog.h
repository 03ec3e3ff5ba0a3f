// The About box (template DIALOG_ABOUT): the program's caption, the magnifying-glass picture and OK.
#pragma once

#include "framework/dialogs/StandardDialog.h"

class AboutDialog : public StandardDialog {
public:
    AboutDialog(Window* frame, const ResourceName& name);
};
