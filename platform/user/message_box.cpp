// Message boxes. A box is answered by the test responder when one is installed.
// FIXME: without a responder the box is written to stderr and answered with its first button; the modal
// box built from the layer's own windows replaces this.
#include <cstdio>

#include "platform/api/user.h"
#include "platform/host/test_hooks.h"

namespace platform {

namespace {
MessageBoxResponder& responderSlot() {
    static MessageBoxResponder responder;
    return responder;
}
} // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder) {
    MessageBoxResponder previous = std::move(responderSlot());
    responderSlot() = std::move(responder);
    return previous;
}

const MessageBoxResponder& messageBoxResponder() {
    return responderSlot();
}

} // namespace platform

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (const auto& responder = platform::messageBoxResponder()) return responder(owner, text, caption, type);
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "Error", text ? text : "");
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

void MessageBeep(UINT) {}
