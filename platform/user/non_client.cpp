// Painting of the non-client area.
#include "platform/user/user_private.h"

namespace platform::user {

// FIXME: the frame, caption, menu bar and window scroll bars are not drawn yet; the non-client painter
// draws them here from nonClientLayout.
void paintNonClient(HWND) {}

} // namespace platform::user
