// The push button of the dialogs (OK and CANCEL): a VisualButton with a ButtonFace that shows one of six
// images of a bitmap side by side and a ButtonCaption. The template class "zBmpBtnClass" makes one without
// a bitmap; a dialog then builds one with its bitmap over that item.
#pragma once

#include <cstdint>

#include "framework/visual/VisualButton.h"

class Bitmap;

class BitmapButton : public VisualButton {
public:
    static constexpr uint16_t imageCount = 6;

    // A new window made at once, for a template item: the face has no bitmap.
    BitmapButton(Window* dialog, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
    // Over the dialog's item with the id, with the item's style, caption and id; the button owns the
    // bitmap (none draws frame, bevel and caption only).
    BitmapButton(Window* dialog, uint16_t controlId, Bitmap* bitmap);
    ~BitmapButton() override;
    // The control factory of "zBmpBtnClass": the template constructor, as dialogs call factories.
    static Window* fromTemplate(Window* dialog, LayoutBox* layout, DWORD style, uint16_t controlId,
                                const char* text, const uint8_t* extra, uint8_t extraCount);

    void setDisabled(bool flag) override;
    void setButtonStyle(DWORD newStyle) override;

    // Its handle is the face's glyph images.
    Bitmap* bitmap = nullptr;

private:
    void buildParts(HBITMAP glyphs);
};
