#include "app/FindDialog.h"

#include "app/ViewerFrame.h"
#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/BorderedEdit.h"
#include "framework/visual/BitmapButton.h"

namespace {

// The faces of OK and Cancel.
constexpr uint16_t okFace = 509;
constexpr uint16_t cancelFace = 510;
constexpr uint16_t patternFieldId = 106;

} // namespace

FindDialog::FindDialog(ViewerFrame* frame, const ResourceName& name)
    : StandardDialog(frame, name), patternText(frame->lastSearch) {
    setBackground(ColourRecord{192, 192, 192, 0});
    if (auto* pattern = new BorderedEdit(this, patternFieldId)) {
        pattern->bindString(&patternText);
        // The last search is kept in a buffer of that size.
        SendMessage(pattern->handle, EM_LIMITTEXT, ViewerFrame::textSize - 1, 0);
        pattern->loadControl();
    }
    matchCaseValue = frame->matchCase;
    regExpValue = frame->useRegExp;
    directionId = frame->searchUp == 1 ? upButton : downButton;
    // FIXME: 3D check boxes 107 and 108 and the radio group 109 to 110.
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(okFace)));
    new BitmapButton(this, IDCANCEL, new Bitmap(ResourceName(cancelFace)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
