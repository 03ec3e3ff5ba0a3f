#include "app/AboutDialog.h"

#include "app/PicturePane.h"
#include "framework/core/Binding.h"
#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/visual/BitmapButton.h"
#include "resources/tessaral_ids.h"

AboutDialog::AboutDialog(Window* frame, const ResourceName& name) : StandardDialog(frame, name) {
    setBackground(ColourRecord{192, 192, 192, 0});
    new PicturePane(this, ResourceName(BITMAP_ABOUT_PICTURE), new LayoutBox(85, 38, 210, 210, layout));
    new BitmapButton(this, IDOK, new Bitmap(ResourceName(BITMAP_ABOUT_OK)));
    // The box has no Cancel button; Escape closes it all the same, as it closes every other box.
    addCommandBinding(new CommandBinding(IDCANCEL, IDCANCEL, Handler(this, &StandardDialog::onCancel)));
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
