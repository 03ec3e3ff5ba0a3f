/*
 * Draws a caption in up to three shifted passes and marks its mnemonic and focus. Drawing and
 * measuring start from shownText, which strips the mnemonic marks and records the mnemonic's
 * position for drawText. The text, the underline, the focus dots and the erased area are all
 * positioned from the point set by placeAt. The methods draw, measure and drawFocus each begin and
 * end the display context themselves, also when one calls another, so each can be called alone.
 */
#include "framework/visual/Label3D.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"
#include "framework/visual/SolidPen.h"
#include "platform/api/look.h"

namespace {
constexpr COLORREF light = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);

// These are the reliefs to which setStyle gives a shadow colour; the two lists must agree, or
// measure leaves the wrong room.
bool hasWideRelief(uint32_t relief) {
    return relief == 0x0080 || relief == 0x00C0 || relief == 0x0140;
}
} // namespace

Label3D::Label3D(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text)
    : Label(owner, layout, text) {
    if (layout) caption = layout->position;
    setStyle(style);
}

void Label3D::setText(const char* newText) {
    Label::setText(newText);
    // Called for its side effect: the mnemonic fields follow the new text at once.
    shownText();
}

void Label3D::setStyle(uint32_t newStyle) {
    style = newStyle;
    switch (style & reliefMask) {
    case 0x0000:
        highlight = noColour;
        shadow = noColour;
        break;
    case 0x0080:
        highlight = noColour;
        shadow = light;
        break;
    case 0x00C0:
        highlight = grey;
        shadow = light;
        break;
    case 0x0100:
        highlight = light;
        shadow = noColour;
        break;
    case 0x0140:
        highlight = light;
        shadow = grey;
        break;
    default: // reliefs no control uses keep their colours
        break;
    }
}

void Label3D::placeAt(int16_t x, int16_t y) {
    caption = POINT{x, y};
}

// A doubled mark gives one literal '&' and a single one is dropped; the first single mark with a
// character after it sets the mnemonic. "Save && E&xit" becomes "Save & Exit" with index 8,
// counted in the shown text.
String Label3D::shownText() {
    const char* source = text.text();
    String shown = String::withRoom(static_cast<uint16_t>(text.length() + 1));
    char* out = shown.buffer();
    hasMnemonic = 0;
    mnemonicIndex = 0;
    int length = 0;
    for (const char* p = source; *p; ++p) {
        if (*p == '&') {
            if (p[1] == '&') {
                ++p;
            } else {
                if (p[1] && !hasMnemonic) {
                    hasMnemonic = 1;
                    mnemonicIndex = static_cast<int16_t>(length);
                }
                continue;
            }
        }
        if (out) out[length] = *p;
        ++length;
    }
    if (out) out[length] = '\0';
    return shown;
}

SIZE Label3D::measure() {
    DisplayContext* dc = displayContext();
    String shown = shownText();
    SIZE extent{0, 0};
    if (dc && shown.length()) {
        dc->begin();
        extent = dc->textExtent(shown.text(), shown.length());
        dc->end();
    }
    // The black text lies one pixel down and right of the caption's place, the shadow two.
    int16_t room = hasWideRelief(style & reliefMask) ? 2 : 1;
    return SIZE{static_cast<int16_t>(extent.cx + room), static_cast<int16_t>(extent.cy + room)};
}

void Label3D::draw(const RECT*) {
    DisplayContext* dc = displayContext();
    if (!dc) return;
    dc->begin();
    // Clears the dots of an earlier focus before the text is drawn; they return below only while
    // focused.
    drawFocus(true);
    String shown = shownText();
    if (shown.length()) drawText(dc->hdc, shown);
    if (focus) drawFocus(false);
    dc->end();
}

void Label3D::drawText(HDC hdc, const String& shown) {
    int length = shown.length();
    // GrayString draws the whole text here, so a disabled caption has neither relief nor
    // underline.
    if (disabled) {
        GrayString(hdc, 0, nullptr, reinterpret_cast<LPARAM>(shown.text()), length, caption.x, caption.y, 0,
                   0);
        return;
    }
    // The passes overlap, shifted by a pixel or two; an opaque background would wipe out the
    // earlier ones.
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColour = GetTextColor(hdc);
    if (hasMnemonic) {
        SIZE height = measure();
        // The width before the letter, in the low word of the result, shifts the underline; index
        // 0 has nothing before it to measure.
        DWORD before = mnemonicIndex ? GetTextExtent(hdc, shown.text(), mnemonicIndex) : 0;
        DWORD letter = GetTextExtent(hdc, shown.text() + mnemonicIndex, 1);
        int x = caption.x + LOWORD(before);
        int y = caption.y + height.cy - 1;
        SolidPen underline(hdc, black);
        MoveTo(hdc, x, y);
        LineTo(hdc, x + LOWORD(letter) + 1, y);
    }
    if (highlight != noColour) {
        SetTextColor(hdc, highlight);
        TextOut(hdc, caption.x, caption.y, shown.text(), length);
    }
    if (shadow != noColour) {
        SetTextColor(hdc, shadow);
        TextOut(hdc, caption.x + 2, caption.y + 2, shown.text(), length);
    }
    SetTextColor(hdc, black);
    TextOut(hdc, caption.x + 1, caption.y + 1, shown.text(), length);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
}

// Erasing repaints the same pixels in the face colour, so it must run with the text and place the
// dots were drawn with.
void Label3D::drawFocus(bool erase) {
    DisplayContext* dc = displayContext();
    if (!dc) return;
    SIZE size = measure();
    COLORREF colour = erase ? GetSysColor(COLOR_BTNFACE) : grey;
    // A caption at (10, 4) measuring 40 by 15 gets its edges at x 9 and 53 and at y 3 and 20.
    int left = caption.x - 1, right = caption.x + size.cx + 3;
    int top = caption.y - 1, bottom = caption.y + size.cy + 1;
    dc->begin();
    // Dots at even coordinates along each edge, so that the rectangle reads as dotted.
    for (int x = left; x <= right; ++x) {
        if (x % 2 != 0) continue;
        SetPixel(dc->hdc, x, top, colour);
        SetPixel(dc->hdc, x, bottom, colour);
    }
    for (int y = top; y <= bottom; ++y) {
        if (y % 2 != 0) continue;
        SetPixel(dc->hdc, left, y, colour);
        SetPixel(dc->hdc, right, y, colour);
    }
    dc->end();
}

// The area is measured from the present text, so setting a shorter text first would leave part of
// the old one standing.
void Label3D::eraseTextArea() {
    DisplayContext* dc = displayContext();
    if (!dc) return;
    SIZE size = measure();
    dc->begin();
    {
        SolidPen border(dc->hdc, GetSysColor(COLOR_BTNFACE));
        HGDIOBJ previousBrush = SelectObject(dc->hdc, GetStockObject(LTGRAY_BRUSH));
        Rectangle(dc->hdc, caption.x, caption.y, caption.x + size.cx, caption.y + size.cy);
        SelectObject(dc->hdc, previousBrush);
    }
    dc->end();
}
