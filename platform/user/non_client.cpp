// Painting of the non-client area.
#include "platform/user/user_private.h"

namespace platform::user {

// FIXME: the frame, caption and window scroll bars are not drawn yet; the non-client painter draws them
// here from nonClientLayout. The menu bar band is drawn.
void paintNonClient(HWND window) {
    if (!GetMenu(window)) return;
    HDC dc = GetWindowDC(window);
    drawMenuBar(window, dc);
    ReleaseDC(window, dc);
}

} // namespace platform::user
