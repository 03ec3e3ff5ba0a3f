// The caret a pane shows while it has the focus. Showing it sets the caret's blink time; hiding it restores
// the system's blink time that was in force when it was shown.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class Bitmap;
class Window;

class Caret : public HeapObject {
public:
    explicit Caret(Window* window) : window(window) {}

    void show();
    void hide();

    Window* window;
    Bitmap* shape = nullptr;  // not owned
    uint16_t solidOrGray = 0; // the caret bitmap without a shape: 0 solid, 1 gray
    int16_t width = 0;
    int16_t height = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t visible = 0;
    uint16_t blinkTime = 0;
    uint16_t savedBlinkTime = 0;
    uint16_t active = 0;
};
