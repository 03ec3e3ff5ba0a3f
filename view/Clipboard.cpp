/*
 * Empties the system clipboard, puts text on it and asks which formats it holds. Both changes go
 * through open() and close the clipboard only after it succeeded; the queries need no opening.
 */
#include "view/Clipboard.h"

#include <cstring>

#include "framework/core/Window.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

bool Clipboard::open() {
    // Without an owner, handle 0 opens the clipboard for no window.
    opened = OpenClipboard(owner ? owner->handle : 0) ? 1 : 0;
    return opened;
}

void Clipboard::emptyClipboard() {
    if (!open()) return;
    EmptyClipboard();
    CloseClipboard();
}

void Clipboard::putText(const char* text, size_t length) {
    if (!open()) return;
    if (const void* nul = std::memchr(text, '\0', length))
        length = static_cast<size_t>(static_cast<const char*>(nul) - text);
    // Two bytes more than the text, zero-filled, so the block always ends in a NUL.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 2);
    if (auto* bytes = static_cast<char*>(block ? GlobalLock(block) : nullptr)) {
        std::memcpy(bytes, text, length);
        GlobalUnlock(block);
        // The block must be unlocked before it is handed over; once accepted it belongs to the
        // system and must not be freed here.
        SetClipboardData(CF_TEXT, block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}

bool Clipboard::hasBitmap() const {
    return hasFormat(CF_BITMAP);
}

bool Clipboard::hasText() const {
    return hasFormat(CF_TEXT);
}

bool Clipboard::hasFormat(UINT format) const {
    return IsClipboardFormatAvailable(format);
}
