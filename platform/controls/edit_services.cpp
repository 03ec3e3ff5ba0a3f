// The edit's caret and clipboard, through the layer's caret and clipboard calls; until those exist the
// edit draws its own caret and keeps the clipboard's text with the host.
#include <cstring>

#include "platform/api/kernel.h"
#include "platform/controls/controls_private.h"
#include "platform/controls/pending_calls.h"
#include "platform/host/host.h"

namespace platform::controls {

bool editDrawsCaret() {
    return !&CreateCaret;
}

void createEditCaret(HWND edit, int height) {
    if (editDrawsCaret()) return;
    CreateCaret(edit, 0, 1, height);
    ShowCaret(edit);
}

void placeEditCaret(HWND edit, int x, int y) {
    if (editDrawsCaret())
        InvalidateRect(edit, nullptr, FALSE);
    else
        SetCaretPos(x, y);
}

void hideEditCaret(HWND edit) {
    if (!editDrawsCaret()) HideCaret(edit);
}

void showEditCaret(HWND edit) {
    if (!editDrawsCaret()) ShowCaret(edit);
}

void destroyEditCaret(HWND) {
    if (!editDrawsCaret()) DestroyCaret();
}

namespace {

bool layerClipboard() {
    return &OpenClipboard && &SetClipboardData && &GetClipboardData;
}

} // namespace

bool putClipboardText(HWND owner, const std::string& text) {
    if (!layerClipboard()) {
        if (!host::hasDriver()) return false;
        host::driver().setClipboardText(text);
        return true;
    }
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
    if (!layerClipboard()) return host::hasDriver() ? host::driver().clipboardText() : std::nullopt;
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
