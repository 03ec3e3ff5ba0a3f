#include "app/FindDialog.h"

#include "app/ViewerFrame.h"
#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/BorderedEdit.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/CheckBox3D.h"
#include "framework/visual/RadioGroup.h"

namespace {

// The end of a selection of the whole text.
constexpr int16_t wholeText = 0x7FFF;

} // namespace

FindDialog::FindDialog(ViewerFrame* frame, const ResourceName& name)
    : StandardDialog(frame, name), patternText(frame->lastSearch) {
    setBackground(ColourRecord{192, 192, 192, 0});
    if (auto* pattern = new BorderedEdit(this, CONTROL_FIND_WHAT)) {
        pattern->bindString(&patternText);
        // The last search is kept in a buffer of that size.
        SendMessage(pattern->handle, EM_LIMITTEXT, ViewerFrame::textSize - 1, 0);
        pattern->loadControl();
        // The pattern is selected, so that typing replaces it and Enter searches for it again.
        pattern->setSelection(0, wholeText);
    }
    matchCaseValue = frame->matchCase;
    regExpValue = frame->useRegExp;
    directionId = frame->searchUp == 1 ? CONTROL_UP : CONTROL_DOWN;
    new CheckBox3D(this, CONTROL_MATCH_CASE, &matchCaseValue);
    new CheckBox3D(this, CONTROL_REGULAR_EXPRESSIONS, &regExpValue);
    bindRadioGroup(this, CONTROL_UP, CONTROL_DOWN, &directionId);
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(BITMAP_FIND_OK)));
    new BitmapButton(this, IDCANCEL, new Bitmap(ResourceName(BITMAP_FIND_CANCEL)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
