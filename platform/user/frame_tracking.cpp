// Moving a window by its caption and sizing it by its frame: with the mouse from the press to the
// release, or from the system menu with the arrow keys until Enter. The window follows at once (its
// contents move with it, as later desktops show them), WM_MOVE and WM_SIZE tell it as it goes, the size
// stays within WM_GETMINMAXINFO's tracking limits, and Escape puts it back where it was. A child window
// moves within its parent's client area; a minimised child (an icon) that is pressed and let go without
// moving opens its system menu.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

constexpr int kKeyStep = 8;

struct Edges {
    bool left = false, top = false, right = false, bottom = false;
};

Edges edgesOf(int hit) {
    Edges e;
    e.left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    e.right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX;
    e.top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    e.bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT || hit == HTGROWBOX;
    return e;
}

// Where the mouse may take the window: the parent's client area for a child, the screen otherwise.
RECT mouseArea(const Window& w) {
    const Window* parent = parentOf(w);
    if (isChild(w) && parent) return screenClientRect(*parent);
    return makeRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

// One edge moved by delta, held so that the length between it and the fixed edge stays within limits.
void moveEdge(int& moving, int fixed, int delta, int lowest, int highest, bool movingIsLow) {
    int length = movingIsLow ? fixed - (moving + delta) : (moving + delta) - fixed;
    length = std::clamp(length, lowest, std::max(lowest, highest));
    moving = movingIsLow ? fixed - length : fixed + length;
}

class MoveSizeLoop {
public:
    MoveSizeLoop(HWND window, int hit, POINT start, bool byKeyboard)
        : window_(window), hit_(hit), anchor_(start), byKeyboard_(byKeyboard) {}

    bool begin() {
        Window* w = findWindow(window_);
        if (!w) return false;
        start_ = w->rect;
        area_ = mouseArea(*w);
        limits_ = minMaxInfo(*w);
        SendMessage(window_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits_));
        if (byKeyboard_) anchor_ = POINT{0, 0};
        return findWindow(window_) != nullptr;
    }

    void run() {
        runMouseLoop(window_, [this](const MSG& msg, POINT at) { return step(msg, at); });
        if (cancelled_) place(0, 0);
    }

    // Whether the window was taken anywhere before it was let go.
    bool moved() const { return moved_; }

private:
    bool sizing() const { return hit_ != HTCAPTION; }

    bool step(const MSG& msg, POINT at) {
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            if (byKeyboard_) return true;
            at.x = std::clamp<int16_t>(at.x, area_.left, static_cast<int16_t>(area_.right - 1));
            at.y = std::clamp<int16_t>(at.y, area_.top, static_cast<int16_t>(area_.bottom - 1));
            offset_ = POINT{static_cast<int16_t>(at.x - anchor_.x), static_cast<int16_t>(at.y - anchor_.y)};
            place(offset_.x, offset_.y);
            return true;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            return byKeyboard_;
        case WM_LBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            // A click ends moving and sizing from the keyboard where the window stands.
            return !byKeyboard_;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return key(msg.wParam);
        default:
            return true;
        }
    }

    bool key(WPARAM key) {
        if (key == VK_RETURN) return false;
        if (key == VK_ESCAPE) {
            cancelled_ = true;
            return false;
        }
        int dx = key == VK_LEFT ? -kKeyStep : key == VK_RIGHT ? kKeyStep : 0;
        int dy = key == VK_UP ? -kKeyStep : key == VK_DOWN ? kKeyStep : 0;
        if (!dx && !dy) return true;
        // Sizing from the keyboard: the first arrow chooses the edge that the arrows then move.
        if (sizing() && hit_ == 0) hit_ = dx < 0 ? HTLEFT : dx > 0 ? HTRIGHT : dy < 0 ? HTTOP : HTBOTTOM;
        offset_.x = static_cast<int16_t>(offset_.x + dx);
        offset_.y = static_cast<int16_t>(offset_.y + dy);
        place(offset_.x, offset_.y);
        return true;
    }

    void place(int dx, int dy) {
        if (!findWindow(window_)) return;
        if (dx || dy) moved_ = true;
        if (!sizing()) {
            setWindowPos(window_, 0, start_.left + dx, start_.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
        Edges edges = edgesOf(hit_);
        int left = start_.left, top = start_.top, right = start_.right, bottom = start_.bottom;
        int minX = limits_.ptMinTrackSize.x, maxX = limits_.ptMaxTrackSize.x;
        int minY = limits_.ptMinTrackSize.y, maxY = limits_.ptMaxTrackSize.y;
        if (edges.left) moveEdge(left, right, dx, minX, maxX, true);
        if (edges.right) moveEdge(right, left, dx, minX, maxX, false);
        if (edges.top) moveEdge(top, bottom, dy, minY, maxY, true);
        if (edges.bottom) moveEdge(bottom, top, dy, minY, maxY, false);
        setWindowPos(window_, 0, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    HWND window_;
    int hit_;
    POINT anchor_;
    bool byKeyboard_;
    RECT start_{};
    RECT area_{};
    MINMAXINFO limits_{};
    POINT offset_{0, 0};
    bool cancelled_ = false;
    bool moved_ = false;
};

} // namespace

void trackMoveOrSize(HWND window, int hit, POINT screenPoint, bool byKeyboard) {
    Window* w = findWindow(window);
    if (!w || (w->style & WS_MAXIMIZE)) return;
    bool iconic = (w->style & WS_MINIMIZE) != 0;
    if (hit != HTCAPTION && (iconic || !(w->style & WS_THICKFRAME))) return;
    MoveSizeLoop loop(window, hit, screenPoint, byKeyboard);
    if (!loop.begin()) return;
    loop.run();
    w = findWindow(window);
    if (w && iconic && isChild(*w) && !byKeyboard && !loop.moved())
        SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, '-');
}

} // namespace platform::user
