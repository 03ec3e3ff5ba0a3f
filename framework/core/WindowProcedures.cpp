/*
 * Routes a window's messages to its framework object. genericWindowProc finds the object in the
 * WinMap, offers commands and menu messages to the attached handler set and the bindings, and
 * passes the rest to sharedProcedureStep, which calls the matching handler or the message
 * bindings. A nonzero result means the message is taken; zero sends it on to defaultProc.
 */
#include "framework/core/WindowProcedures.h"

#include "framework/core/Application.h"
#include "framework/core/HandlerSet.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/WinMap.h"
#include "framework/core/Window.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {

Window* objectOf(HWND window) {
    return application && application->winMap ? application->winMap->find(window) : nullptr;
}

} // namespace

HandlerSet* attachedHandlerSet(Window& window) {
    if (!(window.boundClasses & Window::handlerSetAttached)) return nullptr;
    // The flag alone is not enough: a window that is no MenuWindow gives none.
    auto* menuWindow = dynamic_cast<MenuWindow*>(&window);
    return menuWindow ? menuWindow->handlerSet() : nullptr;
}

HBRUSH controlColourBrush(Window& window, const Event& event) {
    // With 0 the message goes on to the default procedure, which chooses the colours.
    if (event.highWord() == CTLCOLOR_MSGBOX) return 0;
    Window* child = nullptr;
    {
        ObjectList::Iterator it(window.children);
        while (auto* c = static_cast<Window*>(it.next()))
            if (c->handle == event.lowWord()) {
                child = c;
                break;
            }
    }
    if (!child) return 0;
    return sharedControlBrushFor(child->background, child->parent ? child->parent : &window,
                                 static_cast<HDC>(event.wParam));
}

// The brush stays in sharedControlBrush, and the next call that gets past the noBackground test
// deletes it, so a caller must neither delete it nor keep it.
HBRUSH sharedControlBrushFor(COLORREF colour, const Window* parent, HDC dc) {
    if (colour == noBackground) return 0;
    if (colour == parentBackground) colour = parent ? parent->background : GetSysColor(COLOR_WINDOW);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, colour);
    if (sharedControlBrush) DeleteObject(sharedControlBrush);
    sharedControlBrush = CreateSolidBrush(colour);
    return sharedControlBrush;
}

void systemWindowDestroyed(Window& window) {
    window.flags |= Window::systemWindowDestroyed;
    HWND handle = window.handle;
    // The map entry goes before the object does, so that a later message for this handle cannot
    // find a deleted object.
    if (application && application->winMap) application->winMap->remove(handle);
    if (window.flags & Window::autoDelete) delete &window;
}

ProcedureStep sharedProcedureStep(Window& window, const Event& event) {
    ProcedureStep step;
    switch (event.message) {
    case WM_MOVE:
        // onMove runs before the layout item takes the new position, so a handler still finds the
        // old one there. The casts below keep the sign: a word of 0xFFF6 becomes -10.
        step.result = window.onMove(event);
        if (window.layout)
            window.layout->position =
                POINT{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
        break;
    case WM_SIZE:
        step.result = window.onSize(event);
        // The children are arranged after onSize, whatever it returned.
        window.arrangeChildren(event);
        break;
    case WM_ACTIVATE:
        step.result = window.onActivate(event);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        step.result = window.onFocus(event);
        break;
    case WM_CLOSE:
        step.result = window.onClose(event);
        break;
    case WM_ERASEBKGND:
        step.result = window.onEraseBackground(&event);
        break;
    case WM_CTLCOLOR:
        if (HBRUSH brush = controlColourBrush(window, event)) return ProcedureStep{true, brush, 0};
        break;
    case WM_SETCURSOR:
    case WM_NCHITTEST:
        break;
    case WM_NCDESTROY:
        systemWindowDestroyed(window); // the object may be gone now
        // Uses the Event alone, and returnNow keeps the caller from touching the window again.
        return ProcedureStep{true, DefWindowProc(event.window, event.message, event.wParam, event.lParam), 0};
    case WM_TIMER:
        if (application) application->tickTimers();
        break;
    case WM_MOUSEMOVE:
        if (window.cursor.handle) SetCursor(window.cursor.handle);
        step.result = window.onMouseMove(event);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        step.result = window.onButtonDown(event);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        step.result = window.onButtonUp(event);
        break;
    // Message bindings get just the messages without a case above, so a binding for WM_SIZE is not
    // reached from here.
    default:
        step.result = static_cast<int16_t>(window.dispatchBound(event));
        break;
    }
    return step;
}

Window* windowObject(HWND window) {
    return objectOf(window);
}

LRESULT genericWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* object = objectOf(handle);
    // Messages that arrive before the window enters the WinMap, or after it has left, get the
    // default treatment.
    if (!object) return DefWindowProc(handle, message, wParam, lParam);
    Window& window = *object;
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_COMMAND:
        // The menu comes first, then the command bindings, then onCommand; the first to take the
        // command ends the search.
        if (HandlerSet* menu = attachedHandlerSet(window); menu && menu->dispatch(event)) return 0;
        if (window.dispatchCommand(event)) return 0;
        result = window.onCommand(event);
        break;
    case WM_INITMENU:
    case WM_MENUSELECT:
        // Unlike a command, a menu message that is taken returns the handler set's own number
        // instead of 0.
        if (HandlerSet* menu = attachedHandlerSet(window))
            if (int taken = menu->dispatch(event)) return taken;
        result = static_cast<int16_t>(window.dispatchBound(event));
        break;
    default: {
        ProcedureStep step = sharedProcedureStep(window, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    if (result != 0) return 0;
    return window.defaultProc(&event);
}
