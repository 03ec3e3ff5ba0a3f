// Focus and activation (focus.cpp): activating a window, what leaves a window that goes, whether input
// may reach a window, and the window a modal state leaves usable. Nothing outside platform/user includes
// it.
#pragma once

#include <cstdint>

#include "platform/api/user.h"

namespace platform::user {

struct Window;

enum class ActivationSource : uint8_t { Program, Click, Host };
void activateWindow(HWND window, ActivationSource source);
// Before a window is hidden or destroyed: focus, activation and capture leave it and its descendants.
void windowLeaving(HWND window, bool destroying);
// Whether mouse and keyboard input may reach the window (enabled with all its ancestors, not shut out by
// a system-modal window).
bool acceptsInput(const Window& w);
void clearFocusAndActivation(HWND window);
// The window that a modal state leaves usable above a top-level window: its enabled, visible owned window,
// followed down the chain of ownership; 0 when there is none.
HWND usableOwnedWindow(HWND owner);

} // namespace platform::user
