// The caret: one per program, owned by a window, drawn by inverting its rectangle in the owner's client
// area and blinking by a layer timer. Painting hides it around BeginPaint/EndPaint so that a repaint never
// leaves a stale inverted rectangle behind.
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/user/painting.h"

namespace {

constexpr UINT defaultBlinkMs = 530;

struct CaretState {
    HWND owner = 0;
    int width = 0;
    int height = 0;
    bool grey = false;
    POINT position{0, 0};
    int hideCount = 0; // the caret shows while this is 0
    bool drawn = false;
    UINT blinkMs = defaultBlinkMs;
    UINT timer = 0;
};

CaretState caret;

void invert() {
    HDC dc = GetDC(caret.owner);
    if (!dc) return;
    if (caret.grey) {
        HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
        PatBlt(dc, caret.position.x, caret.position.y, caret.width, caret.height, PATINVERT);
        SelectObject(dc, old);
    } else {
        PatBlt(dc, caret.position.x, caret.position.y, caret.width, caret.height, DSTINVERT);
    }
    ReleaseDC(caret.owner, dc);
    caret.drawn = !caret.drawn;
}

void erase() {
    if (caret.drawn && IsWindow(caret.owner)) invert();
    caret.drawn = false;
}

void stopBlinking() {
    if (caret.timer) KillTimer(0, caret.timer);
    caret.timer = 0;
}

void blink(HWND, UINT, UINT, DWORD) {
    if (!caret.owner) return;
    if (!IsWindow(caret.owner)) {
        // The owner went away without destroying its caret.
        stopBlinking();
        caret = CaretState{.blinkMs = caret.blinkMs};
        return;
    }
    if (caret.hideCount == 0) invert();
}

// Shows the caret at once and starts a full blink period, so that it stays visible while the user types.
void showNow() {
    if (!caret.drawn) invert();
    stopBlinking();
    caret.timer = SetTimer(0, 0, caret.blinkMs, blink);
}

bool ownedBy(HWND window) {
    return caret.owner && (window == 0 || window == caret.owner);
}

} // namespace

void CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
    if (!IsWindow(window)) return;
    DestroyCaret();
    caret.owner = window;
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    caret.grey = bitmap == 1;
    caret.position = POINT{0, 0};
    caret.hideCount = 1; // a new caret is hidden until ShowCaret
    caret.drawn = false;
}

void DestroyCaret() {
    if (!caret.owner) return;
    erase();
    stopBlinking();
    caret = CaretState{.blinkMs = caret.blinkMs};
}

void HideCaret(HWND window) {
    if (!ownedBy(window)) return;
    if (caret.hideCount++ == 0) {
        erase();
        stopBlinking();
    }
}

void ShowCaret(HWND window) {
    if (!ownedBy(window) || caret.hideCount == 0) return;
    if (--caret.hideCount == 0) showNow();
}

void SetCaretPos(int x, int y) {
    if (!caret.owner) return;
    erase();
    caret.position = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    if (caret.hideCount == 0) showNow();
}

void GetCaretPos(LPPOINT point) {
    if (point) *point = caret.position;
}

UINT GetCaretBlinkTime() {
    return caret.blinkMs;
}

void SetCaretBlinkTime(UINT ms) {
    caret.blinkMs = ms ? ms : defaultBlinkMs;
    if (caret.timer) {
        stopBlinking();
        caret.timer = SetTimer(0, 0, caret.blinkMs, blink);
    }
}

namespace platform::user {

void hideCaretForPaint(HWND window) {
    if (caret.owner == window) HideCaret(window);
}

void showCaretAfterPaint(HWND window) {
    if (caret.owner == window) ShowCaret(window);
}

} // namespace platform::user
