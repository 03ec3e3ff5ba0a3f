// The geometry of a window's frame: the client rectangle inside it (WM_NCCALCSIZE, AdjustWindowRect) and
// the part under a point (WM_NCHITTEST), from the system metrics, so that what is drawn and what is hit
// always agree.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/menu_bar.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Keeps a rectangle from turning inside out: an end before its start is pulled back to it, so
// box(4, 4, 2, 10) becomes 4, 4, 4, 10. A window too small for a part thus gets an empty one,
// which inside never matches.
RECT box(int left, int top, int right, int bottom) {
    if (right < left) right = left;
    if (bottom < top) bottom = top;
    return makeRect(left, top, right, bottom);
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so two parts
// that share an edge never both claim a point.
bool inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; one alone only
// chooses a kind of frame.
bool hasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// The style test holds only for WS_DLGFRAME without WS_BORDER, so a window with a caption gets
// this frame through WS_EX_DLGMODALFRAME alone.
bool dialogFrame(DWORD style, DWORD exStyle) {
    return (exStyle & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME;
}

} // namespace

// Works from the outside in: left, top, right and bottom start as the space within the frame, each
// part takes its band from them, and what remains is the client area. The order of the steps
// therefore decides which part gives way when the window is small.
NonClientLayout nonClientLayout(DWORD style, DWORD exStyle, int menuHeight, bool iconic, int windowWidth,
                                int windowHeight) {
    NonClientLayout layout;
    windowWidth = std::max(windowWidth, 0);
    windowHeight = std::max(windowHeight, 0);
    if (iconic) {
        layout.client = box(0, 0, windowWidth, windowHeight);
        return layout;
    }
    // The first match wins: sizing frame, dialog frame, then thin border. A plain captioned window
    // ends at the border, because WS_CAPTION contains WS_BORDER.
    if (style & WS_THICKFRAME) {
        layout.thickFrame = true;
        layout.frameX = GetSystemMetrics(SM_CXFRAME);
        layout.frameY = GetSystemMetrics(SM_CYFRAME);
    } else if (dialogFrame(style, exStyle)) {
        layout.frameX = GetSystemMetrics(SM_CXDLGFRAME);
        layout.frameY = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (style & WS_BORDER) {
        layout.frameX = GetSystemMetrics(SM_CXBORDER);
        layout.frameY = GetSystemMetrics(SM_CYBORDER);
    }
    int left = layout.frameX;
    int top = layout.frameY;
    int right = windowWidth - layout.frameX;
    int bottom = windowHeight - layout.frameY;

    if (hasCaption(style)) {
        // The caption band's height includes the line under it.
        int captionBottom = std::min(bottom, top + GetSystemMetrics(SM_CYCAPTION));
        // The line under the caption belongs to no part. With top 4, a caption height of 20 and a
        // border of 1, the caption covers 4 to 23 and the next part starts at 24.
        layout.caption = box(left, top, right, captionBottom - GetSystemMetrics(SM_CYBORDER));
        int boxWidth = GetSystemMetrics(SM_CXSIZE);
        int boxBottom = layout.caption.bottom;
        int boxRight = right;
        if (style & WS_SYSMENU)
            layout.systemBox = box(left, top, std::min(right, left + boxWidth), boxBottom);
        // The boxes are placed from the right. With right at 200 and a box width of 18, maximise
        // takes 182 to 200 and minimise 164 to 182; without a maximise box, minimise moves to the
        // right edge.
        if (style & WS_MAXIMIZEBOX) {
            layout.maximizeBox = box(std::max(left, boxRight - boxWidth), top, boxRight, boxBottom);
            boxRight = layout.maximizeBox.left;
        }
        if (style & WS_MINIMIZEBOX)
            layout.minimizeBox = box(std::max(left, boxRight - boxWidth), top, boxRight, boxBottom);
        top = captionBottom;
    }
    if (menuHeight > 0 && !(style & WS_CHILD)) {
        int menuBottom = std::min(bottom, top + menuHeight);
        layout.menuBar = box(left, top, right, menuBottom);
        top = menuBottom;
    }
    // A bar that does not fit is left out and its space stays with the client area. Moving right
    // here makes the horizontal bar stop where the vertical one begins.
    if ((style & WS_VSCROLL) && right - left >= GetSystemMetrics(SM_CXVSCROLL)) {
        layout.verticalBar = box(right - GetSystemMetrics(SM_CXVSCROLL), top, right, bottom);
        right = layout.verticalBar.left;
    }
    if ((style & WS_HSCROLL) && bottom - top >= GetSystemMetrics(SM_CYHSCROLL)) {
        layout.horizontalBar = box(left, bottom - GetSystemMetrics(SM_CYHSCROLL), right, bottom);
        bottom = layout.horizontalBar.top;
        // The vertical bar was laid out down to the frame, so it is cut short here to free the
        // corner. If it was left out for lack of width, its rectangle stays without width and the
        // size box comes out empty.
        if (style & WS_VSCROLL) {
            layout.verticalBar.bottom = static_cast<int16_t>(bottom);
            layout.sizeBox = box(right, bottom, layout.verticalBar.right, layout.horizontalBar.bottom);
        }
    }
    layout.client = box(left, top, right, bottom);
    return layout;
}

NonClientLayout nonClientLayout(const Window& w) {
    if (w.style & WS_MINIMIZE) return iconicLayout(w, width(w.rect), height(w.rect));
    return nonClientLayout(w.style, w.exStyle, menuBarHeight(w.handle), false, width(w.rect), height(w.rect));
}

// The point is first made relative to the window, as the layout is. The three boxes lie within the
// caption band, so they must be tested before it.
int hitTest(const Window& w, POINT screenPoint) {
    RECT r = screenWindowRect(w);
    POINT p{static_cast<int16_t>(screenPoint.x - r.left), static_cast<int16_t>(screenPoint.y - r.top)};
    if (p.x < 0 || p.y < 0 || p.x >= width(r) || p.y >= height(r)) return HTNOWHERE;
    if (w.style & WS_MINIMIZE) return HTCAPTION;
    NonClientLayout layout = nonClientLayout(w);
    if (inside(layout.client, p)) return HTCLIENT;
    if (inside(layout.systemBox, p)) return HTSYSMENU;
    if (inside(layout.minimizeBox, p)) return HTMINBUTTON;
    if (inside(layout.maximizeBox, p)) return HTMAXBUTTON;
    if (inside(layout.caption, p)) return HTCAPTION;
    if (inside(layout.menuBar, p)) return HTMENU;
    if (inside(layout.verticalBar, p)) return HTVSCROLL;
    if (inside(layout.horizontalBar, p)) return HTHSCROLL;
    if (inside(layout.sizeBox, p)) return (w.style & WS_THICKFRAME) ? HTGROWBOX : HTNOWHERE;
    // A point inside the frame that no part claimed, such as one on the line under the caption, is
    // nowhere. Past this test the point is on the frame itself.
    RECT inner = box(layout.frameX, layout.frameY, width(r) - layout.frameX, height(r) - layout.frameY);
    if (inside(inner, p)) return HTNOWHERE;
    if (!layout.thickFrame || (w.style & WS_MAXIMIZE)) return HTBORDER;
    // The corners of a sizing frame reach along each edge as far as the caption is high.
    int corner = GetSystemMetrics(SM_CYCAPTION) + layout.frameY;
    // The first four flags tell which frame band holds the point, the near ones whether it is
    // within corner of an edge. With a frame of 4 and a corner of 24, the point 10, 2 is on the
    // top band near the left, so it sizes the top left.
    bool left = p.x < layout.frameX, right = p.x >= width(r) - layout.frameX;
    bool top = p.y < layout.frameY, bottom = p.y >= height(r) - layout.frameY;
    bool nearLeft = p.x < corner, nearRight = p.x >= width(r) - corner;
    bool nearTop = p.y < corner, nearBottom = p.y >= height(r) - corner;
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
    // The point is on the frame but not on its top or bottom band, so only the two sides remain.
    return left ? HTLEFT : HTRIGHT;
}

} // namespace platform::user

using namespace platform::user;

// Lays out a probe window and grows the rectangle by the distances between its edges and its
// client area. With a frame of 4, a caption of 20 and no menu, 0, 0, 100, 50 becomes -4, -24, 104,
// 54. Scroll bars are masked out, so their space is not added, and a menu counts as one SM_CYMENU
// high.
void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL hasMenu, DWORD exStyle) {
    if (!rect) return;
    // The frame's sizes do not depend on the window's size, so a large enough window shows them all.
    constexpr int probe = 4096;
    NonClientLayout layout = nonClientLayout(style & ~(WS_VSCROLL | WS_HSCROLL), exStyle,
                                             hasMenu ? GetSystemMetrics(SM_CYMENU) : 0, false, probe, probe);
    *rect = makeRect(static_cast<long long>(rect->left) - layout.client.left,
                     static_cast<long long>(rect->top) - layout.client.top,
                     static_cast<long long>(rect->right) + (probe - layout.client.right),
                     static_cast<long long>(rect->bottom) + (probe - layout.client.bottom));
}

void AdjustWindowRect(LPRECT rect, DWORD style, BOOL hasMenu) {
    AdjustWindowRectEx(rect, style, hasMenu, 0);
}
