// Minimised windows (the documents of an MDI client, and top-level windows on the desktop): the class icon,
// or what the window paints in its place, with the window's title centred under it, all on the parent's
// background (the desktop's colour for a top-level window) so that only icon and title stand out. The
// active one's title shows in the caption colours.
#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

constexpr int kGap = 2; // between the icon and its title, and around the title's text

int titleHeight() {
    return HIWORD(GetDialogBaseUnits()) + 2 * kGap;
}

HBRUSH parentBackground(const Window& w) {
    if (isTopLevel(w)) return GetSysColorBrush(COLOR_BACKGROUND);
    const Window* parent = parentOf(w);
    HBRUSH brush = parent && parent->windowClass ? parent->windowClass->background : 0;
    return brush ? brush : GetSysColorBrush(COLOR_APPWORKSPACE);
}

} // namespace

SIZE iconicWindowSize() {
    // A little narrower than the spacing of icon places, so that neighbouring titles stay apart.
    int cellWidth = std::max(GetSystemMetrics(SM_CXICONSPACING) - 4, GetSystemMetrics(SM_CXICON));
    return SIZE{static_cast<int16_t>(cellWidth),
                static_cast<int16_t>(GetSystemMetrics(SM_CYICON) + kGap + titleHeight())};
}

NonClientLayout iconicLayout(const Window& w, int windowWidth, int windowHeight) {
    NonClientLayout layout;
    int iconWidth = std::min(GetSystemMetrics(SM_CXICON), windowWidth);
    int iconHeight = std::min(GetSystemMetrics(SM_CYICON), windowHeight);
    int left = (windowWidth - iconWidth) / 2;
    bool classIcon = w.windowClass && w.windowClass->icon;
    layout.client = classIcon ? makeRect(left, 0, left, 0) : makeRect(left, 0, left + iconWidth, iconHeight);
    int titleTop = std::min(windowHeight, iconHeight + kGap);
    layout.caption = makeRect(0, titleTop, windowWidth, windowHeight);
    return layout;
}

void drawIconic(HDC dc, const Window& w) {
    NonClientLayout layout = iconicLayout(w, width(w.rect), height(w.rect));
    RECT whole = makeRect(0, 0, width(w.rect), height(w.rect));
    int saved = SaveDC(dc);
    // The window's own painting keeps its icon square.
    if (!IsRectEmpty(&layout.client))
        ExcludeClipRect(dc, layout.client.left, layout.client.top, layout.client.right, layout.client.bottom);
    FillRect(dc, &whole, parentBackground(w));
    if (w.windowClass && w.windowClass->icon)
        DrawIcon(dc, (width(w.rect) - GetSystemMetrics(SM_CXICON)) / 2, 0, w.windowClass->icon);
    if (!w.text.empty()) {
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        int textWidth = LOWORD(GetTextExtent(dc, w.text.c_str(), static_cast<int>(w.text.size())));
        RECT band = layout.caption;
        int shown = std::min(textWidth + 2 * kGap, width(band));
        RECT title = makeRect(band.left + (width(band) - shown) / 2, band.top,
                              band.left + (width(band) - shown) / 2 + shown, band.bottom);
        if (w.captionActive) FillRect(dc, &title, GetSysColorBrush(COLOR_ACTIVECAPTION));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(w.captionActive ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
        UINT align = textWidth + 2 * kGap <= width(band) ? DT_CENTER : DT_LEFT;
        DrawText(dc, w.text.c_str(), static_cast<int>(w.text.size()), &title,
                 align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    RestoreDC(dc, saved);
}

} // namespace platform::user
