// The message boxes now shown, so that the script driver's dump can name each by its caption and text: a
// narrow view of the window manager for platform/automation. MessageBox enters its box once the box's
// window exists and leaves it when the box ends.
#pragma once

#include <string>
#include <vector>

#include "platform/api/types.h"

namespace platform::user {

struct ShownMessageBox {
    HWND window = 0;
    std::string caption;
    std::string text;
};
void enterMessageBox(HWND window, std::string caption, std::string text);
void leaveMessageBox(HWND window);
const std::vector<ShownMessageBox>& shownMessageBoxes();

} // namespace platform::user
