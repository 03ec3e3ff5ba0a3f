// A picture button of a tool bar: a VisualButton whose face shows one glyph rectangle of a strip bitmap,
// with a black border and bevel, no caption and no default ring. A click sends its command id to the bar,
// which passes it on to the frame. The bar owns its buttons as child windows; the strip stays the caller's.
#pragma once

#include <cstdint>

#include "framework/visual/VisualButton.h"

class Bitmap;

class ToolButton : public VisualButton {
public:
    // Added to the style the application passes: the style of a tool-bar button.
    static constexpr uint32_t toolStyle = 0x8000;

    // glyph is the rectangle (left, top, right, bottom) of the strip that the button shows. The window is
    // made at once, hidden, at the layout item's place.
    ToolButton(Window* bar, LayoutBox* layout, uint32_t style, uint16_t commandId, const Bitmap* strip,
               RECT glyph);

    void setDisabled(bool flag) override;
    void setButtonStyle(DWORD newStyle) override;
};
