// The caption in the Windows 3.1 look: a band of the active or inactive caption colour with the title
// centred in the caption text colour, a black line under it; at its left the system-menu box, a grey box
// with a bar (shorter for a child window, whose system menu Alt+Minus opens); at its right the raised grey
// minimise and maximise boxes with their arrows, the maximise box showing both arrows (restore) while the
// window is maximised.
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/menu_bar.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

void fill(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
    RECT r = makeRect(left, top, right, bottom);
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void drawSystemBox(HDC dc, const Window& w, const RECT& box) {
    if (IsRectEmpty(&box)) return;
    // The box's right column is the black line that parts it from the title.
    fill(dc, box.left, box.top, box.right - 1, box.bottom, COLOR_BTNFACE);
    fill(dc, box.right - 1, box.top, box.right, box.bottom, COLOR_WINDOWFRAME);
    int inner = width(box) - 1;
    int barWidth = isChild(w) ? inner / 2 : inner - 4;
    int left = box.left + (inner - barWidth) / 2;
    int top = box.top + (height(box) - 4) / 2;
    fill(dc, left + 1, top + 1, left + barWidth + 1, top + 5, COLOR_BTNSHADOW);
    fill(dc, left, top, left + barWidth, top + 4, COLOR_WINDOWFRAME);
    fill(dc, left + 1, top + 1, left + barWidth - 1, top + 3, COLOR_BTNHIGHLIGHT);
    if (systemBoxHighlighted(w.handle)) InvertRect(dc, &box);
}

// A black triangle four rows high and seven pixels wide at its base, pointing up or down, with its base's
// left end at x.
void drawTriangle(HDC dc, int x, int top, bool up) {
    for (int row = 0; row < 4; ++row) {
        int half = up ? row : 3 - row;
        fill(dc, x + 3 - half, top + row, x + 4 + half, top + row + 1, COLOR_BTNTEXT);
    }
}

enum class Glyph : uint8_t { Down, Up, UpAndDown };

void drawCaptionButton(HDC dc, const RECT& box, Glyph glyph, bool pressed) {
    if (IsRectEmpty(&box)) return;
    fill(dc, box.left, box.top, box.left + 1, box.bottom, COLOR_WINDOWFRAME);
    RECT face = makeRect(box.left + 1, box.top, box.right, box.bottom);
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    if (pressed) {
        fill(dc, face.left, face.top, face.right, face.top + 1, COLOR_BTNSHADOW);
        fill(dc, face.left, face.top, face.left + 1, face.bottom, COLOR_BTNSHADOW);
    } else {
        fill(dc, face.left, face.top, face.right - 1, face.top + 1, COLOR_BTNHIGHLIGHT);
        fill(dc, face.left, face.top, face.left + 1, face.bottom - 1, COLOR_BTNHIGHLIGHT);
        fill(dc, face.left + 1, face.bottom - 2, face.right, face.bottom, COLOR_BTNSHADOW);
        fill(dc, face.right - 2, face.top + 1, face.right, face.bottom, COLOR_BTNSHADOW);
    }
    // The glyph sits in the middle of the raised face and moves with it when pressed.
    int shift = pressed ? 1 : 0;
    int x = face.left + (width(face) - 2 - 7) / 2 + shift;
    int glyphHeight = glyph == Glyph::UpAndDown ? 9 : 4;
    int top = face.top + (height(face) - 2 - glyphHeight) / 2 + shift;
    if (glyph == Glyph::Down) drawTriangle(dc, x, top, false);
    if (glyph == Glyph::Up) drawTriangle(dc, x, top, true);
    if (glyph == Glyph::UpAndDown) {
        drawTriangle(dc, x, top, true);
        drawTriangle(dc, x, top + 5, false);
    }
}

void drawTitle(HDC dc, const Window& w, const NonClientLayout& layout) {
    RECT area = layout.caption;
    if (!IsRectEmpty(&layout.systemBox)) area.left = layout.systemBox.right;
    if (!IsRectEmpty(&layout.minimizeBox)) {
        area.right = layout.minimizeBox.left;
    } else if (!IsRectEmpty(&layout.maximizeBox)) {
        area.right = layout.maximizeBox.left;
    }
    if (IsRectEmpty(&area) || w.text.empty()) return;
    int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(w.captionActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // A title wider than its room starts at the room's left edge, so its beginning stays readable.
    int textWidth = LOWORD(GetTextExtent(dc, w.text.c_str(), static_cast<int>(w.text.size())));
    UINT align = textWidth + 4 <= width(area) ? DT_CENTER : DT_LEFT;
    RECT text = area;
    if (align == DT_LEFT) text.left += 2;
    DrawText(dc, w.text.c_str(), static_cast<int>(w.text.size()), &text,
             align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

} // namespace

void drawCaption(HDC dc, const Window& w, const NonClientLayout& layout, CaptionBox pressed) {
    const RECT& caption = layout.caption;
    if (IsRectEmpty(&caption)) return;
    FillRect(dc, &caption, GetSysColorBrush(w.captionActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    fill(dc, caption.left, caption.bottom, caption.right, caption.bottom + GetSystemMetrics(SM_CYBORDER),
         COLOR_WINDOWFRAME);
    drawTitle(dc, w, layout);
    drawSystemBox(dc, w, layout.systemBox);
    drawCaptionButton(dc, layout.minimizeBox, Glyph::Down, pressed == CaptionBox::Minimize);
    drawCaptionButton(dc, layout.maximizeBox, (w.style & WS_MAXIMIZE) ? Glyph::UpAndDown : Glyph::Up,
                      pressed == CaptionBox::Maximize);
}

} // namespace platform::user
