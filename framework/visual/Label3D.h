// A caption with a light-and-shadow relief, a mnemonic underline, a dotted focus rectangle and grey text
// when disabled: the captions of the 3D controls and bitmap buttons. Its control places it (placeAt) and
// draws it; the relief follows the style's bits 0x01C0.
#pragma once

#include <cstdint>

#include "framework/visual/Label.h"

class Label3D : public Label {
public:
    static constexpr uint32_t reliefMask = 0x01C0;
    // A relief colour that is not drawn.
    static constexpr COLORREF noColour = RGB(0, 0, 255);

    Label3D(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text);

    void setText(const char* newText) override;
    // Draws the caption at its place, with the focus rectangle while focused.
    void draw(const RECT* update) override;

    // Takes the relief of the style's bits 0x01C0; other bits are the control's.
    void setStyle(uint32_t newStyle);
    // Where the caption's text starts.
    void placeAt(int16_t x, int16_t y);
    // The caption's extent with the mnemonic marks removed, plus room for the relief.
    SIZE measure();
    void drawFocus(bool erase);
    // Paints over the caption's text area before its text changes.
    void eraseTextArea();

    uint32_t style = 0;
    COLORREF highlight = RGB(0, 0, 0);
    COLORREF shadow = RGB(0, 0, 0);
    uint16_t disabled = 0;
    uint16_t focus = 0;
    uint16_t hasMnemonic = 0;
    int16_t mnemonicIndex = 0;
    POINT caption{0, 0};

private:
    // The text without mnemonic marks, as drawn; records the mnemonic.
    String shownText();
    void drawText(HDC dc, const String& shown);
};
