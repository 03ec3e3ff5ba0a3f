// Drawing text (text.cpp): the characters' cells painted onto a canvas and recorded as a run, the width
// of a text and the bands of underlines. Nothing outside platform/gdi includes it.
#pragma once

#include "platform/gdi/surface_types.h"

namespace platform::gdi {

class Canvas;
class RealizedFont;

struct TextPaint {
    Pixel foreground = 0;
    Pixel background = 0;
    bool opaque = false; // fill the text's box with the background first
};
// Fills the band (an underline) inside area as part of the text it belongs to.
void fillTextBand(Canvas& canvas, const Box& area, const Box& band, Pixel color);
// Sum of the advances of the characters, in device pixels.
int textWidth(RealizedFont& font, const char* text, int count);
// Draws the characters with the top-left corner of their box at (left, top), surface coordinates, inside
// limit; advances (device pixels) replace the font's when given. Records the run and returns its box.
Box paintText(Canvas& canvas, RealizedFont& font, int left, int top, const char* text, int count,
              const int* advances, const Box& limit, const TextPaint& paint);

} // namespace platform::gdi
