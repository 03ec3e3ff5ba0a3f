#include "app/AboutDialog.h"

#include "app/PicturePane.h"
#include "framework/core/LayoutBox.h"

namespace {

constexpr uint16_t pictureResource = 513;

} // namespace

AboutDialog::AboutDialog(Window* frame, const ResourceName& name) : StandardDialog(frame, name) {
    setBackground(ColourRecord{192, 192, 192, 0});
    new PicturePane(this, ResourceName(pictureResource), new LayoutBox(85, 38, 210, 210, layout));
    // FIXME: bitmap button 514 over item 1.
    layout->arrange(nullptr);
    show(SW_SHOWNORMAL);
}
