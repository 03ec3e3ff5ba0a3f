// Files dropped from the desktop onto a window.
#include "platform/user/user_private.h"

namespace platform::user {

// FIXME: WM_DROPFILES carries a drop handle that the shell makes from the files and the point; until the
// shell offers one, dropped files reach no window.
void dropFiles(const host::Event&) {}

} // namespace platform::user
