// Shared by the engine's tests: compiled blocks that release themselves, and a recorder of the error boxes
// the engine shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"
#include "search/Regexp.h"

struct RegexpRelease {
    void operator()(Regexp* regexp) const { releaseRegexp(regexp); }
};
using RegexpPtr = std::unique_ptr<Regexp, RegexpRelease>;

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Records every message box while it lives and answers each with OK.
class BoxRecorder {
public:
    BoxRecorder()
        : previous(platform::user::setMessageBoxResponder(
              [this](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
                  boxes.push_back({owner, text, caption, type});
                  return IDOK;
              })) {}
    ~BoxRecorder() { platform::user::setMessageBoxResponder(std::move(previous)); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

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

inline RegexpPtr compile(const std::string& pattern) {
    return RegexpPtr(compileRegexp(pattern.c_str()));
}
