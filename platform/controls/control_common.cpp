// Notifications, colours and fonts that every standard control asks for in the same way.
#include "platform/controls/controls_private.h"

namespace platform::controls {

void notifyParent(HWND control, UINT code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(controlId(control)), MAKELPARAM(control, code));
}

HBRUSH controlColors(HWND control, HDC dc, UINT type, HWND asked) {
    HWND parent = asked ? asked : GetParent(control);
    LPARAM lParam = MAKELPARAM(control, type);
    if (parent) {
        if (auto brush = static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, dc, lParam))) return brush;
    }
    // A parent that handles the message but gives no brush gets what the default procedure gives.
    return static_cast<HBRUSH>(DefWindowProc(parent ? parent : control, WM_CTLCOLOR, dc, lParam));
}

HFONT fontOrSystem(HFONT font) {
    return font && IsGDIObject(font) ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int fontHeight(HDC dc) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return tm.tmHeight;
}

} // namespace platform::controls
