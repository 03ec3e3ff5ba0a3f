// Notifications, colours, fonts and class registration that every standard control does in the same way.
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

FontDC::FontDC(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
    old_ = SelectObject(dc_, fontOrSystem(font));
}

FontDC::~FontDC() {
    SelectObject(dc_, old_);
    ReleaseDC(window_, dc_);
}

int controlFontHeight(HWND window, HFONT font) {
    return fontHeight(FontDC(window, font).dc());
}

void registerControlClass(LPCSTR name, WNDPROC procedure, UINT extraStyle, LPCSTR cursor) {
    WNDCLASS c{};
    c.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS | extraStyle;
    c.lpfnWndProc = procedure;
    c.hCursor = LoadCursor(0, cursor);
    c.lpszClassName = name;
    RegisterClass(&c);
}

} // namespace platform::controls
