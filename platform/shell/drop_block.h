// The drop handle's block, made by the window manager when the host reports files dropped on a window that
// accepts them; the SHELL calls read it and free it.
#pragma once

#include <string>
#include <vector>

#include "platform/api/types.h"

namespace platform::shell {

// A global memory block with the point (the receiver's client coordinates), whether it lay in the client
// area, and the files; 0 when memory is short.
HDROP makeDropBlock(POINT point, bool inClient, const std::vector<std::string>& files);

} // namespace platform::shell
