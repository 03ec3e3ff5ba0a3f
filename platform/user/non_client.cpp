// Painting of the non-client area (WM_NCPAINT's default): the frame, the caption with its boxes, the menu
// bar band and the window scroll bars, each from nonClientLayout so that what is drawn is what is hit;
// a minimised child shows its icon and title instead.
#include "platform/user/non_client.h"
#include "platform/user/menu_bar.h"
#include "platform/user/window_tree.h"

namespace platform::user {

void paintNonClient(HWND window) {
    Window* w = findWindow(window);
    if (!w) return;
    HDC dc = GetWindowDC(window);
    if (w->style & WS_MINIMIZE) {
        drawIconic(dc, *w);
        ReleaseDC(window, dc);
        return;
    }
    NonClientLayout layout = nonClientLayout(*w);
    drawFrame(dc, *w, layout);
    drawCaption(dc, *w, layout);
    drawMenuBar(window, dc);
    drawWindowScrollBar(window, dc, true);
    drawWindowScrollBar(window, dc, false);
    ReleaseDC(window, dc);
}

} // namespace platform::user

using namespace platform::user;
