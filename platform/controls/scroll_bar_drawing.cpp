// Scroll-bar geometry and drawing in the Windows 3.1 look: black-framed grey arrow boxes, a track in the
// scroll-bar colour framed in black, and a raised square thumb; a pressed page area is shown dark.
#include "platform/controls/scroll_bar_drawing.h"

#include <algorithm>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// Turns a range and position into rectangles for the arrows, track and thumb, and paints them.
// Drawing and hit testing both start from scrollBarGeometry, so what is shown and what a press
// hits agree as long as the caller passes the same rectangle and values. scrollPositionAt goes the
// other way, from a thumb offset back to a position, and an empty thumb rectangle is the shared
// sign for a bar that cannot scroll. Nothing is kept between calls.
int along(const RECT& r, bool vertical) {
    return vertical ? r.bottom - r.top : r.right - r.left;
}
int across(const RECT& r, bool vertical) {
    return vertical ? r.right - r.left : r.bottom - r.top;
}

// A part of the bar from `from` to `to` along it, the whole width across it.
RECT span(const RECT& r, bool vertical, int from, int to) {
    // The offsets count from r's own leading edge, so a bar need not start at the origin.
    RECT part;
    if (vertical)
        SetRect(&part, r.left, r.top + from, r.right, r.top + to);
    else
        SetRect(&part, r.left + from, r.top, r.left + to, r.bottom);
    return part;
}

void drawBox(HDC dc, const RECT& r, bool pressed) {
    fillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
    frameSolid(dc, r, GetSysColor(COLOR_WINDOWFRAME));
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    // A pressed box gets a shadow along its top and left inner lines in place of the raised edge.
    if (pressed) {
        drawHorizontal(dc, inner.left, inner.right, inner.top, GetSysColor(COLOR_BTNSHADOW));
        drawVertical(dc, inner.left, inner.top, inner.bottom, GetSysColor(COLOR_BTNSHADOW));
    } else {
        drawRaisedEdge(dc, inner, 1);
    }
}

} // namespace

ScrollBarGeometry scrollBarGeometry(const RECT& r, bool vertical, int minimum, int maximum, int position) {
    ScrollBarGeometry g;
    g.vertical = vertical;
    int length = std::max(0, along(r, vertical));
    // The arrows are square until the bar is too short, then each takes half. A bar 16 across and
    // 100 long gets arrows of 16, one 20 long gets arrows of 10.
    int arrow = std::min(across(r, vertical), length / 2);
    g.lineUp = span(r, vertical, 0, arrow);
    g.lineDown = span(r, vertical, length - arrow, length);
    // The boxes share their black border lines with the track.
    int overlap = arrow > 0 ? 1 : 0;
    g.track = span(r, vertical, arrow - overlap, length - arrow + overlap);
    int trackLength = along(g.track, vertical);
    int thumb = arrow;
    // The thumb needs at least two pixels of travel, otherwise its rectangle stays empty. An empty
    // range stops here too, before the division by it.
    if (maximum > minimum && trackLength >= thumb + 2) {
        int p = std::clamp(position, minimum, maximum);
        int room = trackLength - thumb;
        // The wide product keeps large ranges from overflowing. With a track from 15 to 85 and a
        // thumb of 16, room is 54, so position 50 of 0 to 100 gives offset 27 and a thumb from 42
        // to 58. Rounding down lets the thumb touch the far end at the maximum alone.
        int offset = static_cast<int>(static_cast<long long>(room) * (p - minimum) / (maximum - minimum));
        // span adds r's edge again, so the track's start is first made relative to r.
        int start = (vertical ? g.track.top - r.top : g.track.left - r.left) + offset;
        g.thumb = span(r, vertical, start, start + thumb);
    }
    return g;
}

