// The system clipboard as the text pane uses it: emptied, then given the copied lines as CF_TEXT, opened for
// the main frame window. Owned by its text pane.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/EventHandler.h"
#include "platform/api/types.h"

class Window;

class Clipboard : public EventHandler {
public:
    explicit Clipboard(Window* owner) : owner(owner) {}

    void emptyClipboard();
    // Hands the bytes over as CF_TEXT, up to the first NUL among them: the clipboard's text ends there. Does
    // nothing when the clipboard cannot be opened or the memory cannot be had.
    void putText(const char* text, size_t length);

    bool hasBitmap() const;
    bool hasText() const;
    bool hasFormat(UINT format) const;

    int16_t opened = 0; // the result of the last attempt to open the clipboard
    Window* owner;

private:
    bool open();
};
