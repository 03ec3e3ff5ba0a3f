/*
 * Gives the shared list code the LB_ messages by which it reads and sets a list box's item.
 * Validation passes when an item is current, index 0 included, or when acceptEmpty is set.
 */
#include "framework/dialogs/ListBoxCtrl.h"

namespace {

const ListCtrl::Messages listBoxMessages{LB_GETCURSEL, LB_SETCURSEL, LB_SELECTSTRING, LB_GETTEXTLEN,
                                         LB_GETTEXT};

} // namespace

ListBoxCtrl::ListBoxCtrl(Window* parent, LayoutBox* layout, DWORD listStyle, const char* text,
                         uint16_t controlId)
    : ListCtrl(parent, layout, listStyle, text, controlId, listBoxMessages) {
    kind = listBox;
    className = "listbox";
    style |= WS_CHILD | WS_VISIBLE;
}

ListBoxCtrl::ListBoxCtrl(Window* dialog, uint16_t controlId) : ListCtrl(dialog, controlId, listBoxMessages) {}

int16_t ListBoxCtrl::validateControl() {
    return currentIndex() >= 0 || acceptEmpty ? 1 : 0;
}
