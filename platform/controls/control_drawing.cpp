// The drawing pieces of the controls' Windows 3.1 look: solid lines and frames, raised edges, push-button
// frames, arrows and control texts.
#include <algorithm>

#include "platform/controls/controls_private.h"

namespace platform::controls {

// Builds the controls' look from solid rectangles, almost all in system colours. Lines are
// rectangles one pixel thick passed to fillSolid, which makes and deletes a brush on each call and
// ignores an empty or reversed rectangle, so callers need not test for small sizes. Frames, edges,
// buttons and arrows are sets of such lines, with right and bottom excluded. Only drawControlText
// changes the DC's settings, and it puts them back.
void fillSolid(HDC dc, const RECT& r, COLORREF color) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void drawHorizontal(HDC dc, int x0, int x1, int y, COLORREF color) {
    RECT r;
    SetRect(&r, x0, y, x1, y + 1);
    fillSolid(dc, r, color);
}

void drawVertical(HDC dc, int x, int y0, int y1, COLORREF color) {
    RECT r;
    SetRect(&r, x, y0, x + 1, y1);
    fillSolid(dc, r, color);
}

void frameSolid(HDC dc, const RECT& r, COLORREF color) {
    drawHorizontal(dc, r.left, r.right, r.top, color);
    drawHorizontal(dc, r.left, r.right, r.bottom - 1, color);
    drawVertical(dc, r.left, r.top, r.bottom, color);
    drawVertical(dc, r.right - 1, r.top, r.bottom, color);
}

// Each pass draws a ring one pixel further in. The top right and bottom left pixels of a ring
// belong to neither colour and keep what was there, so the face has to be filled first.
void drawRaisedEdge(HDC dc, const RECT& r, int depth) {
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (int i = 0; i < depth; ++i) {
        drawHorizontal(dc, r.left + i, r.right - i - 1, r.top + i, light);
        drawVertical(dc, r.left + i, r.top + i, r.bottom - i - 1, light);
        drawHorizontal(dc, r.left + i + 1, r.right - i, r.bottom - 1 - i, shadow);
        drawVertical(dc, r.right - 1 - i, r.top + i + 1, r.bottom - i, shadow);
    }
}

void drawPushButtonFrame(HDC dc, const RECT& r, bool pressed, bool isDefault) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    int outline = isDefault ? 2 : 1;
    for (int i = 0; i < outline; ++i) {
        // The outermost line leaves the four corner pixels out, which rounds the button.
        int cut = i == 0 ? 1 : 0;
        drawHorizontal(dc, r.left + cut + i, r.right - cut - i, r.top + i, frame);
        drawHorizontal(dc, r.left + cut + i, r.right - cut - i, r.bottom - 1 - i, frame);
        drawVertical(dc, r.left + i, r.top + cut + i, r.bottom - cut - i, frame);
        drawVertical(dc, r.right - 1 - i, r.top + cut + i, r.bottom - cut - i, frame);
    }
    // The face begins inside the outline: a default button of 20 by 10 at 0,0 has its face from
    // 2,2 to 18,8.
    RECT face = r;
    InflateRect(&face, -outline, -outline);
    fillSolid(dc, face, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        drawHorizontal(dc, face.left, face.right, face.top, shadow);
        drawVertical(dc, face.left, face.top, face.bottom, shadow);
    } else {
        drawRaisedEdge(dc, face, 2);
    }
}

void drawArrow(HDC dc, const RECT& r, ArrowDirection direction, bool enabled, bool underlined) {
    COLORREF color = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
    int w = r.right - r.left;
    int h = r.bottom - r.top;
    bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // A 16 by 16 box gives (16 - 4) / 2 = 6 rows, the widest 2 * 5 + 1 = 11 pixels. A tiny box
    // still gets one pixel.
    int span = std::max(1, (std::min(w, h) - 4) / 2); // rows of the triangle
    int cx = r.left + w / 2;
    int cy = r.top + h / 2;
    for (int i = 0; i < span; ++i) {
        // Up and Left start at the point and widen; Down and Right start wide and narrow to it.
        int half = direction == ArrowDirection::Up || direction == ArrowDirection::Left ? i : span - 1 - i;
        if (vertical) {
            int y = cy - span / 2 + i;
            drawHorizontal(dc, cx - half, cx + half + 1, y, color);
        } else {
            int x = cx - span / 2 + i;
            drawVertical(dc, x, cy - half, cy + half + 1, color);
        }
    }
    // The bar under the arrow of a combo box's button, two rows below its point.
    if (underlined && vertical) {
        // With 6 rows around cy = 8 the triangle covers rows 5 to 10, so the bar takes 12 and 13,
        // as wide as the widest row.
        int below = cy - span / 2 + span + 1;
        drawHorizontal(dc, cx - span + 1, cx + span, below, color);
        drawHorizontal(dc, cx - span + 1, cx + span, below + 1, color);
    }
}

void drawControlText(HDC dc, LPCSTR text, RECT r, UINT format, bool enabled) {
    int oldMode = SetBkMode(dc, TRANSPARENT);
    // Enabled text keeps the colour the caller has set on the DC; only the grey has to be undone
    // afterwards.
    COLORREF oldColor = enabled ? GetTextColor(dc) : SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, -1, &r, format);
    if (!enabled) SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

} // namespace platform::controls
