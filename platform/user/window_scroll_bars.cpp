// A window's own scroll bars (WS_VSCROLL, WS_HSCROLL): their ranges, positions and disabled arrows, the
// 16-bit calls and the 32-bit SetScrollInfo and GetScrollInfo, where the bars lie in the frame and how
// they are drawn. A bar whose range leaves nothing to scroll is hidden (with SIF_DISABLENOSCROLL it stays,
// disabled); a range with room to scroll shows it again. For SB_CTL the calls go to the "scrollbar"
// control as its SBM_ messages.
#include <algorithm>
#include <array>
#include <climits>
#include <map>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/controls/scroll_bar_messages.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"

namespace platform::user {

namespace {

using controls::ScrollPart;

// Keeps the scroll bar state of each window in a table by handle, horizontal bar at index 0 and
// vertical at 1, and applies the scroll bar calls to it. A setter stores the range, page or
// position, clamps the position, and then either shows or hides the bar through a frame change or
// redraws it in place. Drawing reads the same state and takes the bar's rectangle from the frame
// layout. Calls for SB_CTL bypass the table and become messages to the control, with values held
// to 16 bits.
std::map<HWND, std::array<WindowScrollBar, 2>>& bars() {
    static std::map<HWND, std::array<WindowScrollBar, 2>> table;
    return table;
}

DWORD styleBit(bool vertical) {
    return vertical ? WS_VSCROLL : WS_HSCROLL;
}

// The window's bars that a bar argument names: SB_HORZ, SB_VERT or both; none for anything else.
std::vector<bool> barsNamed(int bar) {
    switch (bar) {
    case SB_HORZ:
        return {false};
    case SB_VERT:
        return {true};
    case SB_BOTH:
        return {false, true};
    default:
        return {};
    }
}

bool hasRoomToScroll(const WindowScrollBar& bar) {
    // A range of 0..99 with a page of 100 has its highest position at 0, the minimum, so there is
    // no room.
    return highestScrollPosition(bar) > bar.minimum;
}

// The span of a range is held to what a 32-bit position can step through.
void storeRange(WindowScrollBar& bar, int minimum, int maximum) {
    bar.minimum = minimum;
    // Added in long long to avoid overflow: a range from INT_MIN to INT_MAX is stored as INT_MIN
    // to -1. A maximum below the minimum is kept as given.
    bar.maximum = static_cast<int>(std::min<long long>(maximum, static_cast<long long>(minimum) + INT_MAX));
}

void clampPosition(WindowScrollBar& bar) {
    // With a range of 0..99 and a page of 10, position 95 becomes 90. The upper bound is never
    // below the minimum, which std::clamp requires even for a reversed range.
    bar.position = std::clamp(bar.position, bar.minimum, std::max(bar.minimum, highestScrollPosition(bar)));
}

// Shows or hides the bar in the frame; the client area changes with it. False when nothing changed.
bool setBarShown(HWND window, bool vertical, bool shown) {
    Window* w = findWindow(window);
    // False covers both a missing window and a bar already in the wanted state; showForRange then
    // does the redraw itself.
    if (!w || ((w->style & styleBit(vertical)) != 0) == shown) return false;
    if (shown) {
        w->style |= styleBit(vertical);
    } else {
        w->style &= ~styleBit(vertical);
    }
    // The zeros are ignored because of the flags. SWP_FRAMECHANGED makes setWindowPos ask for the
    // client area again, which gives or takes the bar's room.
    setWindowPos(window, 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// After the range or page changed: hidden when nothing is left to scroll, unless the program asked the
// bar to stay, disabled, instead.
void showForRange(HWND window, bool vertical, bool keepDisabled, bool redraw) {
    WindowScrollBar& bar = windowScrollBar(window, vertical);
    bool room = hasRoomToScroll(bar);
    // Without the request to stay, the arrows keep whatever EnableScrollBar last set.
    if (keepDisabled) bar.disabledArrows = room ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    // A bar that has just appeared or gone is repainted through the frame change, so it is drawn
    // directly only when its visibility stayed the same.
    if (!setBarShown(window, vertical, room || keepDisabled) && redraw)
        redrawWindowScrollBar(window, vertical);
}

int16_t shortOf(int value) {
    // Clamping keeps large values at the end of the range: 40000 becomes 32767, where a bare cast
    // would wrap to -25536.
    return static_cast<int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

int controlPosition(HWND control) {
    // The cast restores the sign of a 16-bit position, so 0xFFFF reads as -1.
    return static_cast<int16_t>(SendMessage(control, controls::SBM_GETPOS, 0, 0));
}

void controlRange(HWND control, int& minimum, int& maximum) {
    LRESULT range = SendMessage(control, controls::SBM_GETRANGE, 0, 0);
    minimum = static_cast<int16_t>(LOWORD(range));
    maximum = static_cast<int16_t>(HIWORD(range));
}

void setControlRange(HWND control, int minimum, int maximum, BOOL redraw) {
    // The minimum travels in the low word and the maximum in the high word, as controlRange
    // unpacks them. The casts to WORD keep a negative minimum out of the high word: -1 and 100
    // pack to 0x0064FFFF.
    SendMessage(control, controls::SBM_SETRANGE, redraw ? 1 : 0,
                MAKELPARAM(static_cast<WORD>(shortOf(minimum)), static_cast<WORD>(shortOf(maximum))));
}

int setControlPosition(HWND control, int position, BOOL redraw) {
    return static_cast<int16_t>(
        SendMessage(control, controls::SBM_SETPOS, static_cast<WORD>(shortOf(position)), redraw ? 1 : 0));
}

} // namespace

WindowScrollBar& windowScrollBar(HWND window, bool vertical) {
    // The first access creates the entry, even when the caller only reads. References stay valid
    // while entries for other windows are added, until this window's entry is erased.
    return bars()[window][vertical ? 1 : 0];
}

void forgetWindowScrollBars(HWND window) {
    // Without this, a later window given the same handle would start with the old ranges and
    // positions.
    bars().erase(window);
}

int highestScrollPosition(const WindowScrollBar& bar) {
    long long highest = bar.maximum;
    // The last page starts page - 1 below the maximum: for 0..99 and a page of 10 that is 90.
    // Pages of 0 and 1 both leave the maximum reachable. The page is unsigned and may be huge,
    // hence long long and the floor at the minimum.
    if (bar.page > 0) highest -= static_cast<long long>(bar.page) - 1;
    return static_cast<int>(std::max<long long>(highest, bar.minimum));
}

RECT windowScrollBarRect(const Window& w, bool vertical) {
    if (w.style & WS_MINIMIZE) return RECT{};
    NonClientLayout layout = nonClientLayout(w);
    RECT r = vertical ? layout.verticalBar : layout.horizontalBar;
    // Must come before the widening below, which would turn an empty rectangle into a thin one.
    if (IsRectEmpty(&r)) return RECT{};
    int windowWidth = width(w.rect);
    int windowHeight = height(w.rect);
    // With a size box in the corner, the bar's far end is not extended, as the box lies there.
    bool corner = !IsRectEmpty(&layout.sizeBox);
    // Beside a bar lie the frame's black lines, the line under the caption or under the menu bar.
    if (vertical) {
        // Coordinates count from the window's top left corner. In a 200x200 window without a size
        // box, a bar at top 20, right 199 and bottom 199 becomes 19, 200 and 200.
        if (r.top > 0) --r.top;
        if (r.right < windowWidth) ++r.right;
        if (r.bottom < windowHeight && !corner) ++r.bottom;
    } else {
        if (r.left > 0) --r.left;
        if (r.bottom < windowHeight) ++r.bottom;
        if (r.right < windowWidth && !corner) ++r.right;
    }
    return r;
}

controls::ScrollBarGeometry windowScrollBarGeometry(const Window& w, bool vertical) {
    const WindowScrollBar& bar = windowScrollBar(w.handle, vertical);
    // While the thumb is dragged it is placed at the tracked position, although the stored
    // position may not have followed yet.
    int shown = bar.pressed == ScrollPart::Thumb ? bar.trackPosition : bar.position;
    return controls::scrollBarGeometry(windowScrollBarRect(w, vertical), vertical, bar.minimum,
                                       highestScrollPosition(bar), shown);
}

void drawWindowScrollBar(HWND window, HDC dc, bool vertical) {
    Window* w = findWindow(window);
    if (!w) return;
    RECT r = windowScrollBarRect(*w, vertical);
    if (IsRectEmpty(&r)) return;
    const WindowScrollBar& bar = windowScrollBar(window, vertical);
    controls::ScrollBarLook look;
    look.minimum = bar.minimum;
    // The highest reachable position, not the stored maximum, is the end of the scale, so the
    // thumb touches the far arrow when the last page is in view.
    look.maximum = highestScrollPosition(bar);
    look.position = bar.pressed == ScrollPart::Thumb ? bar.trackPosition : bar.position;
    look.vertical = vertical;
    look.upEnabled = !(bar.disabledArrows & ESB_DISABLE_LTUP);
    look.downEnabled = !(bar.disabledArrows & ESB_DISABLE_RTDN);
    // A pressed part looks pressed only while overPressed is set; the part itself stays recorded,
    // so it can look pressed again.
    look.pressed = bar.overPressed ? bar.pressed : ScrollPart::None;
    controls::drawScrollBar(dc, r, look);
    RECT corner = nonClientLayout(*w).sizeBox;
    // Filled along with the vertical bar only, so drawing both bars does not paint the corner
    // twice.
    if (vertical && !IsRectEmpty(&corner)) FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
}

void redrawWindowScrollBar(HWND window, bool vertical) {
    Window* w = findWindow(window);
    if (!w || !isShownOnScreen(*w) || (w->style & WS_MINIMIZE) || !(w->style & styleBit(vertical))) return;
    // The bars lie in the frame, outside what a client device context covers.
    HDC dc = GetWindowDC(window);
    drawWindowScrollBar(window, dc, vertical);
    ReleaseDC(window, dc);
}

} // namespace platform::user

using namespace platform::user;

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
    if (!findWindow(window)) return 0;
    if (bar == SB_CTL) return setControlPosition(window, position, redraw);
    // These calls deal with one bar at a time, so SB_BOTH is refused here, while ShowScrollBar and
    // EnableScrollBar accept it.
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    bool vertical = bar == SB_VERT;
    WindowScrollBar& state = windowScrollBar(window, vertical);
    int previous = state.position;
    state.position = position;
    clampPosition(state);
    // Compared after clamping: asking for 500 when the bar already stands at its highest position,
    // 90, draws nothing.
    if (redraw && state.position != previous) redrawWindowScrollBar(window, vertical);
    return previous;
}

int GetScrollPos(HWND window, int bar) {
    if (!findWindow(window)) return 0;
    if (bar == SB_CTL) return controlPosition(window);
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    return windowScrollBar(window, bar == SB_VERT).position;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
    if (!findWindow(window)) return;
    if (bar == SB_CTL) return setControlRange(window, minimum, maximum, redraw);
    if (bar != SB_HORZ && bar != SB_VERT) return;
    bool vertical = bar == SB_VERT;
    WindowScrollBar& state = windowScrollBar(window, vertical);
    storeRange(state, minimum, maximum);
    // The new range may leave the old position outside it, so the position is clamped before the
    // bar is shown or drawn.
    clampPosition(state);
    showForRange(window, vertical, false, redraw != FALSE);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    // Stays 0 and 0 for an unknown window or bar; either output pointer may be null.
    int low = 0, high = 0;
    if (findWindow(window) && bar == SB_CTL) {
        controlRange(window, low, high);
    } else if (findWindow(window) && (bar == SB_HORZ || bar == SB_VERT)) {
        const WindowScrollBar& state = windowScrollBar(window, bar == SB_VERT);
        low = state.minimum;
        high = state.maximum;
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

void ShowScrollBar(HWND window, int bar, BOOL show) {
    if (!findWindow(window)) return;
    if (bar == SB_CTL) {
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
        return;
    }
    // Only the style changes, not the range, so a later change of range or page can hide or show
    // the bar again.
    for (bool vertical : barsNamed(bar))
        setBarShown(window, vertical, show != FALSE);
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows) {
    if (!findWindow(window)) return FALSE;
    if (bar == SB_CTL) return SendMessage(window, platform::controls::SBM_ENABLE_ARROWS, arrows, 0) != 0;
    bool changed = false;
    for (bool vertical : barsNamed(static_cast<int>(bar))) {
        WindowScrollBar& state = windowScrollBar(window, vertical);
        UINT disabled = arrows & ESB_DISABLE_BOTH;
        // An unchanged bar is not redrawn and does not count, so the result is TRUE only if at
        // least one bar changed.
        if (state.disabledArrows == disabled) continue;
        state.disabledArrows = disabled;
        changed = true;
        redrawWindowScrollBar(window, vertical);
    }
    return changed;
}

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    if (!findWindow(window) || !info || info->cbSize < sizeof(SCROLLINFO)) return 0;
    if (bar == SB_CTL) {
        // The range is sent before the position, so the control gets the position when its new
        // range is already set. A page size is not passed on.
        if (info->fMask & SIF_RANGE) setControlRange(window, info->nMin, info->nMax, redraw);
        if (info->fMask & SIF_POS) setControlPosition(window, info->nPos, redraw);
        return controlPosition(window);
    }
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    bool vertical = bar == SB_VERT;
    WindowScrollBar& state = windowScrollBar(window, vertical);
    if (info->fMask & SIF_RANGE) storeRange(state, info->nMin, info->nMax);
    if (info->fMask & SIF_PAGE) state.page = info->nPage;
    // A page larger than the whole range shows all of it at once.
    long long span = static_cast<long long>(state.maximum) - state.minimum + 1;
    // With a range of 0..9 a page of 25 becomes 10, which puts the highest position at 0. A
    // reversed range has no positive span and leaves the page alone.
    if (span > 0 && state.page > span) state.page = static_cast<UINT>(span);
    // Set after range and page, so that one call changing all three has its position clamped
    // against the new limits.
    if (info->fMask & SIF_POS) state.position = info->nPos;
    clampPosition(state);
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        showForRange(window, vertical, (info->fMask & SIF_DISABLENOSCROLL) != 0, redraw != FALSE);
    } else if (redraw) {
        redrawWindowScrollBar(window, vertical);
    }
    return state.position;
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    if (!findWindow(window) || !info) return FALSE;
    if (bar == SB_CTL) {
        if (info->fMask & SIF_RANGE) controlRange(window, info->nMin, info->nMax);
        // No page is kept for a control through these calls, so it is reported as 0.
        if (info->fMask & SIF_PAGE) info->nPage = 0;
        if (info->fMask & (SIF_POS | SIF_TRACKPOS)) {
            int position = controlPosition(window);
            if (info->fMask & SIF_POS) info->nPos = position;
            if (info->fMask & SIF_TRACKPOS) info->nTrackPos = position;
        }
        return TRUE;
    }
    if (bar != SB_HORZ && bar != SB_VERT) return FALSE;
    const WindowScrollBar& state = windowScrollBar(window, bar == SB_VERT);
    if (info->fMask & SIF_RANGE) {
        info->nMin = state.minimum;
        info->nMax = state.maximum;
    }
    if (info->fMask & SIF_PAGE) info->nPage = state.page;
    if (info->fMask & SIF_POS) info->nPos = state.position;
    // Differs from the position only while the thumb is held, which lets a program follow the drag
    // before it sets a new position.
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = state.pressed == ScrollPart::Thumb ? state.trackPosition : state.position;
    return TRUE;
}
