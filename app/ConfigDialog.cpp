#include "app/ConfigDialog.h"

#include "app/ViewerFrame.h"
#include "framework/core/LayoutBox.h"
#include "framework/dialogs/BorderedEdit.h"
#include "framework/dialogs/NumberField.h"

namespace {

constexpr uint16_t offsetFieldId = 100;
constexpr uint16_t editorFieldId = 101;
// The field may be left empty: it then means 0.
constexpr uint32_t emptyAllowed = 0x100;

} // namespace

ConfigDialog::ConfigDialog(ViewerFrame* frame, const ResourceName& name)
    : StandardDialog(frame, name), editorText(frame->editorName) {
    setBackground(ColourRecord{192, 192, 192, 0});
    offsetValue = frame->showOffset;
    new NumberField(this, offsetFieldId, &offsetValue, "##", emptyAllowed);
    if (auto* editor = new BorderedEdit(this, editorFieldId)) {
        editor->bindString(&editorText);
        // The setting holds what its buffer does.
        SendMessage(editor->handle, EM_LIMITTEXT, ViewerFrame::textSize - 1, 0);
        editor->loadControl();
    }
    maximiseValue = frame->openFilesMax;
    restoreValue = frame->restoreOnDropFile;
    vScrollValue = frame->addVScroll;
    hScrollValue = frame->addHScroll;
    // FIXME: 3D check boxes 102 to 105 over the four flags, bitmap buttons 507 and 508 over items 1 and 2.
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
