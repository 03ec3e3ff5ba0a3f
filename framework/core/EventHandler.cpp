/*
 * Unpacks an Event into the arguments of the system's default window procedure.
 */
#include "framework/core/EventHandler.h"

#include "platform/api/user.h"

LRESULT EventHandler::defaultProc(const Event* event) {
    if (!event) return 0;
    return DefWindowProc(event->window, event->message, event->wParam, event->lParam);
}
