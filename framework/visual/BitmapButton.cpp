/*
 * Composes a push button from a ButtonFace and a ButtonCaption that share one root group. Both
 * constructors go through buildParts, one before it creates a new window, the other over an
 * existing dialog item that it then has repainted. Later changes of state or style are handed on
 * to the face.
 */
#include "framework/visual/BitmapButton.h"

#include "framework/core/Bitmap.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/VisualGroup.h"

BitmapButton::BitmapButton(Window* dialog, LayoutBox* layout, DWORD style, const char* caption,
                           uint16_t controlId)
    : VisualButton(dialog, layout, style, caption, controlId) {
    bitmapButton = 1;
    buildParts(0);
    create();
}

BitmapButton::BitmapButton(Window* dialog, uint16_t controlId, Bitmap* bitmap)
    : VisualButton(dialog, controlId), bitmap(bitmap) {
    bitmapButton = 1;
    buildParts(bitmap ? static_cast<HBITMAP>(bitmap->handle) : 0);
    if (handle) InvalidateRect(handle, nullptr, TRUE);
}

Window* BitmapButton::fromTemplate(Window* dialog, LayoutBox* layout, DWORD style, uint16_t controlId,
                                   const char* text, const uint8_t*, uint8_t) {
    return new BitmapButton(dialog, layout, style, text, controlId);
}

BitmapButton::~BitmapButton() {
    // The face holds just the raw handle and deletes nothing but its own disabled copy, so the
    // bitmap has to be freed here; deleting null does nothing.
    delete bitmap;
}

void BitmapButton::buildParts(HBITMAP glyphs) {
    if (!root) return;
    auto* face = new ButtonFace(root, fillingItem(), id, style, glyphs, imageCount);
    auto* caption = new ButtonCaption(root, fillingItem(), style, title.text());
    // The caption has its own disabled flag to set, while the face also finds WS_DISABLED in the
    // style it was given.
    if (caption && (style & WS_DISABLED)) caption->disabled = 1;
    holdParts(face, caption);
}

void BitmapButton::setDisabled(bool flag) {
    disableButtonFace(flag);
}

void BitmapButton::setButtonStyle(DWORD newStyle) {
    toggleButtonFace(newStyle);
}
