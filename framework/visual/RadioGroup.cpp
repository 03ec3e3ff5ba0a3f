/*
 * Keeps one button of an id range checked and ties that choice to a variable. bindRadioGroup
 * settles on a checked button, lists the group with the dialog, binds the buttons and then loads
 * the variable, in that order. From then on a button's command goes through onSelect to select,
 * which changes check marks and tab stops together and records checkedId; transfer copies that id
 * out.
 */
#include "framework/visual/RadioGroup.h"

#include "framework/core/ObjectList.h"
#include "framework/core/Window.h"
#include "framework/visual/RadioButton3D.h"

namespace {

HWND buttonWindow(Window* dialog, uint16_t buttonId) {
    Window* button = dialog ? dialog->findChild(buttonId) : nullptr;
    return button ? button->handle : 0;
}

bool isChecked(HWND button) {
    return button && SendMessage(button, BM_GETCHECK, 0, 0) != 0;
}

// A binding the dialog could not list (memory short) has been freed by it.
bool isListed(const Window& dialog, const Binding* binding) {
    // The binding is only compared by address and never read, since it may no longer exist.
    if (!dialog.commandBindings) return false;
    ObjectList::Iterator it(*dialog.commandBindings);
    while (void* element = it.next())
        if (element == binding) return true;
    return false;
}

} // namespace

RadioGroup::RadioGroup(Window* dialog, uint16_t firstId, uint16_t lastId, int16_t* variable)
    : CommandBinding(firstId, lastId, Handler(this, &RadioGroup::onSelect)), dialog(dialog),
      variable(variable) {}

int16_t RadioGroup::onSelect(const Event& event) {
    if (event.highWord() != 0) return 0;
    select(event.wParam);
    return 1;
}

// Every other button of the range is unchecked and no tab stop, so that Tab lands on the checked one.
void RadioGroup::select(uint16_t buttonId) {
    if (buttonId < first || buttonId > last) return;
    // The counter is wider than the ids: with last at 65535 a 16-bit one would wrap to 0 and the
    // loop would never end.
    for (uint32_t id = first; id <= last; ++id) {
        if (id == buttonId) continue;
        if (HWND other = buttonWindow(dialog, static_cast<uint16_t>(id)); isChecked(other))
            SendMessage(other, BM_SETCHECK, 0, 0);
        setTabStop(static_cast<uint16_t>(id), false);
    }
    if (HWND chosen = buttonWindow(dialog, buttonId); chosen && !isChecked(chosen))
        SendMessage(chosen, BM_SETCHECK, 1, 0);
    setTabStop(buttonId, true);
    checkedId = buttonId;
}

void RadioGroup::setTabStop(uint16_t buttonId, bool tabStop) const {
    Window* button = dialog ? dialog->findChild(buttonId) : nullptr;
    if (!button || !button->handle) return;
    DWORD style = static_cast<DWORD>(GetWindowLong(button->handle, GWL_STYLE));
    style = tabStop ? style | WS_TABSTOP : style & ~static_cast<DWORD>(WS_TABSTOP);
    // The window object's own copy of the style is kept in step with the system's.
    button->style = tabStop ? button->style | WS_TABSTOP : button->style & ~static_cast<DWORD>(WS_TABSTOP);
    SetWindowLong(button->handle, GWL_STYLE, static_cast<LONG_PTR>(style));
}

void RadioGroup::load() {
    // A value outside the range, say 0 with buttons 101 to 103, is turned away by select, so the
    // button checked before stays checked.
    if (variable) select(static_cast<uint16_t>(*variable));
}

void RadioGroup::transfer() {
    // A checkedId of 0 means no choice yet, and the variable then keeps its value.
    if (variable && checkedId) *variable = static_cast<int16_t>(checkedId);
}

RadioGroup* bindRadioGroup(Window* dialog, uint16_t firstId, uint16_t lastId, int16_t* variable) {
    if (!dialog || firstId > lastId) return nullptr;
    auto* group = new RadioGroup(dialog, firstId, lastId, variable);
    if (!group) return nullptr;
    for (uint32_t id = firstId; id <= lastId && !group->checkedId; ++id)
        if (isChecked(buttonWindow(dialog, static_cast<uint16_t>(id))))
            group->checkedId = static_cast<uint16_t>(id);
    if (!group->checkedId) {
        group->checkedId = firstId;
        if (HWND first = buttonWindow(dialog, firstId)) SendMessage(first, BM_SETCHECK, 1, 0);
    }
    dialog->addCommandBinding(group);
    if (!isListed(*dialog, group)) return nullptr;
    // Ids without a window, or with another kind of control, fail the cast and are passed over.
    for (uint32_t id = firstId; id <= lastId; ++id)
        if (auto* button = dynamic_cast<RadioButton3D*>(dialog->findChild(static_cast<uint16_t>(id))))
            button->bind(variable);
    group->load();
    return group;
}
