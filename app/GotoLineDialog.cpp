#include "app/GotoLineDialog.h"

#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/NumberField.h"
#include "framework/visual/BitmapButton.h"
#include "resources/tessaral_ids.h"

namespace {

// The number field over a 32-bit line number: the 16-bit variable of a plain number field would not hold
// every number that six digits can give.
class LineNumberField : public NumberField {
public:
    LineNumberField(Window* dialog, int32_t* line)
        : NumberField(dialog, CONTROL_LINE_NUMBER, nullptr, "######", 0), line(line) {
        loadControl();
    }

    int16_t loadControl() override {
        showNumber(*line);
        return 1;
    }

    int16_t transferControl() override {
        if (formatter) *line = static_cast<int32_t>(enteredNumber());
        return 1;
    }

    int32_t* line;
};

} // namespace

GotoLineDialog::GotoLineDialog(Window* frame, const ResourceName& name) : StandardDialog(frame, name) {
    setBackground(ColourRecord{192, 192, 192, 0});
    new LineNumberField(this, &lineValue);
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(BITMAP_GOTO_LINE_OK)));
    new BitmapButton(this, IDCANCEL, new Bitmap(ResourceName(BITMAP_GOTO_LINE_CANCEL)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
