// The "scrollbar" class: a scroll bar as a control of its own (SB_CTL), horizontal or vertical (SBS_VERT),
// or a size box (SBS_SIZEBOX). Presses on its parts send the parent WM_HSCROLL or WM_VSCROLL (the code in
// wParam, the position and the control in lParam), repeated while the mouse holds an arrow or a page area;
// dragging the thumb sends SB_THUMBTRACK and, on release, SB_THUMBPOSITION; every release ends with
// SB_ENDSCROLL. The parent moves the thumb with SetScrollPos. With the focus the arrow keys, Page Up, Page
// Down, Home and End scroll.
#include <algorithm>
#include <optional>

#include "platform/controls/controls_private.h"
#include "platform/controls/scroll_bar_drawing.h"
#include "platform/controls/scroll_bar_messages.h"

namespace platform::controls {

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
    ScrollPart pressed = ScrollPart::None;
    bool overPressed = false; // the mouse is still over the pressed part
    int grabOffset = 0;       // where in the thumb the mouse took it
    int trackPosition = 0;    // the position the dragged thumb shows
    bool focused = false;
};

StateTable<ScrollBarState>& bars() {
    static StateTable<ScrollBarState> table;
    return table;
}

bool vertical(HWND window) {
    return (controlStyle(window) & SBS_VERT) != 0;
}
bool sizeBox(HWND window) {
    return (controlStyle(window) & SBS_SIZEBOX) != 0;
}

RECT clientOf(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r;
}

ScrollBarGeometry geometryOf(HWND window, const ScrollBarState& s) {
    int shown = s.pressed == ScrollPart::Thumb ? s.trackPosition : s.position;
    return scrollBarGeometry(clientOf(window), vertical(window), s.minimum, s.maximum, shown);
}

void tellParent(HWND window, UINT code, int position = 0) {
    HWND parent = GetParent(window);
    if (!parent) return;
    SendMessage(parent, vertical(window) ? WM_VSCROLL : WM_HSCROLL, code,
                MAKELPARAM(static_cast<WORD>(position), window));
}

bool partEnabled(const ScrollBarState& s, ScrollPart part) {
    return scrollPartEnabled(part, s.maximum > s.minimum, s.disabledArrows);
}

void paint(HWND window, const ScrollBarState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client = clientOf(window);
    if (sizeBox(window)) {
        fillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    } else {
        controlColors(window, dc, CTLCOLOR_SCROLLBAR);
        ScrollBarLook look;
        look.minimum = s.minimum;
        look.maximum = s.maximum;
        look.position = s.pressed == ScrollPart::Thumb ? s.trackPosition : s.position;
        look.vertical = vertical(window);
        bool enabled = IsWindowEnabled(window);
        look.upEnabled = enabled && !(s.disabledArrows & ESB_DISABLE_LTUP);
        look.downEnabled = enabled && !(s.disabledArrows & ESB_DISABLE_RTDN);
        look.pressed = s.overPressed ? s.pressed : ScrollPart::None;
        look.focused = s.focused;
        drawScrollBar(dc, client, look);
    }
    EndPaint(window, &ps);
}

