// The menu bar: a band of the non-client area under the caption, as high as its rows of items, drawn on
// the menu colour with a line under it; DrawMenuBar.
#include "platform/user/menu_bar.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_objects.h"
#include "platform/user/non_client_layout.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

HWND& highlightedSystemBox() {
    static HWND window = 0;
    return window;
}

const Menu* barOf(const Window& w) {
    if (isChild(w) || !w.menu) return nullptr;
    return findMenu(w.menu);
}

// Bars are laid out again only when their items or their width changed: hit tests and painting ask often.
const MenuBarLayout& barLayout(const Menu& menu, int width) {
    struct Cached {
        HMENU menu = 0;
        unsigned revision = 0;
        int width = -1;
        MenuBarLayout layout;
    };
    static Cached cache[4];
    static size_t next = 0;
    for (const Cached& c : cache)
        if (c.menu == menu.handle && c.revision == menu.revision && c.width == width) return c.layout;
    Cached& slot = cache[next++ % std::size(cache)];
    slot = Cached{menu.handle, menu.revision, width, layOutMenuBar(menu, width)};
    return slot.layout;
}

// The band's width: the window's width inside its frame.
int barWidth(const Window& w, int windowWidth) {
    NonClientLayout frame = nonClientLayout(w.style, w.exStyle, 0, false, windowWidth, height(w.rect));
    return std::max(windowWidth - 2 * frame.frameX, 0);
}

} // namespace

int menuBarHeight(HWND window, int windowWidth) {
    Window* w = findWindow(window);
    const Menu* menu = w ? barOf(*w) : nullptr;
    if (!menu) return 0;
    return barLayout(*menu, barWidth(*w, windowWidth)).height;
}

int menuBarHeight(HWND window) {
    Window* w = findWindow(window);
    return w ? menuBarHeight(window, width(w->rect)) : 0;
}

std::vector<RECT> menuBarItemRects(HWND window) {
    Window* w = findWindow(window);
    const Menu* menu = w ? barOf(*w) : nullptr;
    if (!menu) return {};
    NonClientLayout frame = nonClientLayout(*w);
    const MenuBarLayout& layout = barLayout(*menu, width(frame.menuBar));
    std::vector<RECT> rects;
    for (const RECT& r : layout.items) {
        RECT inWindow = offsetRect(r, frame.menuBar.left, frame.menuBar.top);
        RECT shown{};
        rects.push_back(IntersectRect(&shown, &inWindow, &frame.menuBar) ? shown : RECT{});
    }
    return rects;
}

void drawMenuBar(HWND window, HDC dc) {
    Window* w = findWindow(window);
    const Menu* menu = w ? barOf(*w) : nullptr;
    if (!menu) return;
    NonClientLayout frame = nonClientLayout(*w);
    RECT band = frame.menuBar;
    if (IsRectEmpty(&band)) return;
    int saved = SaveDC(dc);
    IntersectClipRect(dc, band.left, band.top, band.right, band.bottom);
    FillRect(dc, &band, GetSysColorBrush(COLOR_MENU));
    RECT line = makeRect(band.left, band.bottom - GetSystemMetrics(SM_CYBORDER), band.right, band.bottom);
    FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWFRAME));
    std::vector<RECT> rects = menuBarItemRects(window);
    for (size_t i = 0; i < rects.size() && i < menu->items.size(); ++i)
        if (!IsRectEmpty(&rects[i])) drawMenuBarItem(dc, menu->items[i], rects[i]);
    RestoreDC(dc, saved);
}

bool systemBoxHighlighted(HWND window) {
    return window && highlightedSystemBox() == window;
}

void highlightSystemBox(HWND window, bool on) {
    Window* w = findWindow(window);
    if (!w || on == systemBoxHighlighted(window)) return;
    highlightedSystemBox() = on ? window : 0;
    RECT box = nonClientLayout(*w).systemBox;
    if (IsRectEmpty(&box)) return;
    if (!on) {
        // The frame draws the box as it is again.
        RedrawWindow(window, nullptr, 0, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
        return;
    }
    HDC dc = GetWindowDC(window);
    InvertRect(dc, &box);
    ReleaseDC(window, dc);
}

} // namespace platform::user

using namespace platform::user;

void DrawMenuBar(HWND window) {
    Window* w = findWindow(window);
    if (!w || isChild(*w) || !GetMenu(window)) return;
    // A bar whose rows changed changes the client area; otherwise only the band is drawn again.
    if (nonClientLayout(*w).client.top != w->client.top - w->rect.top) {
        setWindowPos(window, 0, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    HDC dc = GetWindowDC(window);
    drawMenuBar(window, dc);
    ReleaseDC(window, dc);
}
