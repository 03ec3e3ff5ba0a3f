// The record of the message boxes on screen.
#include "platform/user/message_box_record.h"

namespace platform::user {

namespace {
// Keeps one list of the shown boxes for the whole process, in the order entered and built on first
// use; the reader returns a reference to it, so later changes show through.
std::vector<ShownMessageBox>& boxes() {
    static std::vector<ShownMessageBox> shown;
    return shown;
}
} // namespace

void enterMessageBox(HWND window, std::string caption, std::string text) {
    boxes().push_back(ShownMessageBox{window, std::move(caption), std::move(text)});
}

void leaveMessageBox(HWND window) {
    // Removes every entry with this handle; a handle not in the list changes nothing.
    std::erase_if(boxes(), [window](const ShownMessageBox& box) { return box.window == window; });
}

const std::vector<ShownMessageBox>& shownMessageBoxes() {
    return boxes();
}

} // namespace platform::user
