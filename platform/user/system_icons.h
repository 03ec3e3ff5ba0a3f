// The system's icons, which LoadIcon gives for IDI_APPLICATION and the message-box icon names.
#pragma once

#include "platform/api/types.h"

namespace platform::user {

// The shared icon of a system icon name (made on first use, never to be destroyed), or 0 for other names.
HICON systemIcon(LPCSTR name);

} // namespace platform::user
