// What the 3D controls' marks and frames draw with: the fixed colours of the 3D look and a line that, as
// the system's line drawing does, ends before its end point.
#pragma once

#include "platform/api/gdi.h"

namespace relief {

constexpr COLORREF light = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);

// With the selected pen.
inline void line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

// Two segments, the second from the first's end point.
inline void line(HDC dc, int x0, int y0, int x1, int y1, int x2, int y2) {
    line(dc, x0, y0, x1, y1);
    LineTo(dc, x2, y2);
}

} // namespace relief
