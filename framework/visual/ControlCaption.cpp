/*
 * Computes where a control's caption belongs in the client area of its host, then draws or erases
 * it there. Both draw and erase place the caption anew first, so each works from the current
 * client size and text measure.
 */
#include "framework/visual/ControlCaption.h"

#include "framework/visual/clientSizeOfHost.h"

namespace {
// The reliefs without a highlight copy above the text sit one pixel higher.
bool sitsLower(uint32_t style) {
    uint32_t relief = style & Label3D::reliefMask;
    return relief != 0x0000 && relief != 0x0080;
}
} // namespace

ControlCaption::ControlCaption(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text,
                               Placement placement)
    : Label3D(owner, layout, style, text), placement(placement) {}

// A group box without placement bits has no caption at all, so the default case of its switch in
// place means the left position.
bool ControlCaption::isShown() const {
    return placement != groupBox || (style & groupPlacement) != 0;
}

void ControlCaption::place() {
    SIZE client = clientSizeOfHost(*this);
    SIZE text = measure();
    int width = client.cx, height = client.cy, x = 0, y = 0;
    int lower = sitsLower(style) ? 1 : 0;
    switch (placement) {
    case besideMark:
        x = style & captionLeft ? 1 : 19;
        // Centred by halves rounded down: a client 20 high and a text 13 high give 4, or 5 for a
        // relief that sits lower.
        y = height / 2 - text.cy / 2 + lower;
        break;
    case staticText:
        y = 1 + lower;
        switch (style & staticAlignment) {
        case 1:
            // With a width of 100 and a text of 40 this gives 29, whereas the group box case below
            // gives 30.
            x = (width - 2) / 2 - text.cx / 2;
            break;
        case 2:
            x = width - text.cx - 2;
            break;
        default:
            x = 1;
            break;
        }
        break;
    case groupBox:
        y = lower;
        switch (style & groupPlacement) {
        case groupCentred:
            x = width / 2 - text.cx / 2;
            break;
        case groupRight:
            // Mirrors the left margin of 6: a text of 40 in a width of 100 starts at 54 and ends 6
            // pixels before the edge.
            x = width - text.cx - 6;
            break;
        default:
            x = 6;
            break;
        }
        break;
    }
    placeAt(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void ControlCaption::draw(const RECT* update) {
    if (!isShown()) return;
    place();
    Label3D::draw(update);
}

void ControlCaption::erase() {
    if (!isShown()) return;
    place();
    eraseTextArea();
}
