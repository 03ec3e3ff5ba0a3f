/*
 * Fills the configuration box with controls that edit copies of the frame's settings. The
 * constructor copies each setting into a field of the dialog and hands the field's address to a
 * control, so the frame is only read here and cancelling needs no undo.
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

namespace {

// The faces of OK and Cancel.
constexpr uint16_t okFace = 507;
constexpr uint16_t cancelFace = 508;
constexpr uint16_t offsetFieldId = 100;
constexpr uint16_t maximiseBox = 102;
constexpr uint16_t restoreBox = 103;
constexpr uint16_t vScrollBox = 104;
constexpr uint16_t hScrollBox = 105;
constexpr uint16_t editorFieldId = 101;
// The field may be left empty: it then means 0.
constexpr uint32_t emptyAllowed = 0x100;

} // namespace

// The controls keep working on this object's fields, so a caller must read the results before it
// deletes the dialog.
ConfigDialog::ConfigDialog(ViewerFrame* frame, const ResourceName& name)
    : StandardDialog(frame, name), editorText(frame->editorName) {
    setBackground(ColourRecord{192, 192, 192, 0});
    offsetValue = frame->showOffset;
    new NumberField(this, offsetFieldId, &offsetValue, "##", emptyAllowed);
    if (auto* editor = new BorderedEdit(this, editorFieldId)) {
        // The string is bound before loadControl, which has nothing to show without it, and the
        // limit leaves one character for the terminating zero.
        editor->bindString(&editorText);
        // The setting holds what its buffer does.
        SendMessage(editor->handle, EM_LIMITTEXT, ViewerFrame::textSize - 1, 0);
        editor->loadControl();
    }
    // The fields take their values before the check boxes are made over them.
    maximiseValue = frame->openFilesMax;
    restoreValue = frame->restoreOnDropFile;
    vScrollValue = frame->addVScroll;
    hScrollValue = frame->addHScroll;
    new CheckBox3D(this, maximiseBox, &maximiseValue);
    new CheckBox3D(this, restoreBox, &restoreValue);
    new CheckBox3D(this, vScrollBox, &vScrollValue);
    new CheckBox3D(this, hScrollBox, &hScrollValue);
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(okFace)));
    new BitmapButton(this, IDCANCEL, new Bitmap(ResourceName(cancelFace)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
