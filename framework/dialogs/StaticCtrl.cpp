/*
 * Creates a static control and, for the icon type, loads the icon and sets the layout size before
 * the window is made. Painting is taken over only while an icon is loaded.
 */
#include "framework/dialogs/StaticCtrl.h"

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "platform/api/gdi.h"

StaticCtrl::StaticCtrl(Window* parent, LayoutBox* layout, DWORD staticStyle, const char* text,
                       uint16_t controlId)
    : CtrlWindow(parent, layout, staticStyle, text, controlId) {
    kind = staticText;
    className = "static";
    style |= WS_CHILD | WS_VISIBLE;
    // The low bits hold a type number, not flags: testing SS_ICON (3) as a bit mask would also
    // match SS_RIGHT (2).
    if ((style & 0xF) == SS_ICON) {
        icon = LoadIcon(Application::instanceHandle(), title.text());
        if (this->layout) this->layout->size = SIZE{32, 32};
    }
    CtrlWindow::create();
}

LRESULT StaticCtrl::defaultProc(const Event* event) {
    if (event && event->message == WM_PAINT && icon) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(handle, &paint);
        DrawIcon(dc, 0, 0, icon);
        EndPaint(handle, &paint);
        return 0;
    }
    return CtrlWindow::defaultProc(event);
}
