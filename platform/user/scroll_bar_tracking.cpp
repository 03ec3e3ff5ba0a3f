// The mouse on a window's own scroll bar: a loop of its own from the press to the release, with the mouse
// captured. An arrow or a page area sends its code at once and again while it is held (first after a
// pause, then at a steady rate; a page area stops once the thumb has come under the mouse); the thumb
// follows the mouse with SB_THUMBTRACK (back to its place while the mouse is far beside the bar) and is
// let go with SB_THUMBPOSITION; every release sends
// SB_ENDSCROLL. The messages carry the position in the low word of lParam and no control in the high word.
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

using controls::ScrollPart;

constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;
// How far beside the bar, in bar widths, a dragged thumb may go before it snaps back.
constexpr int kSnapBackWidths = 3;

bool partEnabled(const WindowScrollBar& bar, ScrollPart part) {
    return controls::scrollPartEnabled(part, highestScrollPosition(bar) > bar.minimum, bar.disabledArrows);
}

// A screen point in the window's own coordinates (0, 0 at its top-left).
POINT inWindow(const Window& w, POINT screenPoint) {
    RECT r = screenWindowRect(w);
    return POINT{static_cast<int16_t>(screenPoint.x - r.left), static_cast<int16_t>(screenPoint.y - r.top)};
}

class ScrollBarLoop {
public:
    ScrollBarLoop(HWND window, bool vertical) : window_(window), vertical_(vertical) {}

    // False when the press is on no part that can act.
    bool press(POINT screenPoint) {
        Window* w = findWindow(window_);
        if (!w) return false;
        POINT p = inWindow(*w, screenPoint);
        controls::ScrollBarGeometry g = windowScrollBarGeometry(*w, vertical_);
        WindowScrollBar& bar = state();
        ScrollPart part = controls::scrollPartAt(g, p);
        if (part == ScrollPart::None || !partEnabled(bar, part)) return false;
        bar.pressed = part;
        bar.overPressed = true;
        if (part == ScrollPart::Thumb) {
            grabOffset_ = along(p) - (vertical_ ? g.thumb.top : g.thumb.left);
            bar.trackPosition = bar.position;
            redraw();
            return true;
        }
        redraw();
        timer_ = SetTimer(0, 0, kFirstRepeatMs, nullptr);
        send(controls::scrollCodeOf(part));
        return true;
    }

    void run() {
        runMouseLoop(window_, [this](const MSG& msg, POINT at) {
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) moved(at);
            if (msg.message == WM_TIMER && msg.wParam == timer_) repeat();
            return state().pressed != ScrollPart::None && msg.message != WM_LBUTTONUP &&
                   msg.message != WM_NCLBUTTONUP;
        });
        release();
    }

private:
    WindowScrollBar& state() { return windowScrollBar(window_, vertical_); }
    bool alive() const { return findWindow(window_) != nullptr; }
    int along(POINT p) const { return vertical_ ? p.y : p.x; }

    bool farBeside(const controls::ScrollBarGeometry& g, POINT p) const {
        RECT bar;
        UnionRect(&bar, &g.lineUp, &g.lineDown);
        int across = vertical_ ? width(bar) : height(bar);
        InflateRect(&bar, vertical_ ? kSnapBackWidths * across : 0, vertical_ ? 0 : kSnapBackWidths * across);
        return vertical_ ? (p.x < bar.left || p.x >= bar.right) : (p.y < bar.top || p.y >= bar.bottom);
    }

    void send(UINT code, int position = 0) {
        SendMessage(window_, vertical_ ? WM_VSCROLL : WM_HSCROLL, code,
                    MAKELPARAM(static_cast<WORD>(position), 0));
    }

    void redraw() { redrawWindowScrollBar(window_, vertical_); }

    void moved(POINT screenPoint) {
        Window* w = findWindow(window_);
        if (!w) return;
        WindowScrollBar& bar = state();
        POINT p = inWindow(*w, screenPoint);
        controls::ScrollBarGeometry g = windowScrollBarGeometry(*w, vertical_);
        if (bar.pressed == ScrollPart::Thumb) {
            int trackStart = vertical_ ? g.track.top : g.track.left;
            int position = controls::scrollPositionAt(g, bar.minimum, highestScrollPosition(bar),
                                                      along(p) - grabOffset_ - trackStart);
            // Taken far to the side of the bar, the thumb goes back to where it was until the mouse returns.
            if (farBeside(g, p)) position = bar.position;
            if (position == bar.trackPosition) return;
            bar.trackPosition = position;
            redraw();
            send(SB_THUMBTRACK, position);
            return;
        }
        bool over = controls::scrollPartAt(g, p) == bar.pressed;
        if (over == bar.overPressed) return;
        bar.overPressed = over;
        redraw();
    }

    void repeat() {
        timer_ = SetTimer(0, timer_, kRepeatMs, nullptr);
        Window* w = findWindow(window_);
        WindowScrollBar& bar = state();
        if (!w || !bar.overPressed) return;
        POINT p;
        GetCursorPos(&p);
        if (controls::scrollPartAt(windowScrollBarGeometry(*w, vertical_), inWindow(*w, p)) != bar.pressed)
            return;
        send(controls::scrollCodeOf(bar.pressed));
    }

    void release() {
        if (timer_) KillTimer(0, timer_);
        if (!alive()) return;
        ScrollPart part = state().pressed;
        if (part == ScrollPart::None) return;
        // The thumb is let go while it still shows where it was dragged, so GetScrollInfo's track
        // position answers SB_THUMBPOSITION too.
        if (part == ScrollPart::Thumb) send(SB_THUMBPOSITION, state().trackPosition);
        if (!alive()) return;
        state().pressed = ScrollPart::None;
        state().overPressed = false;
        redraw();
        send(SB_ENDSCROLL);
    }

    HWND window_;
    bool vertical_;
    int grabOffset_ = 0;
    UINT timer_ = 0;
};

} // namespace

void trackWindowScrollBar(HWND window, bool vertical, POINT screenPoint) {
    ScrollBarLoop loop(window, vertical);
    if (loop.press(screenPoint)) loop.run();
}

} // namespace platform::user
