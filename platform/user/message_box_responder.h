// The message boxes' test responder, for tests of code above the platform layer: a test that sets one
// sees every box (owner, text, caption, type) and answers it without a window being shown. MessageBox
// (message_box.cpp) asks it first.
#pragma once

#include <functional>

#include "platform/api/types.h"

namespace platform::user {

using MessageBoxResponder = std::function<int(HWND owner, LPCSTR text, LPCSTR caption, UINT type)>;

// Installs the responder (an empty one removes it) and returns the previous one.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);
const MessageBoxResponder& messageBoxResponder();

} // namespace platform::user
