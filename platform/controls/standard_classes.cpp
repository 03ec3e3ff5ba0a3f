// Registration of the standard control classes.
#include "platform/controls/standard_classes.h"

#include "platform/controls/controls_private.h"

namespace platform::controls {

void registerStandardClasses() {
    registerButtonClass();
    registerEditClass();
    registerStaticClass();
    registerListBoxClass();
    registerComboBoxClass();
    registerScrollBarClass();
}

} // namespace platform::controls
