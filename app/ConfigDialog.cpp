/*
 * Builds the whole dialog in its constructor. Each setting is copied from the frame into a field
 * of the dialog, and the control made for it gets that field's address, so editing works on the
 * copies and the frame is only read here.
 */
#include "app/ConfigDialog.h"

#include "app/ViewerFrame.h"
#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/BorderedEdit.h"
#include "framework/dialogs/NumberField.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/CheckBox3D.h"
#include "resources/tessaral_ids.h"

namespace {

// The field may be left empty: it then means 0.
constexpr uint32_t emptyAllowed = 0x100;

} // namespace

ConfigDialog::ConfigDialog(ViewerFrame* frame, const ResourceName& name)
    : StandardDialog(frame, name), editorText(frame->editorName) {
    setBackground(ColourRecord{192, 192, 192, 0});
    // Assigned before the control is made, so that the pointer passed on already leads to the
    // setting and not to the initial 0.
    offsetValue = frame->showOffset;
    new NumberField(this, CONTROL_FOUND_LINE_OFFSET, &offsetValue, "##", emptyAllowed);
    if (auto* editor = new BorderedEdit(this, CONTROL_EDITOR)) {
        editor->bindString(&editorText);
        // The setting holds what its buffer does.
        SendMessage(editor->handle, EM_LIMITTEXT, ViewerFrame::textSize - 1, 0);
        // Comes after bindString, because the control is filled from the string bound to it.
        editor->loadControl();
    }
    maximiseValue = frame->openFilesMax;
    restoreValue = frame->restoreOnDropFile;
    vScrollValue = frame->addVScroll;
    hScrollValue = frame->addHScroll;
    new CheckBox3D(this, CONTROL_OPEN_MAXIMISED, &maximiseValue);
    new CheckBox3D(this, CONTROL_RESTORE_ON_DROP, &restoreValue);
    new CheckBox3D(this, CONTROL_VERTICAL_SCROLL_BAR, &vScrollValue);
    new CheckBox3D(this, CONTROL_HORIZONTAL_SCROLL_BAR, &hScrollValue);
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(BITMAP_CONFIGURATION_OK)));
    new BitmapButton(this, IDCANCEL, new Bitmap(ResourceName(BITMAP_CONFIGURATION_CANCEL)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
