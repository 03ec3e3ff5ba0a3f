// The Window menu's commands: arranging the children and moving between them.
#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "platform/api/user.h"
#include "view/ViewChild.h"

int16_t ViewerFrame::arrangeWindows(const Event& event) {
    if (event.wParam == 751) cascade();
    if (event.wParam == 752) tile();
    if (event.wParam == 753) arrangeIcons();
    updateCommandState();
    return 1;
}

// Next goes through the MDI client's own order; Prev takes the child made before the active one, so the
// two walk the children in opposite directions.
int16_t ViewerFrame::switchWindow(const Event& event) {
    if (ViewChild* child = activeChild()) {
        if (event.wParam == 2001) {
            SendMessage(mdiClientWindow, WM_MDINEXT, 0, 0);
        } else if (Window* previous = child->previousSibling()) {
            SendMessage(mdiClientWindow, WM_MDIACTIVATE, previous->handle, 0);
        }
    }
    updateCommandState();
    return 1;
}
