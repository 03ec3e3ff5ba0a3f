// Records every message box shown while it lives and answers each with OK, so that a test sees the boxes
// the code under test shows without a screen to show them on.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"

namespace test_support {

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type = 0;
    bool operator==(const ShownBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
    return out << "[" << box.caption << "] " << box.text << " (type " << box.type << ")";
}

class BoxRecorder {
public:
    BoxRecorder()
        : previous(
              platform::user::setMessageBoxResponder([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
                  boxes.push_back({text ? text : "", caption ? caption : "", type});
                  return IDOK;
              })) {}
    ~BoxRecorder() { platform::user::setMessageBoxResponder(std::move(previous)); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The boxes' texts, in the order they were shown.
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& box : boxes)
            result.push_back(box.text);
        return result;
    }

    std::vector<ShownBox> boxes;

private:
    platform::user::MessageBoxResponder previous;
};

} // namespace test_support
