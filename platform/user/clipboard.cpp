// The clipboard. Data is held as global memory blocks per format; CF_TEXT also goes to the host's
// clipboard, so text copied here can be pasted in other programs, and text that another program put on the
// host's clipboard is what GetClipboardData gives.
#include <cstring>
#include <map>
#include <string>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/host/host.h"
#include "platform/user/clipboard_release.h"

namespace {

struct ClipboardState {
    bool open = false;
    HWND openedBy = 0;
    HWND owner = 0;
    std::map<UINT, HANDLE> data;
    std::string textOnHost; // the CF_TEXT bytes last exchanged with the host
};

ClipboardState clipboard;

void freeData(UINT format) {
    auto it = clipboard.data.find(format);
    if (it == clipboard.data.end()) return;
    GlobalFree(it->second);
    clipboard.data.erase(it);
}

// The bytes of a CF_TEXT block up to its terminating zero (or its end, when it has none).
std::string textOfBlock(HANDLE block) {
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return {};
    size_t size = static_cast<size_t>(GlobalSize(block));
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

HANDLE blockOfText(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return 0;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

// Takes over text that another program put on the host's clipboard since we last looked.
void followHostText() {
    if (!platform::host::hasDriver()) return;
    auto hostText = platform::host::driver().clipboardText();
    if (!hostText || *hostText == clipboard.textOnHost) return;
    HANDLE block = blockOfText(*hostText);
    if (!block) return;
    freeData(CF_TEXT);
    clipboard.data[CF_TEXT] = block;
    clipboard.textOnHost = *hostText;
    clipboard.owner = 0;
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    if (clipboard.open) return FALSE;
    clipboard.open = true;
    clipboard.openedBy = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!clipboard.open) return FALSE;
    clipboard.open = false;
    clipboard.openedBy = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!clipboard.open) return FALSE;
    while (!clipboard.data.empty())
        freeData(clipboard.data.begin()->first);
    clipboard.owner = clipboard.openedBy;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!clipboard.open || format == 0) return 0;
    if (clipboard.data.count(format) && clipboard.data[format] == data) return data;
    freeData(format);
    if (!data) return 0;
    clipboard.data[format] = data;
    if (format == CF_TEXT && platform::host::hasDriver()) {
        clipboard.textOnHost = textOfBlock(data);
        platform::host::driver().setClipboardText(clipboard.textOnHost);
    }
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!clipboard.open) return 0;
    if (format == CF_TEXT) followHostText();
    auto it = clipboard.data.find(format);
    return it == clipboard.data.end() ? 0 : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (format == CF_TEXT) followHostText();
    return clipboard.data.count(format) ? TRUE : FALSE;
}

namespace platform::user {

void releaseClipboard() {
    while (!clipboard.data.empty())
        freeData(clipboard.data.begin()->first);
    clipboard = ClipboardState{};
}

} // namespace platform::user
