// Making the dialog's controls: one framework control per template item, by the item's class (the
// standard ones, the registered control classes and factories, else createOtherControl), kept in the
// order the template made them.
#include "framework/dialogs/DialogFrame.h"

#include <cstring>

#include "framework/core/LayoutBox.h"
#include "framework/dialogs/ButtonCtrl.h"
#include "framework/dialogs/ComboBoxCtrl.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/DialogFontContext.h"
#include "framework/dialogs/DialogTemplateReader.h"
#include "framework/dialogs/DialogUnitConverter.h"
#include "framework/dialogs/EditCtrl.h"
#include "framework/dialogs/ListBoxCtrl.h"
#include "framework/dialogs/RegisteredCtrl.h"
#include "framework/dialogs/ScrollBarCtrl.h"
#include "framework/dialogs/StaticCtrl.h"

// Builds the dialog's child controls from the template items and settles their window order.
// createControls walks the items from where the header ended and converts their units to pixels,
// createControl picks a wrapper by class and shows it, and createOtherControl answers for the
// classes that found no match. keepCreationOrder works on children that already have windows.
void DialogFrame::keepCreationOrder() {
    ObjectList::Iterator it(children);
    // A child sent to the bottom lands below those sent before it, so children A, B, C end up as
    // A, B, C from top to bottom.
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->handle)
            SetWindowPos(child->handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void DialogFrame::createControls() {
    DialogTemplateReader reader(templateData, templateSize);
    // readHeader sets itemsOffset, so the header must have been read and the template must still
    // be locked.
    reader.seek(itemsOffset);
    DialogFontContext context(parent, dialogFont);
    DialogUnitConverter converter(context.hdc());
    DialogTemplateItem item;
    for (int n = 0; n < itemCount && reader.readItem(item); ++n) {
        POINT origin = converter.point(item.x, item.y);
        SIZE size = converter.size(item.cx, item.cy);
        createControl(item, origin, size);
    }
}

void DialogFrame::createControl(const DialogTemplateItem& item, POINT origin, SIZE size) {
    auto* itemLayout = new LayoutBox(origin, size, layout);
    if (!itemLayout) return;
    Window* made = nullptr;
    CtrlWindow* madeLater = nullptr; // the wrappers whose window create makes
    const char* name = item.className;
    if (item.classByte == 0x80) {
        auto* button = new ButtonCtrl(this, itemLayout, item.style, item.text, item.id);
        if (button) {
            // -1 means no default yet, so the first default push button in the template wins.
            if (LOWORD(item.style) == BS_DEFPUSHBUTTON && defaultButtonId == -1)
                defaultButtonId = static_cast<int16_t>(item.id);
            // Changed while the button has no window yet; create comes further down.
            if (item.style & 7) button->style &= ~WS_CLIPSIBLINGS;
        }
        made = madeLater = button;
    } else if (item.classByte == 0x81) {
        made = new EditCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x82) {
        made = new StaticCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x83) {
        made = madeLater = new ListBoxCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x84 || (name && std::strcmp(name, "scrollbar") == 0)) {
        made = madeLater = new ScrollBarCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x85) {
        made = madeLater = new ComboBoxCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (const ControlClassRecord* record = findControlClass(name)) {
        made = new RegisteredCtrl(this, itemLayout, item.style, item.text, item.id, *record);
    } else if (ControlCreator creator = findControlFactory(name)) {
        made = creator(this, itemLayout, item.style, item.id, item.text, item.extra, item.extraCount);
    } else {
        // createOtherControl takes the place and size themselves instead of a layout box. The
        // pointer is cleared so that the failure path below does not delete the box twice.
        delete itemLayout;
        itemLayout = nullptr;
        made = createOtherControl(name, item.text, item.id, origin, size, item.style);
    }
    if (!made) {
        delete itemLayout;
        return;
    }
    // These wrappers have no window until create, so it must come before show.
    if (madeLater) madeLater->create();
    made->show(SW_SHOWNORMAL);
}

// No control: createControl drops the item and createControls goes on with the next one.
Window* DialogFrame::createOtherControl(const char*, const char*, uint16_t, POINT, SIZE, DWORD) {
    return nullptr;
}
