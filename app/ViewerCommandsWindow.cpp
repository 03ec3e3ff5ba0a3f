// The Window menu's commands: arranging the children and moving between them.
#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "view/ViewChild.h"

int16_t ViewerFrame::arrangeWindows(const Event& event) {
    if (event.wParam == CM_CASCADE) cascade();
    if (event.wParam == CM_TILE) tile();
    if (event.wParam == CM_ARRANGE_ICONS) arrangeIcons();
    updateCommandState();
    return 1;
}

// Next goes through the MDI client's own order; Prev takes the MDI child made before the active one (the
// margin strips among the frame's children are passed over; the first child yields itself), so the two walk
// the children in opposite directions.
MDIchild* ViewerFrame::previousMDIchild(MDIchild* child) {
    MDIchild* previous = nullptr;
    ObjectList::Iterator it(children);
    while (auto* window = static_cast<Window*>(it.next())) {
        if (window == child) break;
        if (auto* mdiChild = dynamic_cast<MDIchild*>(window)) previous = mdiChild;
    }
    return previous ? previous : child;
}

int16_t ViewerFrame::switchWindow(const Event& event) {
    if (ViewChild* child = activeChild()) {
        if (event.wParam == CM_NEXT_WINDOW) {
            SendMessage(mdiClientWindow, WM_MDINEXT, 0, 0);
        } else {
            SendMessage(mdiClientWindow, WM_MDIACTIVATE, previousMDIchild(child)->handle, 0);
        }
    }
    updateCommandState();
    return 1;
}
