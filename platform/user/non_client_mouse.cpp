// What the default window procedure does with the mouse on the frame and with the frame's system
// commands: a press on the caption moves the window and one on a sizing frame sizes it (SC_MOVE and
// SC_SIZE, with the hit code in the command's low bits); the minimise and maximise boxes push in while
// held and act when let go over them; a press on a scroll bar runs its loop (SC_VSCROLL, SC_HSCROLL); a
// double click on the caption maximises or restores (the menu loop closes the window on a double click
// on the system-menu box).
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// The command's low four bits carry the hit code of the press that started it; none means the keyboard.
constexpr WPARAM kCommandMask = 0xFFF0;

// The sizing hit codes in the order of the low bits of SC_SIZE: left, right, top, top left, top right,
// bottom, bottom left, bottom right, as one more than their distance from HTLEFT.
WPARAM sizeCommand(int hit) {
    if (hit == HTGROWBOX) hit = HTBOTTOMRIGHT;
    return SC_SIZE | static_cast<WPARAM>(hit - HTSIZEFIRST + 1);
}

RECT boxRect(const NonClientLayout& layout, CaptionBox box) {
    return box == CaptionBox::Minimize ? layout.minimizeBox : layout.maximizeBox;
}

void drawCaptionPressed(HWND window, CaptionBox pressed) {
    Window* w = findWindow(window);
    if (!w || !isShownOnScreen(*w)) return;
    HDC dc = GetWindowDC(window);
    drawCaption(dc, *w, nonClientLayout(*w), pressed);
    ReleaseDC(window, dc);
}

// The box pushes in under the mouse and comes out when the mouse leaves it; true when the button was
// let go over it.
bool trackCaptionBox(HWND window, CaptionBox box) {
    bool over = true;
    drawCaptionPressed(window, box);
    bool chosen = false;
    runMouseLoop(window, [&](const MSG& msg, POINT at) {
        Window* w = findWindow(window);
        if (!w) return false;
        RECT r = offsetRect(boxRect(nonClientLayout(*w), box), screenWindowRect(*w).left,
                            screenWindowRect(*w).top);
        bool inside = PtInRect(&r, at) != FALSE;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
            chosen = inside;
            return false;
        }
        if (inside != over) {
            over = inside;
            drawCaptionPressed(window, over ? box : CaptionBox::None);
        }
        return true;
    });
    drawCaptionPressed(window, CaptionBox::None);
    return chosen;
}

void pressCaptionBox(HWND window, CaptionBox box, LPARAM point) {
    if (!trackCaptionBox(window, box)) return;
    Window* w = findWindow(window);
    if (!w) return;
    WPARAM command = box == CaptionBox::Minimize ? SC_MINIMIZE
                     : (w->style & WS_MAXIMIZE)  ? SC_RESTORE
                                                 : SC_MAXIMIZE;
    SendMessage(window, WM_SYSCOMMAND, command, point);
}

bool buttonDown(HWND window, const Window& w, int hit, LPARAM point) {
    switch (hit) {
    case HTCAPTION:
        SendMessage(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, point);
        return true;
    case HTMINBUTTON:
        pressCaptionBox(window, CaptionBox::Minimize, point);
        return true;
    case HTMAXBUTTON:
        pressCaptionBox(window, CaptionBox::Maximize, point);
        return true;
    case HTVSCROLL:
        SendMessage(window, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, point);
        return true;
    case HTHSCROLL:
        SendMessage(window, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, point);
        return true;
    default:
        if ((hit >= HTSIZEFIRST && hit <= HTSIZELAST) || hit == HTGROWBOX) {
            if ((w.style & WS_THICKFRAME) && !(w.style & (WS_MAXIMIZE | WS_MINIMIZE)))
                SendMessage(window, WM_SYSCOMMAND, sizeCommand(hit), point);
            return true;
        }
        return false;
    }
}

bool doubleClick(HWND window, const Window& w, int hit, LPARAM point) {
    switch (hit) {
    case HTCAPTION:
        if (w.style & WS_MINIMIZE) {
            SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, point);
        } else if (w.style & WS_MAXIMIZEBOX) {
            SendMessage(window, WM_SYSCOMMAND, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, point);
        }
        return true;
    default:
        // A second press in quick succession on a box or a bar is a press like the first.
        return buttonDown(window, w, hit, point);
    }
}

bool systemCommand(HWND window, WPARAM command, LPARAM point) {
    int hit = static_cast<int>(command & ~kCommandMask);
    POINT at = MAKEPOINT(point);
    switch (command & kCommandMask) {
    case SC_MOVE:
        trackMoveOrSize(window, HTCAPTION, at, hit == 0);
        return true;
    case SC_SIZE:
        trackMoveOrSize(window, hit == 0 ? 0 : HTSIZEFIRST + hit - 1, at, hit == 0);
        return true;
    case SC_VSCROLL:
    case SC_HSCROLL:
        trackWindowScrollBar(window, (command & kCommandMask) == SC_VSCROLL, at);
        return true;
    default:
        return false;
    }
}

} // namespace

bool nonClientDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    Window* w = findWindow(window);
    if (!w) return false;
    switch (message) {
    case WM_NCCREATE:
    case WM_NCDESTROY:
        // A handle used again starts with the default bars.
        forgetWindowScrollBars(window);
        return false;
    case WM_NCLBUTTONDOWN:
        return buttonDown(window, *w, static_cast<int16_t>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK:
        return doubleClick(window, *w, static_cast<int16_t>(wParam), lParam);
    case WM_SYSCOMMAND:
        return systemCommand(window, wParam, lParam);
    default:
        return false;
    }
}

} // namespace platform::user
