// The system's Choose Font dialog behind one call: the font block (a LOGFONT followed by the point size in
// tenths of a point) is shown at the start and receives the choice.
#pragma once

#include <cstdint>

#include "framework/core/Font.h"

class Window;

struct FontChoice {
    FontRecord* font; // the caller's block, or one allocated here that the caller then owns (heapFree)
    COLORREF colour;
    int16_t ok;
};

FontChoice& askFont(Window* owner, COLORREF initialColour, FontRecord* font, FontChoice& choice);
