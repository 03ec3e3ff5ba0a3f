/*
 * Links the class names in dialog templates to functions that create the controls. Five names
 * share the makeControl template, which yields one function per control class, and bitmap buttons
 * bring their own factory.
 */
#include "framework/visual/registerControls.h"

#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/CheckBox3D.h"
#include "framework/visual/GroupBox3D.h"
#include "framework/visual/Panel3D.h"
#include "framework/visual/RadioButton3D.h"
#include "framework/visual/StaticText3D.h"

namespace {

// Every Control needs a constructor taking text before the id, the reverse of the factory's order.
// The item's extra data is ignored.
template <typename Control>
Window* makeControl(Window* dialog, LayoutBox* layout, DWORD style, uint16_t controlId, const char* text,
                    const uint8_t*, uint8_t) {
    return new Control(dialog, layout, style, text, controlId);
}

} // namespace

void registerControls() {
    registerControlFactory("zCheckBox3dClass", &makeControl<CheckBox3D>);
    registerControlFactory("zRadioBtn3dClass", &makeControl<RadioButton3D>);
    registerControlFactory("zStatTxt3dClass", &makeControl<StaticText3D>);
    registerControlFactory("zGroupBox3dClass", &makeControl<GroupBox3D>);
    registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    registerControlFactory("zPanel3dClass", &makeControl<Panel3D>);
}
