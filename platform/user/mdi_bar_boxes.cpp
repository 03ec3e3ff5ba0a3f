// The two boxes that a maximised MDI child puts into its frame's menu bar, as bitmaps made once and kept
// for the program's life: the child's system-menu box (a short bar, smaller than the frame's own) and the
// restore box (a raised button with an arrow up and an arrow down).
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/mdi_private.h"
#include "platform/user/rect.h"

namespace platform::user::mdi {

namespace {

void fill(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
    RECT r = makeRect(left, top, right, bottom);
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

SIZE boxSize() {
    return SIZE{static_cast<int16_t>(GetSystemMetrics(SM_CXSIZE)),
                static_cast<int16_t>(GetSystemMetrics(SM_CYMENU) - 1)};
}

template <class Paint> HBITMAP makeBox(Paint paint) {
    SIZE size = boxSize();
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc, size.cx, size.cy);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteDC(screen);
    return bitmap;
}

void paintSystemBox(HDC dc, int w, int h) {
    fill(dc, 0, 0, w, h, COLOR_MENU);
    int barWidth = w / 2 + 1, barHeight = 3;
    int left = (w - barWidth) / 2, top = (h - barHeight) / 2;
    fill(dc, left + 1, top + 1, left + barWidth + 1, top + barHeight + 1, COLOR_BTNSHADOW);
    fill(dc, left, top, left + barWidth, top + barHeight, COLOR_WINDOWFRAME);
    fill(dc, left + 1, top + 1, left + barWidth - 1, top + barHeight - 1, COLOR_BTNHIGHLIGHT);
}

// A solid triangle of the given rows, pointing up or down, centred on x.
void triangle(HDC dc, int x, int tipY, int rows, bool up) {
    for (int i = 0; i < rows; ++i) {
        int y = up ? tipY + i : tipY - i;
        fill(dc, x - i, y, x + i + 1, y + 1, COLOR_BTNTEXT);
    }
}

void paintRestoreBox(HDC dc, int w, int h) {
    fill(dc, 0, 0, w, h, COLOR_WINDOWFRAME);
    fill(dc, 1, 1, w - 1, h - 1, COLOR_BTNFACE);
    fill(dc, 1, 1, w - 2, 2, COLOR_BTNHIGHLIGHT);
    fill(dc, 1, 1, 2, h - 2, COLOR_BTNHIGHLIGHT);
    fill(dc, 1, h - 3, w - 1, h - 1, COLOR_BTNSHADOW);
    fill(dc, w - 3, 1, w - 1, h - 1, COLOR_BTNSHADOW);
    int mid = w / 2 - 1;
    int rows = 4;
    triangle(dc, mid, h / 2 - rows - 1, rows, true);
    triangle(dc, mid, h / 2 + rows, rows, false);
}

} // namespace

HBITMAP childSystemBoxBitmap() {
    static HBITMAP bitmap = makeBox(paintSystemBox);
    return bitmap;
}

HBITMAP restoreBoxBitmap() {
    static HBITMAP bitmap = makeBox(paintRestoreBox);
    return bitmap;
}

} // namespace platform::user::mdi
