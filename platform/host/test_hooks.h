// Hooks for tests of code above the platform layer. A test that sets a message-box responder sees every
// box (owner, text, caption, type) and answers it without a window being shown.
#pragma once

#include <functional>

#include "platform/api/types.h"

namespace platform {

using MessageBoxResponder = std::function<int(HWND owner, LPCSTR text, LPCSTR caption, UINT type)>;

// Installs the responder (an empty one removes it) and returns the previous one.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);
const MessageBoxResponder& messageBoxResponder();

} // namespace platform
