// The caption of a bitmap or tool-bar button: a 3D caption placed beside, above or below the glyph of its
// face, moved by one pixel down and right while the face is pressed.
#pragma once

#include <cstdint>

#include "framework/visual/Label3D.h"

class ButtonCaption : public Label3D {
public:
    static constexpr uint32_t focusStyle = 0x8000;
    static constexpr uint32_t noCaption = 0x4000;

    ButtonCaption(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text);

    // Places the caption in the button's rectangle (its layout item) after the arrangement of the style,
    // then draws it on the face colour; a caption that does not fit is not drawn.
    void draw(const RECT* update) override;
    // The focus rectangle alone, drawn or erased as the focus changes, cut like the caption to the inside of
    // the button's frame and bevel.
    void drawFocusInside(bool erase);

    uint16_t hasGlyph = 0;
    // The glyph's size, from the face's last drawing.
    SIZE glyph{0, 0};
    uint16_t faceState = 1;

private:
    // False when the caption does not fit.
    bool place();
    // Draws with the clip cut to the inside of the frame and bevel.
    template <typename Drawing> void inside(Drawing drawing);
};
