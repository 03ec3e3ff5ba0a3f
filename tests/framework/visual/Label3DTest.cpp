/*
 * Checks a relief caption pixel by pixel against plain text that the same window draws 50 pixels
 * lower. A test calls show, which builds the host, lets it paint and returns it. The reference
 * text then tells which pixels a glyph covers, and expectRelief shifts those by each copy's offset
 * to predict the caption's colours. Measuring against text drawn on the spot keeps the tests free
 * of fixed glyph shapes. Pixels are read back from the window, so painting has to settle first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"
#include "framework/visual/Label3D.h"
#include "framework/visual/VisualGroup.h"
#include "framework/visual/VisualHost.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr POINT captionAt{10, 10};
constexpr POINT referenceAt{10, 60};

// A host on the face colour with one caption at (10, 10), and below it at (10, 60) the caption's plain
// text drawn once in black, the ink the relief's copies are compared with.
class LabelHost : public VisualHost {
public:
    // Keeps the plainText pointer itself and reads it again at each paint, so the string must
    // outlive the host; the tests pass literals.
    LabelHost(Window* parent, uint32_t style, const char* text, const char* plainText)
        : VisualHost(parent, new LayoutBox(0, 0, 300, 120), WS_CHILD | WS_VISIBLE), plainText(plainText) {
        label = new Label3D(root, new LayoutItem(0, 0, 200, 30), style, text);
        label->placeAt(captionAt.x, captionAt.y);
    }
    int16_t onPaint(const Event& event) override {
        HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        RECT all{0, 0, 300, 120};
        FillRect(dc->hdc, &all, face);
        DeleteObject(face);
        // An opaque background would fill the cells behind the letters, and blank could no longer
        // find the face colour between the strokes.
        SetBkMode(dc->hdc, TRANSPARENT);
        SetTextColor(dc->hdc, black);
        TextOut(dc->hdc, referenceAt.x, referenceAt.y, plainText, static_cast<int>(std::strlen(plainText)));
        // Comes last, since the fill above would cover whatever the base class paints.
        return VisualHost::onPaint(event);
    }
    Label3D* label;
    const char* plainText;
};

class FrameworkLabel3D : public visual_testing::VisualTest {
protected:
    LabelHost* show(uint32_t style, const char* text, const char* plainText, bool disabled = false) {
        auto* labelHost = new LabelHost(frame, style, text, plainText);
        // Set before settle, so that the painting the test reads already reflects it.
        labelHost->label->disabled = disabled;
        settle();
        return labelHost;
    }
    SIZE extent(LabelHost* h, const char* text) const {
        HDC dc = GetDC(h->handle);
        // The result packs the width in the low word and the height in the high word.
        DWORD size = GetTextExtent(dc, text, static_cast<int>(std::strlen(text)));
        ReleaseDC(h->handle, dc);
        return SIZE{static_cast<int16_t>(LOWORD(size)), static_cast<int16_t>(HIWORD(size))};
    }
    // True only for pure black, as blank is only for the exact face colour. A smoothed edge pixel
    // is neither, and expectRelief leaves it out.
    bool inked(LabelHost* h, int dx, int dy) const {
        return clientPixel(h->handle, referenceAt.x + dx, referenceAt.y + dy) == black;
    }
    bool blank(LabelHost* h, int dx, int dy) const {
        return clientPixel(h->handle, referenceAt.x + dx, referenceAt.y + dy) == GetSysColor(COLOR_BTNFACE);
    }
    COLORREF shown(LabelHost* h, int dx, int dy) const {
        return clientPixel(h->handle, captionAt.x + dx, captionAt.y + dy);
    }
    // Every caption pixel whose colour the three copies decide: the black copy at (1, 1) over the grey one
    // at (2, 2) over the white one at (0, 0). Returns how many pixels of each kind were compared.
    void expectRelief(LabelHost* h, int width, int height, int counted[3]) const {
        // The loops run 2 past the text because the grey copy is displaced by 2. The branches go
        // from the topmost copy down, and a lower copy is consulted only where those above it are
        // surely blank. For the caption pixel (5, 7) the reference is read at (4, 6) for black,
        // (3, 5) for grey and (5, 7) for white.
        for (int y = 0; y < height + 2; ++y)
            for (int x = 0; x < width + 2; ++x) {
                COLORREF expected;
                int kind;
                if (inked(h, x - 1, y - 1)) {
                    expected = black, kind = 0;
                } else if (!blank(h, x - 1, y - 1)) {
                    continue; // an edge pixel of the black copy, blended
                } else if (inked(h, x - 2, y - 2)) {
                    expected = grey, kind = 1;
                } else if (!blank(h, x - 2, y - 2)) {
                    continue;
                } else if (inked(h, x, y)) {
                    expected = white, kind = 2;
                } else {
                    continue;
                }
                ++counted[kind];
                // A failed ASSERT leaves just this function; the calling test goes on with the
                // counts reached so far.
                ASSERT_EQ(shown(h, x, y), expected) << "at " << x << "," << y;
            }
    }
};

TEST_F(FrameworkLabel3D, ReliefShowsWhiteGreyAndBlackCopiesAtTheirOffsets) {
    LabelHost* h = show(0x0140, "Match Case", "Match Case");
    SIZE extent = this->extent(h, "Match Case");
    int counted[3] = {};
    expectRelief(h, extent.cx, extent.cy, counted);
    // Minimum counts keep the test from passing when hardly any pixel was compared, as with a
    // caption and reference that drew nothing.
    EXPECT_GT(counted[0], 20);
    EXPECT_GT(counted[1], 5);
    EXPECT_GT(counted[2], 5);
}

TEST_F(FrameworkLabel3D, TheMnemonicIsUnderlinedAndItsMarkNotDrawn) {
    LabelHost* h = show(0x0140, "Match &Case", "Match Case");
    int before = extent(h, "Match ").cx;
    int letter = extent(h, "C").cx;
    int height = extent(h, "Match Case").cy;
    int counted[3] = {};
    // Passing height - 2 ends the comparison at row height - 1, clear of the underline, which the
    // reference lacks. With a height of 16, rows 0 to 15 are compared and the underline is
    // expected in row 17.
    expectRelief(h, before, height - 2, counted);
    int row = height + 2 - 1; // the measure's height, with the relief's 2, less one
    // Both ends are included, so the line is letter + 1 pixels long; the checks after the loop see
    // that it goes no further.
    for (int x = before; x <= before + letter; ++x)
        EXPECT_EQ(shown(h, x, row), black) << "underline at " << x;
    EXPECT_NE(shown(h, before - 1, row), black);
    EXPECT_NE(shown(h, before + letter + 1, row), black);
}

TEST_F(FrameworkLabel3D, ADoubledAmpersandShowsOneAmpersandAndNoUnderline) {
    LabelHost* h = show(0x0140, "Fish && Chips", "Fish & Chips");
    SIZE extent = this->extent(h, "Fish & Chips");
    int counted[3] = {};
    // Compares down to row extent.cy. The row below it, where an underline would lie, is searched
    // separately.
    expectRelief(h, extent.cx, extent.cy - 1, counted);
    EXPECT_GT(counted[0], 20);
    for (int x = 0; x < extent.cx + 2; ++x)
        EXPECT_NE(shown(h, x, extent.cy + 1), black) << "underline at " << x;
}

TEST_F(FrameworkLabel3D, ADisabledCaptionIsGreyWithoutReliefOrUnderline) {
    LabelHost* h = show(0x0140, "Match &Case", "Match Case", true);
    SIZE extent = this->extent(h, "Match Case");
    int greyed = 0;
    // The margin around the text takes in the relief's offsets and the underline's row, extent.cy
    // + 1.
    for (int y = -1; y < extent.cy + 4; ++y)
        for (int x = -1; x < extent.cx + 4; ++x) {
            COLORREF c = shown(h, x, y);
            ASSERT_NE(c, white) << "no highlight at " << x << "," << y;
            ASSERT_NE(c, black) << "no black text or underline at " << x << "," << y;
            if (c != GetSysColor(COLOR_BTNFACE)) ++greyed;
        }
    EXPECT_GT(greyed, 20);
}

TEST_F(FrameworkLabel3D, TheFocusRectangleIsDottedAroundTheCaptionAndErasedAgain) {
    LabelHost* h = show(0x0140, "Find", "Find");
    SIZE measure = h->label->measure();
    h->label->focus = 1;
    h->label->draw(nullptr);
    settle();
    // With a measure of 40 x 16 these give right 53 and bottom 27, with top and left at 9.
    int right = captionAt.x + measure.cx + 3, bottom = captionAt.y + measure.cy + 1;
    int top = captionAt.y - 1, left = captionAt.x - 1;
    EXPECT_EQ(clientPixel(h->handle, 10, top), grey);
    EXPECT_EQ(clientPixel(h->handle, 11, top), GetSysColor(COLOR_BTNFACE)) << "dotted, not solid";
    EXPECT_EQ(clientPixel(h->handle, left, 10), grey);
    // The dots of the horizontal edges are expected at even x, so an odd right edge is moved one
    // pixel left: 53 becomes 52.
    EXPECT_EQ(clientPixel(h->handle, right - right % 2, bottom), grey);
    h->label->focus = 0;
    h->label->draw(nullptr);
    settle();
    EXPECT_EQ(clientPixel(h->handle, 10, top), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(clientPixel(h->handle, left, 10), GetSysColor(COLOR_BTNFACE));
}

} // namespace
