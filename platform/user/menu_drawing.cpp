// Drawing menu items in the look of that desktop: black text in the system font on the menu colour, the
// highlighted item in the highlight colours, greyed items in grey, mnemonics underlined, check marks in
// the left margin, shortcuts right-aligned in their column, an arrow for a cascading pop-up, separators
// as a line across.
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_objects.h"
#include "platform/user/rect.h"

namespace platform::user {

namespace {

COLORREF textColor(const MenuItem& item) {
    if (item.flags & (MF_GRAYED | MF_DISABLED)) return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor((item.flags & MF_HILITE) ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

// Fills the item's background and prepares the DC's colours and font for its text.
void prepare(HDC dc, const MenuItem& item, const RECT& r) {
    bool hilite = (item.flags & MF_HILITE) && !(item.flags & MF_SEPARATOR);
    FillRect(dc, &r, GetSysColorBrush(hilite ? COLOR_HIGHLIGHT : COLOR_MENU));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor(item));
}

void drawBitmap(HDC dc, HBITMAP bitmap, const RECT& r) {
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    int x = r.left + (width(r) - info.bmWidth) / 2;
    int y = r.top + (height(r) - info.bmHeight) / 2;
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void fillBox(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT r = makeRect(left, top, right, bottom);
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A tick two pixels thick, centred in a margin of the check mark's size.
void drawCheckMark(HDC dc, int left, const RECT& r, COLORREF color) {
    int size = LOWORD(GetMenuCheckMarkDimensions());
    int x = left + (size - 9) / 2;
    int y = r.top + (height(r) - 7) / 2;
    for (int i = 0; i < 3; ++i)
        fillBox(dc, x + i, y + 3 + i, x + i + 1, y + 5 + i, color);
    for (int i = 0; i < 6; ++i)
        fillBox(dc, x + 3 + i, y + 5 - i, x + 4 + i, y + 7 - i, color);
}

// A solid triangle pointing right, for an item that opens a pop-up of its own.
void drawArrow(HDC dc, int right, const RECT& r, COLORREF color) {
    int x = right - 8;
    int mid = r.top + height(r) / 2;
    for (int i = 0; i < 4; ++i)
        fillBox(dc, x + i, mid - 3 + i, x + i + 1, mid + 4 - i, color);
}

} // namespace

void drawMenuBarItem(HDC dc, const MenuItem& item, const RECT& r) {
    prepare(dc, item, r);
    if (item.flags & MF_BITMAP) {
        drawBitmap(dc, item.bitmap, r);
        return;
    }
    std::string text = item.text.substr(0, item.text.find('\t'));
    RECT box = r;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void drawPopupFrame(HDC dc, const PopupLayout& layout) {
    RECT all = makeRect(0, 0, layout.size.cx, layout.size.cy);
    FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
    FrameRect(dc, &all, GetSysColorBrush(COLOR_WINDOWFRAME));
}

void drawPopupItem(HDC dc, const MenuItem& item, const RECT& r, const PopupLayout& layout) {
    prepare(dc, item, r);
    if (item.flags & MF_SEPARATOR) {
        int y = r.top + height(r) / 2;
        fillBox(dc, r.left, y, r.right, y + 1, GetSysColor(COLOR_MENUTEXT));
        return;
    }
    COLORREF color = textColor(item);
    if (item.flags & MF_CHECKED) drawCheckMark(dc, r.left + 1, r, color);
    if (item.popup) drawArrow(dc, r.right, r, color);
    if (item.flags & MF_BITMAP) {
        RECT box = makeRect(layout.textLeft, r.top, layout.shortcutRight, r.bottom);
        drawBitmap(dc, item.bitmap, box);
        return;
    }
    size_t tab = item.text.find('\t');
    RECT textBox = makeRect(layout.textLeft, r.top, layout.shortcutRight, r.bottom);
    DrawText(dc, item.text.c_str(), static_cast<int>(std::min(tab, item.text.size())), &textBox,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (tab != std::string::npos) {
        std::string shortcut = item.text.substr(tab + 1);
        RECT shortcutBox = textBox;
        DrawText(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &shortcutBox,
                 DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace platform::user
