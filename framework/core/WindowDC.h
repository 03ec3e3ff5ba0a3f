// The display context of a window: GetDC outside painting, BeginPaint and EndPaint while painting.
#pragma once

#include "framework/core/DisplayContext.h"
#include "platform/api/user.h"

class Window;

class WindowDC : public DisplayContext {
public:
    explicit WindowDC(Window* window);

    HDC acquire() override;
    void release() override;
    // While painting: the paint rectangle moved by the window origin.
    RECT updateRect() override;
    void invalidateRegion(HRGN region, BOOL erase) override;
    void invalidateRect(const RECT* rect, BOOL erase) override;
    RECT surfaceRect() override;

    Window* window;
    uint16_t painting = 0;
    PAINTSTRUCT paint{};
};
