// Finding what a script line names: windows by caption, controls by id, and the screen point to act on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"
#include "platform/automation/script.h"

namespace platform::automation {

// Windows-1252 texts compared without regard to case, as the window manager compares names.
bool sameText(std::string a, std::string b);
// A Windows-1252 text in double quotes as UTF-8, for messages.
std::string quoted(const std::string& text);

std::string windowText(HWND window);
std::string windowClassName(HWND window);
// The visible top-level windows, top first.
std::vector<HWND> topLevelWindows();
// The visible children of a window, top first.
std::vector<HWND> visibleChildren(HWND parent);
// The visible window with the caption (compared without regard to case): top-level windows first, then
// their descendants, top first. 0 when there is none.
HWND findWindowByCaption(const std::string& caption);
// The screen point a target stands for: the point itself; the middle of a control; for a window, the
// middle of its caption bar when it has one, else its middle. None, with the reason, when it is not found.
std::optional<POINT> targetPoint(const Target& target, std::string& error);

} // namespace platform::automation
