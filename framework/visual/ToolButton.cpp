#include "framework/visual/ToolButton.h"

#include "framework/core/Bitmap.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/VisualGroup.h"

ToolButton::ToolButton(Window* bar, LayoutBox* layout, uint32_t style, uint16_t commandId,
                       const Bitmap* strip, RECT glyph)
    : VisualButton(bar, layout, WS_CHILD | style | toolStyle, "", commandId) {
    if (root) {
        auto* face = new ButtonFace(root, fillingItem(), id, this->style,
                                    strip ? static_cast<HBITMAP>(strip->handle) : HBITMAP(0), 1);
        if (face)
            face->setGlyphRect(glyph.left, glyph.top, static_cast<int16_t>(glyph.right - glyph.left),
                               static_cast<int16_t>(glyph.bottom - glyph.top));
        // The caption stays empty and hidden, so that erasing its focus rectangle cannot mark the border.
        auto* caption = new ButtonCaption(root, fillingItem(), this->style, "");
        if (caption) caption->setVisible(false);
        holdParts(face, caption);
    }
    create();
}

ButtonFace* ToolButton::buttonFace() const {
    return dynamic_cast<ButtonFace*>(primary);
}

void ToolButton::setDisabled(bool flag) {
    ButtonFace* face = buttonFace();
    if (!face) return;
    face->disabled = flag ? 1 : 0;
    if (label) label->disabled = face->disabled;
    if (handle) face->draw(nullptr);
}

void ToolButton::setButtonStyle(DWORD newStyle) {
    if (ButtonFace* face = buttonFace()) face->toggle = (newStyle & PushFace::toggleStyle) ? 1 : 0;
}
