/*
 * Supplies a window's device context in two modes: the painting flag picks BeginPaint and
 * EndPaint, otherwise GetDC and ReleaseDC. The flag must keep its value from acquire to release,
 * since release reads it again to choose the matching call.
 */
#include "framework/core/WindowDC.h"

#include "framework/core/Brush.h"
#include "framework/core/Window.h"
#include "platform/api/look.h"

WindowDC::WindowDC(Window* w) : window(w) {
    kind = windowKind;
    // The capabilities come from the window's DC, or its parent's while it has no system window yet.
    HWND from = window->handle ? window->handle : (window->parent ? window->parent->handle : 0);
    HDC dc = GetDC(from);
    readDeviceCaps(dc);
    ReleaseDC(from, dc);
    backgroundColour = GetSysColor(COLOR_WINDOW);
    textColour = GetSysColor(COLOR_WINDOWTEXT);
    // Whatever replaceBrush returns is deleted at once.
    if (auto* solid = new Brush(GetSysColor(COLOR_WINDOW))) delete replaceBrush(solid);
}

HDC WindowDC::acquire() {
    return painting ? BeginPaint(window->handle, &paint) : GetDC(window->handle);
}

void WindowDC::release() {
    if (painting)
        EndPaint(window->handle, &paint);
    else
        ReleaseDC(window->handle, hdc);
}

RECT WindowDC::updateRect() {
    if (!painting) return RECT{0, 0, 0, 0};
    // BeginPaint fills this rectangle, so acquire must come first. A left of 10 with a window
    // origin x of 100 gives 110.
    RECT r = paint.rcPaint;
    r.left = static_cast<int16_t>(r.left + windowOrigin.x);
    r.right = static_cast<int16_t>(r.right + windowOrigin.x);
    r.top = static_cast<int16_t>(r.top + windowOrigin.y);
    r.bottom = static_cast<int16_t>(r.bottom + windowOrigin.y);
    return r;
}

void WindowDC::invalidateRegion(HRGN region, BOOL erase) {
    InvalidateRgn(window->handle, region, erase);
}

void WindowDC::invalidateRect(const RECT* rect, BOOL erase) {
    InvalidateRect(window->handle, rect, erase);
}

RECT WindowDC::surfaceRect() {
    RECT r{0, 0, 0, 0};
    // Without a live system window the rectangle stays empty.
    if (IsWindow(window->handle)) GetClientRect(window->handle, &r);
    return r;
}
