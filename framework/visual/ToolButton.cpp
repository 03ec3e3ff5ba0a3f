/*
 * Builds a tool-bar button from a glyph face and an empty caption, and routes disabling and style
 * changes to the shared ButtonFace code of VisualButton. The parts are joined by holdParts before
 * create makes the window.
 */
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
        // Corners become origin and size: a glyph of 24, 0, 48, 22 is passed as 24, 0, 24, 22.
        if (face)
            face->setGlyphRect(glyph.left, glyph.top, static_cast<int16_t>(glyph.right - glyph.left),
                               static_cast<int16_t>(glyph.bottom - glyph.top));
        holdParts(face, new ButtonCaption(root, fillingItem(), this->style, ""));
    }
    create();
}

void ToolButton::setDisabled(bool flag) {
    disableButtonFace(flag);
}

void ToolButton::setButtonStyle(DWORD newStyle) {
    toggleButtonFace(newStyle);
}
