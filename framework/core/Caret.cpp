/*
 * Builds the system caret from the stored shape, size and position on show, and destroys it on
 * hide.
 */
#include "framework/core/Caret.h"

#include "framework/core/Bitmap.h"
#include "framework/core/Window.h"
#include "platform/api/user.h"

void Caret::show() {
    CreateCaret(window->handle,
                shape ? static_cast<HBITMAP>(shape->handle) : static_cast<HBITMAP>(solidOrGray), width,
                height);
    SetCaretPos(x, y);
    // The blink time is system-wide, so it must be read before the next call overwrites it, or
    // hide would have nothing to restore.
    savedBlinkTime = static_cast<uint16_t>(GetCaretBlinkTime());
    SetCaretBlinkTime(blinkTime);
    if (visible > 0) ShowCaret(window->handle);
    active = 1;
}

void Caret::hide() {
    active = 0;
    SetCaretBlinkTime(savedBlinkTime);
    DestroyCaret();
}
