/*
 * Relays two kinds of message to a frame; true means the message is used up, even when there was
 * no frame to send it to.
 */
#include "framework/visual/forwardToOwnerFrame.h"

#include "platform/api/user.h"

bool forwardToOwnerFrame(const Window* frame, const Event* event, LRESULT& result) {
    if (!event || (event->message != WM_COMMAND && event->message != WM_MENUSELECT)) return false;
    result = 0;
    if (frame && (event->message == WM_MENUSELECT || IsWindow(frame->handle)))
        result = SendMessage(frame->handle, event->message, event->wParam, event->lParam);
    return true;
}
