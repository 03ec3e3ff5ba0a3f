/*
 * Shows a system message box, passing handle 0 when there is no owner.
 */
#include "framework/core/showMessage.h"

#include "framework/core/Window.h"
#include "platform/api/user.h"

int showMessage(Window* owner, const char* text, const char* caption, UINT type) {
    return MessageBox(owner ? owner->handle : 0, text, caption, type);
}
