// The face of a push button: a grey face with a black border and a raised, latched or pressed bevel, and a
// glyph, either one of six images side by side in a bitmap (dialog buttons) or one rectangle of a strip of
// glyphs (tool-bar buttons). A disabled glyph rectangle is drawn from a dithered copy made once.
#pragma once

#include <cstdint>

#include "framework/visual/PushFace.h"

class ButtonCaption;
class LayoutItem;

class ButtonFace : public PushFace {
public:
    static constexpr uint32_t imageMask = 0x0030;
    static constexpr uint32_t ringMargin = 0x1000;
    static constexpr uint32_t noCaption = 0x4000;
    static constexpr uint32_t noFrame = 0x2000 | 0x4000;
    // bevel types
    static constexpr int raised = 0;
    static constexpr int pressed = 1;
    static constexpr int latchedBevel = 3;

    // imageCount: 6 for a six-image bitmap, 1 for a glyph rectangle (setGlyphRect). The bitmap stays the
    // caller's.
    ButtonFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style, HBITMAP bitmap,
               uint16_t imageCount);
    // Deletes the disabled copy.
    ~ButtonFace() override;

    void drawNormal() override;
    void drawLatched() override;
    void drawPressed() override;

    // What lies inside the frame and the bevel of a button (the whole rectangle inside the ring margin for
    // the frameless styles): glyph and caption are cut to it, so that a block taller or wider than the
    // button does not cover the frame. A pressed bevel leaves more room, into which the glyph moves.
    static RECT inside(const LayoutItem& item, uint32_t style, bool pressedLook);

    void setGlyphRect(int16_t left, int16_t top, int16_t width, int16_t height);
    SIZE glyphSize() const;
    bool isDisabled() const;

    HBITMAP bitmap;
    uint16_t imageCount;
    RECT glyphRect{0, 0, 0, 0}; // left, top, width, height within the bitmap
    uint16_t usesGlyphRect = 0;
    uint16_t disabled = 0;
    uint16_t defaultRing = 0;
    HBITMAP disabledCopy = 0;
    POINT glyphAt{0, 0};
    // Given its state and glyph size at each drawing, and redrawn after the glyph.
    ButtonCaption* caption = nullptr;

private:
    // The table's glyph types for the style's image bits 0x00, 0x10, 0x20, 0x30.
    void paint(uint16_t newState, int bevel, const int (&types)[4], int shift);
    void placeGlyph();
    void drawFrame(HDC dc, int bevel) const;
    void drawGlyph(HDC dc, int type, int shift);
    HBITMAP disabledGlyph(HDC dc);
};