void redraw(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// ---- The mouse ----

void mouseDown(HWND window, POINT p) {
    if (sizeBox(window)) return;
    if (controlStyle(window) & WS_TABSTOP) SetFocus(window);
    // The focus change may have destroyed the control.
    ScrollBarState* live = bars().find(window);
    if (!live) return;
    ScrollBarGeometry g = geometryOf(window, *live);
    ScrollPart part = scrollPartAt(g, p);
    if (part == ScrollPart::None || !partEnabled(*live, part)) return;
    live->pressed = part;
    live->overPressed = true;
    SetCapture(window);
    if (part == ScrollPart::Thumb) {
        live->grabOffset = vertical(window) ? p.y - g.thumb.top : p.x - g.thumb.left;
        live->trackPosition = live->position;
        redraw(window);
        return;
    }
    redraw(window);
    SetTimer(window, kRepeatTimer, kFirstRepeatMs, nullptr);
    tellParent(window, scrollCodeOf(part));
}

void dragThumb(HWND window, ScrollBarState& s, POINT p) {
    ScrollBarGeometry g = geometryOf(window, s);
    int trackStart = vertical(window) ? g.track.top : g.track.left;
    int at = (vertical(window) ? p.y : p.x) - s.grabOffset - trackStart;
    int position = scrollPositionAt(g, s.minimum, s.maximum, at);
    if (position == s.trackPosition) return;
    s.trackPosition = position;
    redraw(window);
    tellParent(window, SB_THUMBTRACK, position);
}

void mouseMove(HWND window, ScrollBarState& s, POINT p) {
    if (s.pressed == ScrollPart::None) return;
    if (s.pressed == ScrollPart::Thumb) return dragThumb(window, s, p);
    bool over = scrollPartAt(geometryOf(window, s), p) == s.pressed;
    if (over != s.overPressed) {
        s.overPressed = over;
        redraw(window);
    }
}

void mouseUp(HWND window, ScrollBarState& s) {
    if (s.pressed == ScrollPart::None) return;
    ScrollPart part = s.pressed;
    s.pressed = ScrollPart::None;
    s.overPressed = false;
    KillTimer(window, kRepeatTimer);
    if (GetCapture() == window) ReleaseCapture();
    redraw(window);
    if (part == ScrollPart::Thumb) tellParent(window, SB_THUMBPOSITION, s.trackPosition);
    if (bars().find(window)) tellParent(window, SB_ENDSCROLL);
}

// While the mouse holds an arrow or a page area, the press repeats; a page area stops once the thumb has
// come under the mouse.
void repeat(HWND window, ScrollBarState& s) {
    SetTimer(window, kRepeatTimer, kRepeatMs, nullptr);
    if (!s.overPressed) return;
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    if (scrollPartAt(geometryOf(window, s), p) != s.pressed) return;
    tellParent(window, scrollCodeOf(s.pressed));
}

// The code of a key: the arrows along the bar, Page Up and Page Down, Home and End; none for other keys.
std::optional<UINT> keyCode(bool vert, WPARAM key) {
    switch (key) {
    case VK_UP:
        return vert ? std::optional<UINT>(SB_LINEUP) : std::nullopt;
    case VK_DOWN:
        return vert ? std::optional<UINT>(SB_LINEDOWN) : std::nullopt;
    case VK_LEFT:
        return vert ? std::nullopt : std::optional<UINT>(SB_LINELEFT);
    case VK_RIGHT:
        return vert ? std::nullopt : std::optional<UINT>(SB_LINERIGHT);
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_HOME:
        return SB_TOP;
    case VK_END:
        return SB_BOTTOM;
    default:
        return std::nullopt;
    }
}

void handleKey(HWND window, WPARAM key) {
    std::optional<UINT> code = keyCode(vertical(window), key);
    if (!code) return;
    tellParent(window, *code);
    if (bars().find(window)) tellParent(window, SB_ENDSCROLL);
}

// ---- Position and range ----

LRESULT setPosition(HWND window, ScrollBarState& s, int position, bool repaint) {
    int previous = s.position;
    s.position = std::clamp(position, std::min(s.minimum, s.maximum), std::max(s.minimum, s.maximum));
    if (repaint && previous != s.position) redraw(window);
    return previous;
}

void setRange(HWND window, ScrollBarState& s, int minimum, int maximum, bool repaint) {
    s.minimum = minimum;
    s.maximum = maximum;
    setPosition(window, s, s.position, false);
    if (repaint) redraw(window);
}

LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) bars().create(window);
    ScrollBarState* s = bars().find(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        bars().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case WM_ENABLE:
        redraw(window);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s->focused = message == WM_SETFOCUS;
        redraw(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        mouseDown(window, MAKEPOINT(lParam));
        return 0;
    case WM_MOUSEMOVE:
        mouseMove(window, *s, MAKEPOINT(lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        mouseUp(window, *s);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) repeat(window, *s);
        return 0;
    case WM_KEYDOWN:
        handleKey(window, wParam);
        return 0;
    case SBM_SETPOS:
        return setPosition(window, *s, static_cast<int16_t>(wParam), lParam != 0);
    case SBM_GETPOS:
        return s->position;
    case SBM_SETRANGE:
        setRange(window, *s, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)),
                 wParam != 0);
        return 0;
    case SBM_GETRANGE:
        return MAKELPARAM(static_cast<WORD>(s->minimum), static_cast<WORD>(s->maximum));
    case SBM_ENABLE_ARROWS:
        s->disabledArrows = wParam & ESB_DISABLE_BOTH;
        redraw(window);
        return TRUE;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

void registerScrollBarClass() {
    registerControlClass("scrollbar", scrollBarProc, CS_DBLCLKS, IDC_ARROW);
}

} // namespace platform::controls
