// Files dropped from the desktop onto a window: the window under the drop, or its nearest ancestor, that
// accepts files (DragAcceptFiles) gets WM_DROPFILES with a drop handle, posted as the desktop posts it. A
// drop on a window that accepts none, or that a modal window shuts out, is refused.
#include "platform/api/shell.h"
#include "platform/shell/drop_block.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/rect.h"
#include "platform/user/surfaces.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// The window under the point: on the screen, else a minimised top-level window whose icon lies there,
// else the top-level window of the host window the desktop reported the drop on.
Window* windowUnderDrop(const host::Event& event, POINT point) {
    if (Window* w = findWindow(WindowFromPoint(point))) return w;
    for (HWND top : desktop().children) {
        Window* w = findWindow(top);
        RECT r = w ? screenWindowRect(*w) : RECT{};
        if (w && (w->style & WS_VISIBLE) && (w->style & WS_MINIMIZE) && PtInRect(&r, point)) return w;
    }
    return event.window ? windowOfHost(event.window) : nullptr;
}

} // namespace

void dropFiles(const host::Event& event) {
    if (event.files.empty()) return;
    POINT point{clampCoordinate(event.x), clampCoordinate(event.y)};
    Window* target = windowUnderDrop(event, point);
    while (target && target->parent && !(target->exStyle & WS_EX_ACCEPTFILES))
        target = parentOf(*target);
    if (!target || !target->parent || !acceptsInput(*target)) return;
    RECT client = screenClientRect(*target);
    bool inClient = PtInRect(&client, point) != 0;
    ScreenToClient(target->handle, &point);
    if (HDROP drop = shell::makeDropBlock(point, inClient, event.files))
        if (!PostMessage(target->handle, WM_DROPFILES, drop, 0)) DragFinish(drop);
}

} // namespace platform::user
