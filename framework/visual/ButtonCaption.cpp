#include "framework/visual/ButtonCaption.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"
#include "framework/visual/ButtonFace.h"
#include "platform/api/look.h"

ButtonCaption::ButtonCaption(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text)
    : Label3D(owner, layout, style, text) {}

bool ButtonCaption::place() {
    // The caption is placed in the button less its own inset (a pixel for the focus rectangle, two for the
    // frame and light edge), not the glyph's ring margin, so that its focus rectangle clears the bevel's
    // shadow lines.
    int c = (style & focusStyle ? 1 : 0) + (style & noCaption ? 0 : 2);
    int x = layout->position.x, y = layout->position.y;
    int left = x + c, top = y + c, right = x + layout->size.cx - c, bottom = y + layout->size.cy - c;
    SIZE text = measure();
    int tw = text.cx, th = text.cy, gw = glyph.cx, gh = glyph.cy;
    int width = right - left, height = bottom - top;
    int px, py;
    if (hasGlyph) {
        switch (style & 0x0C00) {
        case 0x0400: // below the glyph
        case 0x0C00: // above it
            px = width / 2 - tw / 2;
            py = height / 2 + (-1 - gh - th) / 2 + ((style & 0x0C00) == 0x0400 ? gh + 1 : 0);
            break;
        default: // right of the glyph (0x0800) or left of it (0x0000)
            py = height / 2 - th / 2;
            px = width / 2 + (-1 - gw - tw) / 2 + ((style & 0x0C00) == 0x0800 ? gw + 1 : 0);
            break;
        }
    } else {
        if (bottom < th || right < tw) return false;
        px = width / 2 - tw / 2;
        py = height / 2 - th / 2;
    }
    if (faceState == 2 || faceState == 3) ++px, ++py;
    placeAt(static_cast<int16_t>(px), static_cast<int16_t>(py));
    return true;
}

void ButtonCaption::draw(const RECT* update) {
    // The style without caption leaves the whole face to the glyph, also when the group paints; an empty
    // caption has no text to place a focus rectangle around, so nothing is drawn or erased either.
    if (!displayContext() || !layout || (style & noCaption) || !text.length() || !place()) return;
    inside([&](HDC hdc) {
        SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        // The focus rectangle belongs to buttons whose style asks for it; the flag still follows the focus.
        uint16_t focused = focus;
        if (!(style & focusStyle)) focus = 0;
        Label3D::draw(update);
        focus = focused;
    });
}

void ButtonCaption::drawFocusInside(bool erase) {
    if (!text.length()) return;
    inside([&](HDC) { drawFocus(erase); });
}

template <typename Drawing> void ButtonCaption::inside(Drawing drawing) {
    DisplayContext* dc = displayContext();
    if (!dc || !layout) return;
    dc->begin();
    int saved = SaveDC(dc->hdc);
    RECT room = ButtonFace::inside(*layout, style, faceState == 2 || faceState == 3);
    IntersectClipRect(dc->hdc, room.left, room.top, room.right, room.bottom);
    drawing(dc->hdc);
    RestoreDC(dc->hdc, saved);
    dc->end();
}
