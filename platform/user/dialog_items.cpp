// Dialog items found and addressed by their ids: the children of a window with their child ids.
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

using namespace platform::user;

HWND GetDlgItem(HWND dialog, int id) {
    Window* d = findWindow(dialog);
    if (!d) return 0;
    // Direct children only, in list order, so the first of several equal ids wins. The id is cut
    // to 16 bits: -1 looks for 65535.
    for (HWND child : d->children)
        if (Window* c = findWindow(child); c && c->id == static_cast<WORD>(id)) return child;
    return 0;
}

int GetDlgCtrlID(HWND window) {
    Window* w = findWindow(window);
    return w && isChild(*w) ? w->id : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    // A missing item gives 0, which the caller can't tell from a control that answers 0;
    // IsDlgButtonChecked then reports unchecked.
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    // Emptied before the lookup, so a missing item leaves an empty string instead of the buffer's
    // old contents.
    if (buffer && size > 0) buffer[0] = '\0';
    HWND item = GetDlgItem(dialog, id);
    return item ? GetWindowText(item, buffer, size) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
