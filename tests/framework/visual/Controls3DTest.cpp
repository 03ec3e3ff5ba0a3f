/*
 * Checks the marks, frames and captions of the visual controls placed directly in the frame
 * window, without a dialog. A test creates a control, brings it into a look by messages, a click
 * or enabling and disabling, and compares chosen pixels with lists of expected colours. Where the
 * font decides the shapes, it searches an area for pixels of the ink colour instead of naming
 * single points. Positions are client coordinates of the control, and those of the marks hold only
 * for the common height of 16 pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/LayoutBox.h"
#include "framework/visual/CheckBox3D.h"
#include "framework/visual/ControlCaption.h"
#include "framework/visual/GroupBox3D.h"
#include "framework/visual/RadioButton3D.h"
#include "framework/visual/StaticText3D.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr DWORD childStyle = WS_CHILD | WS_VISIBLE;
// A 16-pixel control puts its 12-pixel mark box at (0, 2) to (12, 14), the mark's centre at (6, 8).
constexpr int16_t controlHeight = 16;

struct Expected {
    int x;
    int y;
    COLORREF colour;
};

class FrameworkControls3D : public visual_testing::VisualTest {
protected:
    // Asked for at each use because it is a system setting, unlike the fixed colours above.
    COLORREF face() const { return GetSysColor(COLOR_BTNFACE); }
    COLORREF at(const Window* control, int x, int y) const { return clientPixel(control->handle, x, y); }

    // The look goes into the failure message with the position, since one test compares the same
    // control in several looks.
    void expectPixels(const Window* control, const std::vector<Expected>& pixels, const std::string& look) {
        for (const Expected& p : pixels)
            EXPECT_EQ(at(control, p.x, p.y), p.colour) << look << " at (" << p.x << ", " << p.y << ")";
    }
    // Draws the look that BM_SETCHECK, then BM_SETSTATE give the button.
    void showLook(Window* control, WPARAM checked, WPARAM pressed) {
        // Both values are sent each time, so a look does not depend on the one shown before.
        SendMessage(control->handle, BM_SETCHECK, checked, 0);
        SendMessage(control->handle, BM_SETSTATE, pressed, 0);
        settle();
    }
    // The columns of a control's client area that hold a pixel of the colour in rows top to bottom - 1.
    std::vector<int> inkColumns(const Window* control, COLORREF colour, int top, int bottom) const {
        RECT client;
        GetClientRect(control->handle, &client);
        // The break takes a column once, however many of its pixels match, and x only rises. So
        // front() is the leftmost ink and back() the rightmost; callers must rule out an empty
        // result before using them.
        std::vector<int> columns;
        for (int x = 0; x < client.right; ++x)
            for (int y = top; y < bottom; ++y)
                if (at(control, x, y) == colour) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }
    // Adds 1 for a pixel that matches and 0 for another. The right and bottom of the area are not
    // included.
    int count(const Window* control, COLORREF colour, RECT area) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += at(control, x, y) == colour;
        return n;
    }
    // The cast is unchecked, so this is only for controls whose label is a ControlCaption.
    SIZE captionMeasure(VisualCtrl* control) const {
        return static_cast<ControlCaption*>(control->label)->measure();
    }

    // Returns the box already settled, so its pixels can be read straight away.
    CheckBox3D* checkBox(DWORD style, const char* caption = "Match &Case") {
        auto* box = new CheckBox3D(frame, new LayoutBox(10, 10, 120, controlHeight), childStyle | style,
                                   caption, 107);
        settle();
        return box;
    }
};

TEST_F(FrameworkControls3D, CheckBoxShowsTheSunkenBoxAndTheCrossInEachLook) {
    CheckBox3D* box = checkBox(WS_TABSTOP | 0x0143);
    // The box's edges; its two upper corners stay the face colour.
    std::vector<Expected> sunkenBox{{0, 2, face()},  {1, 2, grey},    {11, 2, grey},    {0, 3, grey},
                                    {0, 13, grey},   {1, 14, white},  {11, 14, white},  {12, 13, white},
                                    {12, 3, white},  {12, 2, face()}, {12, 14, face()}, {1, 3, black},
                                    {11, 3, black},  {1, 13, black},  {2, 13, face()},  {11, 13, face()},
                                    {11, 4, face()}, {2, 4, white},   {10, 12, white}};
    expectPixels(box, sunkenBox, "normal");
    // Inside the box: the cross's ends and middle, and two points beside its arms.
    expectPixels(box, {{3, 5, white}, {6, 8, white}, {9, 11, white}}, "normal inside");

    // The arms reach from (3, 5) to (9, 11) and cross at (6, 8). The last two points lie between
    // the arms and must stay white.
    std::vector<Expected> cross{{3, 5, black},  {4, 6, black}, {9, 6, black}, {3, 11, black},
                                {9, 11, black}, {6, 8, black}, {6, 5, white}, {3, 8, white}};
    showLook(box, 1, 0);
    expectPixels(box, sunkenBox, "checked");
    expectPixels(box, cross, "checked");

    showLook(box, 1, 1);
    // While a checked box is held down, BM_GETCHECK answers 2 instead of 1.
    EXPECT_EQ(SendMessage(box->handle, BM_GETCHECK, 0, 0), 2);
    // Pressing turns the colours inside round: the ground goes grey and the cross white, while the
    // frame around it stays as it was.
    expectPixels(box,
                 {{2, 4, grey}, {10, 12, grey}, {6, 5, grey}, {3, 5, white}, {6, 8, white}, {9, 11, white}},
                 "pressed while checked");
    expectPixels(box, {{1, 3, black}, {12, 3, white}}, "pressed while checked");

    showLook(box, 0, 1);
    // (3, 5) and (6, 8) would be white if a cross were drawn; grey there means the pressed ground
    // is empty.
    expectPixels(box, {{2, 4, grey}, {6, 8, grey}, {3, 5, grey}}, "pressed while unchecked");
}

TEST_F(FrameworkControls3D, CheckBoxWithTheTickStyleShowsATick) {
    // The bit 0x0400 exchanges the cross for a tick. (3, 5) and (9, 11), black ends of the cross,
    // are expected white here.
    CheckBox3D* box = checkBox(0x0143 | 0x0400);
    showLook(box, 1, 0);
    // Two upright strokes at the left, five and six pixels high, then pairs rising to the upper right.
    expectPixels(box,
                 {{3, 11, black},
                  {3, 7, black},
                  {3, 6, white},
                  {4, 6, black},
                  {4, 5, white},
                  {6, 8, black},
                  {7, 8, black},
                  {9, 5, black},
                  {10, 5, black},
                  {10, 6, white},
                  {3, 5, white},
                  {9, 11, white}},
                 "tick");
}

TEST_F(FrameworkControls3D, RadioButtonShowsTheCircleAndTheDotInEachLook) {
    auto* radio =
        new RadioButton3D(frame, new LayoutBox(10, 10, 60, controlHeight), childStyle | 0x0149, "&Up", 109);
    settle();
    // Around the centre (6, 8): the outer and inner arcs, corner pixels, and the face colour at the rounding.
    std::vector<Expected> circle{{12, 8, white},  {6, 14, white}, {0, 8, grey},  {6, 2, grey},
                                 {11, 8, grey},   {6, 13, grey},  {1, 8, black}, {6, 3, black},
                                 {9, 4, black},   {2, 3, grey},   {2, 4, black}, {4, 4, face()},
                                 {10, 12, face()}};
    expectPixels(radio, circle, "normal");
    expectPixels(radio, {{6, 8, white}, {9, 11, white}, {3, 8, white}}, "normal inside");

    // The dot is black out to (4, 6) and (8, 10) and has a grey rim three pixels from the centre,
    // at (3, 8), (9, 8) and (6, 5). The circle around it must not change.
    showLook(radio, 1, 0);
    expectPixels(radio, circle, "checked");
    expectPixels(radio,
                 {{6, 8, black},
                  {4, 6, black},
                  {8, 10, black},
                  {6, 5, grey},
                  {9, 8, grey},
                  {3, 8, grey},
                  {9, 11, white},
                  {5, 5, grey},
                  {9, 5, white}},
                 "checked dot");

    // The dot turns white together with its rim, so (6, 5) goes from grey to white, and the ground
    // turns grey. (4, 4), which has the face colour while the button is up, is grey as well.
    showLook(radio, 1, 1);
    expectPixels(radio, {{6, 8, white}, {6, 5, white}, {3, 6, grey}, {9, 11, grey}, {4, 4, grey}},
                 "pressed while checked");
    showLook(radio, 0, 1);
    expectPixels(radio, {{6, 8, grey}, {6, 5, grey}, {1, 8, black}}, "pressed while unchecked");
}

TEST_F(FrameworkControls3D, FlatStylesDrawADiamondAndAPlainBoxInsideTheMarkBox) {
    // The bit 0x0200 selects the flat marks. The radio button stands at y = 40 to stay clear of
    // the check box, which covers y 10 to 25.
    auto* radio = new RadioButton3D(frame, new LayoutBox(10, 40, 60, controlHeight),
                                    childStyle | 0x0149 | 0x0200, "&Up", 109);
    CheckBox3D* box = checkBox(0x0143 | 0x0200);
    // The diamond's corners touch the middles of the box's sides; its upper edges are dark, its lower light.
    std::vector<Expected> diamond{{6, 2, grey},   {6, 3, black},  {0, 8, grey},     {1, 8, black},
                                  {6, 14, white}, {6, 13, grey},  {12, 8, white},   {11, 8, grey},
                                  {6, 8, white},  {0, 2, face()}, {12, 14, face()}, {2, 4, face()}};
    expectPixels(radio, diamond, "normal");
    showLook(radio, 1, 0);
    // The dot is a small diamond too: pixels up to two steps from (6, 8), across plus down, are
    // black. (6, 10) and (8, 8) are two steps away; (6, 11) and (7, 10) are three and stay white.
    expectPixels(radio, {{6, 8, black}, {6, 10, black}, {8, 8, black}, {6, 11, white}, {7, 10, white}},
                 "checked");
    expectPixels(box, {{0, 2, black}, {12, 14, black}, {1, 3, white}, {6, 8, white}}, "flat box");
    showLook(box, 1, 0);
    expectPixels(box, {{6, 8, black}, {3, 5, black}}, "flat box checked");
}

TEST_F(FrameworkControls3D, ClickingTheCaptionTogglesAnAutomaticCheckBox) {
    CheckBox3D* box = checkBox(WS_TABSTOP | 0x0143);
    // Far to the right of the mark, which ends at x = 12, so the click lands on the caption's side
    // of the control. The script needs the point in screen coordinates.
    POINT onCaption{80, 8};
    ClientToScreen(box->handle, &onCaption);
    std::string click = "click " + std::to_string(onCaption.x) + " " + std::to_string(onCaption.y);
    host.play(click);
    EXPECT_EQ(SendMessage(box->handle, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(at(box, 6, 8), black) << "the cross is shown at once";
    host.play(click);
    EXPECT_EQ(SendMessage(box->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(at(box, 6, 8), white);
}

TEST_F(FrameworkControls3D, AClickChangesOnlyAutomaticMarksAndNeverUnchecksARadioButton) {
    struct Case {
        bool radio;
        WPARAM buttonStyle; // given by BM_SETSTYLE after construction
        WPARAM checked;
        LRESULT afterClick;
    };
    // The last digit of the style decides. With 3 a click turns the check box over, with 9 it
    // checks the radio button and never clears it, and with 2 or 8 the mark stays as it was.
    const Case cases[] = {
        {false, 0x0143, 0, 1}, {false, 0x0143, 1, 0}, {false, 0x0142, 0, 0}, {false, 0x0142, 1, 1},
        {true, 0x0149, 0, 1},  {true, 0x0149, 1, 1},  {true, 0x0148, 0, 0},  {true, 0x0148, 1, 1},
    };
    for (const Case& c : cases) {
        VisualCtrl* control = nullptr;
        auto* layout = new LayoutBox(10, 10, 120, controlHeight);
        if (c.radio)
            control = new RadioButton3D(frame, layout, childStyle | 0x0149, "&Up", 109);
        else
            control = new CheckBox3D(frame, layout, childStyle | 0x0143, "Match &Case", 107);
        // Both kinds are built automatic and get the style under test here, so the cases also show
        // that a style set later takes effect on clicks.
        SendMessage(control->handle, BM_SETSTYLE, c.buttonStyle, 0);
        SendMessage(control->handle, BM_SETCHECK, c.checked, 0);
        settle();
        POINT onCaption{60, 8};
        ClientToScreen(control->handle, &onCaption);
        host.play("click " + std::to_string(onCaption.x) + " " + std::to_string(onCaption.y));
        EXPECT_EQ(SendMessage(control->handle, BM_GETCHECK, 0, 0), c.afterClick)
            << (c.radio ? "radio " : "check box ") << std::hex << c.buttonStyle << " checked " << c.checked;
        // Makes room for the next control, which is created at the same place and would otherwise
        // share the click position.
        delete control;
    }
}

TEST_F(FrameworkControls3D, ADisabledCheckBoxShowsItsCaptionGrey) {
    CheckBox3D* box = checkBox(WS_TABSTOP | 0x0143, "Match Case");
    // Starts at x = 19, right of the mark box, so that the black and white of the mark are not
    // counted as caption ink.
    RECT caption{19, 0, 120, controlHeight};
    EXPECT_GT(count(box, black, caption), 0);
    EXPECT_GT(count(box, white, caption), 0) << "the relief's light copy";
    EnableWindow(box->handle, FALSE);
    settle();
    EXPECT_EQ(count(box, black, caption), 0);
    EXPECT_EQ(count(box, white, caption), 0) << "no relief while disabled";
    // The text has not vanished: it is drawn once in the system's grey, with neither the black
    // text nor its light copy.
    EXPECT_GT(count(box, GetSysColor(COLOR_GRAYTEXT), caption), 0);
    EnableWindow(box->handle, TRUE);
    settle();
    EXPECT_GT(count(box, black, caption), 0);
}

TEST_F(FrameworkControls3D, StaticTextIsCentredWithTheCentringStyle) {
    const char* text = "Multiple Rova Varuer";
    // The two styles differ only in the last digit, 0 for left and 1 for centred. Text and width
    // are the same, so only the position of the ink may differ.
    auto* left = new StaticText3D(frame, new LayoutBox(10, 40, 200, 20), childStyle | 0x0160, text, 0xFFFF);
    auto* centred =
        new StaticText3D(frame, new LayoutBox(10, 70, 200, 20), childStyle | 0x0161, text, 0xFFFF);
    settle();
    std::vector<int> leftInk = inkColumns(left, black, 0, 20);
    std::vector<int> centredInk = inkColumns(centred, black, 0, 20);
    ASSERT_FALSE(leftInk.empty());
    // The same number of inked columns means the same text is visible in both, so comparing the
    // first and last column is enough to find the shift.
    ASSERT_EQ(leftInk.size(), centredInk.size());
    // Takes 99 - cx / 2 as the start of the centred text and 1 as the start of the other. A text
    // 100 pixels wide would shift by 99 - 50 - 1 = 48.
    int shift = (200 - 2) / 2 - captionMeasure(centred).cx / 2 - 1;
    // Makes sure the shift is large enough to tell centred text from left-aligned text.
    EXPECT_GT(shift, 20);
    EXPECT_EQ(centredInk.front() - leftInk.front(), shift);
    EXPECT_EQ(centredInk.back() - leftInk.back(), shift);
    // The control is 200 pixels wide, so its last column is 199. A difference of up to 4 is
    // allowed because the ink need not fill the measured width evenly.
    int leftMargin = centredInk.front(), rightMargin = 199 - centredInk.back();
    EXPECT_LE(std::abs(leftMargin - rightMargin), 4)
        << "ink from " << leftMargin << " to " << centredInk.back();
}

TEST_F(FrameworkControls3D, GroupBoxCaptionStandsOverAGapSixPixelsFromTheLeft) {
    auto* group =
        new GroupBox3D(frame, new LayoutBox(10, 40, 126, 74), childStyle | 0x0F40, "Direction", 111);
    settle();
    // First column where the frame goes on after the caption. With a caption 40 pixels wide it is
    // 47: the frame is missing from x = 5 to 46.
    int gapEnd = captionMeasure(group).cx + 7;
    // The etched frame: white above grey at the top edge, and at the left and bottom edges.
    expectPixels(group,
                 {{0, 7, white},
                  {4, 7, white},
                  {1, 8, grey},
                  {4, 8, grey},
                  {0, 40, white},
                  {1, 40, grey},
                  {60, 72, white},
                  {60, 73, grey},
                  {124, 40, white},
                  {125, 40, grey}},
                 "frame");
    // The frame stops after x = 4, one pixel before the caption's start at x = 6 leaves a margin,
    // and both of its lines are interrupted over the same columns.
    expectPixels(group,
                 {{5, 7, face()},
                  {5, 8, face()},
                  {gapEnd - 1, 7, face()},
                  {gapEnd - 1, 8, face()},
                  {gapEnd, 7, white},
                  {gapEnd, 8, grey}},
                 "gap");
    // Rows 0 to 6 lie above the frame's white line at y = 7, so white found there can only come
    // from the caption.
    std::vector<int> highlight = inkColumns(group, white, 0, 7);
    ASSERT_FALSE(highlight.empty());
    EXPECT_GE(highlight.front(), 6);
    EXPECT_LE(highlight.front(), 8) << "the caption's light copy starts at x = 6";
    EXPECT_LT(highlight.back(), gapEnd);
}

} // namespace
