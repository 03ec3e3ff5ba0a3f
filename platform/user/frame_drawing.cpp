// The window's frame in the Windows 3.1 look: a black border line; a sizing frame of the border colour
// between black lines, with notches where its corners end; a dialog frame of the caption's colour
// between black lines.
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"

namespace platform::user {

namespace {

void fill(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
    RECT r = makeRect(left, top, right, bottom);
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

// A ring of the given thickness just inside r.
void ring(HDC dc, const RECT& r, int thicknessX, int thicknessY, int colorIndex) {
    fill(dc, r.left, r.top, r.right, r.top + thicknessY, colorIndex);
    fill(dc, r.left, r.bottom - thicknessY, r.right, r.bottom, colorIndex);
    fill(dc, r.left, r.top, r.left + thicknessX, r.bottom, colorIndex);
    fill(dc, r.right - thicknessX, r.top, r.right, r.bottom, colorIndex);
}

// The notches across a sizing frame mark where its corners, which size two edges at once, end: as far
// along each edge as the caption is high, the same extent as the hit test's.
void drawCornerNotches(HDC dc, int windowWidth, int windowHeight, const NonClientLayout& layout) {
    int corner = GetSystemMetrics(SM_CYCAPTION) + layout.frameY;
    int fx = layout.frameX, fy = layout.frameY;
    for (int x : {corner - 1, windowWidth - corner}) {
        fill(dc, x, 0, x + 1, fy, COLOR_WINDOWFRAME);
        fill(dc, x, windowHeight - fy, x + 1, windowHeight, COLOR_WINDOWFRAME);
    }
    for (int y : {corner - 1, windowHeight - corner}) {
        fill(dc, 0, y, fx, y + 1, COLOR_WINDOWFRAME);
        fill(dc, windowWidth - fx, y, windowWidth, y + 1, COLOR_WINDOWFRAME);
    }
}

} // namespace

void drawFrame(HDC dc, const Window& w, const NonClientLayout& layout) {
    int fx = layout.frameX, fy = layout.frameY;
    if (fx <= 0 || fy <= 0) return;
    RECT whole = makeRect(0, 0, width(w.rect), height(w.rect));
    ring(dc, whole, 1, 1, COLOR_WINDOWFRAME);
    if (fx == 1 && fy == 1) return;
    int band = layout.thickFrame ? (w.captionActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                 : (w.captionActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    RECT inside = whole;
    InflateRect(&inside, -1, -1);
    ring(dc, inside, fx - 2, fy - 2, band);
    InflateRect(&inside, -(fx - 2), -(fy - 2));
    ring(dc, inside, 1, 1, COLOR_WINDOWFRAME);
    if (layout.thickFrame && !(w.style & WS_MAXIMIZE))
        drawCornerNotches(dc, width(w.rect), height(w.rect), layout);
}

} // namespace platform::user
