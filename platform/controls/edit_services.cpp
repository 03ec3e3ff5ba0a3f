// The edit's caret and clipboard, through the layer's caret and clipboard calls.
#include <cstring>

#include "platform/api/kernel.h"
#include "platform/controls/controls_private.h"

namespace platform::controls {

void createEditCaret(HWND edit, int height) {
    CreateCaret(edit, 0, 1, height);
    ShowCaret(edit);
}

void placeEditCaret(HWND, int x, int y) {
    SetCaretPos(x, y);
}

void destroyEditCaret(HWND) {
    DestroyCaret();
}

bool putClipboardText(HWND owner, const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (!block) return false;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool taken = SetClipboardData(CF_TEXT, block) != 0;
    CloseClipboard();
    if (!taken) GlobalFree(block);
    return taken;
}

std::optional<std::string> clipboardText(HWND owner) {
    if (!OpenClipboard(owner)) return std::nullopt;
    std::optional<std::string> text;
    if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            // The block holds the bytes up to their zero, or up to its end when a writer left none.
            auto size = static_cast<size_t>(GlobalSize(block));
            text = std::string(bytes, strnlen(bytes, size));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace platform::controls
