// The geometry and the Windows 3.1 look of a scroll bar: two arrow boxes at the ends, the track between
// them and the square thumb, and what a press on each part does. The "scrollbar" control and the window
// scroll bars of the non-client area share it: a layer-internal header, included by nothing outside
// platform/.
#pragma once

#include "platform/api/types.h"

namespace platform::controls {

enum class ScrollPart : uint8_t { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarGeometry {
    bool vertical = true;
    RECT lineUp{};   // the up or left arrow box
    RECT lineDown{}; // the down or right arrow box
    RECT track{};    // between the arrows
    RECT thumb{};    // empty when the range is empty or the bar too short for a thumb
};

// Where the parts of a bar lie in r, for the range and position (a position outside the range is held at
// its nearest end).
ScrollBarGeometry scrollBarGeometry(const RECT& r, bool vertical, int minimum, int maximum, int position);
ScrollPart scrollPartAt(const ScrollBarGeometry& geometry, POINT p);
// The position a thumb dragged so that its leading edge lies at `offset` pixels into the track stands for.
int scrollPositionAt(const ScrollBarGeometry& geometry, int minimum, int maximum, int offset);

// The code a press on an arrow or a page area sends (SB_LINEUP ... SB_PAGEDOWN); SB_ENDSCROLL for the rest.
UINT scrollCodeOf(ScrollPart part);
// Whether a press on the part acts: nothing does on a bar without a range, the ESB_DISABLE_LTUP and
// ESB_DISABLE_RTDN bits stop the arrow and the page area on their side, and with both set the bar is
// disabled as a whole, its thumb included.
bool scrollPartEnabled(ScrollPart part, bool hasRange, UINT disabledArrows);

struct ScrollBarLook {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool vertical = true;
    // A bar with neither arrow enabled is disabled as a whole and shows no thumb.
    bool upEnabled = true;
    bool downEnabled = true;
    ScrollPart pressed = ScrollPart::None; // drawn pushed in while the mouse holds it
    bool focused = false;                  // a control with the focus outlines its thumb
};

void drawScrollBar(HDC dc, const RECT& r, const ScrollBarLook& look);

} // namespace platform::controls