ScrollPart scrollPartAt(const ScrollBarGeometry& g, POINT p) {
    // The arrows are tested first because their inner border line also belongs to the track, and
    // to a thumb resting at that end.
    if (PtInRect(&g.lineUp, p)) return ScrollPart::LineUp;
    if (PtInRect(&g.lineDown, p)) return ScrollPart::LineDown;
    if (PtInRect(&g.thumb, p)) return ScrollPart::Thumb;
    if (!PtInRect(&g.track, p) || IsRectEmpty(&g.thumb)) return ScrollPart::None;
    int at = g.vertical ? p.y : p.x;
    return at < (g.vertical ? g.thumb.top : g.thumb.left) ? ScrollPart::PageUp : ScrollPart::PageDown;
}

int scrollPositionAt(const ScrollBarGeometry& g, int minimum, int maximum, int offset) {
    int thumb = along(g.thumb, g.vertical);
    int room = along(g.track, g.vertical) - thumb;
    if (room <= 0 || maximum <= minimum) return minimum;
    // A drag past either end is held there, giving exactly minimum or maximum.
    offset = std::clamp(offset, 0, room);
    // Half of room is added to round to the nearest position: offset 27 of 54 over 0 to 100 is
    // 2727 / 54, which is 50.
    return minimum +
           static_cast<int>((static_cast<long long>(offset) * (maximum - minimum) + room / 2) / room);
}

void drawScrollBar(HDC dc, const RECT& r, const ScrollBarLook& look) {
    ScrollBarGeometry g = scrollBarGeometry(r, look.vertical, look.minimum, look.maximum, look.position);
    if (!look.upEnabled && !look.downEnabled) g.thumb = RECT{0, 0, 0, 0};
    fillSolid(dc, g.track, GetSysColor(COLOR_SCROLLBAR));
    frameSolid(dc, g.track, GetSysColor(COLOR_WINDOWFRAME));
    if (!IsRectEmpty(&g.thumb) &&
        (look.pressed == ScrollPart::PageUp || look.pressed == ScrollPart::PageDown)) {
        RECT inside = g.track;
        // The inset is across the bar only, which keeps the long frame lines visible. The end line
        // this fill covers is redrawn by the arrow box afterwards.
        InflateRect(&inside, look.vertical ? -1 : 0, look.vertical ? 0 : -1);
        RECT page = inside;
        if (look.pressed == ScrollPart::PageUp) {
            if (look.vertical)
                page.bottom = g.thumb.top;
            else
                page.right = g.thumb.left;
        } else {
            if (look.vertical)
                page.top = g.thumb.bottom;
            else
                page.left = g.thumb.right;
        }
        fillSolid(dc, page, GetSysColor(COLOR_WINDOWFRAME));
    }
    drawBox(dc, g.lineUp, look.pressed == ScrollPart::LineUp);
    drawBox(dc, g.lineDown, look.pressed == ScrollPart::LineDown);
    // Without a thumb both arrows are drawn disabled, even if their own flags are set.
    bool hasThumb = !IsRectEmpty(&g.thumb);
    drawArrow(dc, g.lineUp, look.vertical ? ArrowDirection::Up : ArrowDirection::Left,
              look.upEnabled && hasThumb);
    drawArrow(dc, g.lineDown, look.vertical ? ArrowDirection::Down : ArrowDirection::Right,
              look.downEnabled && hasThumb);
    if (hasThumb) {
        drawBox(dc, g.thumb, false);
        if (look.focused) {
            RECT focus = g.thumb;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    }
}

UINT scrollCodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp:
        return SB_LINEUP;
    case ScrollPart::LineDown:
        return SB_LINEDOWN;
    case ScrollPart::PageUp:
        return SB_PAGEUP;
    case ScrollPart::PageDown:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

bool scrollPartEnabled(ScrollPart part, bool hasRange, UINT disabledArrows) {
    if (!hasRange || (disabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return false;
    if (part == ScrollPart::LineUp || part == ScrollPart::PageUp) return !(disabledArrows & ESB_DISABLE_LTUP);
    if (part == ScrollPart::LineDown || part == ScrollPart::PageDown)
        return !(disabledArrows & ESB_DISABLE_RTDN);
    // The thumb still acts with one side disabled. None also gets true here, so callers rule it
    // out beforehand.
    return true;
}

} // namespace platform::controls
