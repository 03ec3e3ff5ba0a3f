#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/Bitmap.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/mdi/MDImargin.h"
#include "framework/visual/BevelBox.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/ToolBar.h"
#include "framework/visual/ToolButton.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);

// A main window that records the commands and menu selections that reach it.
class OwnerFrame : public MenuWindow {
public:
    OwnerFrame() : MenuWindow(new LayoutBox(0, 0, 400, 300), WS_OVERLAPPEDWINDOW, "Main", 0) {}
    int16_t onCommand(const Event& event) override {
        commands.emplace_back(event.wParam, event.lParam);
        return 1;
    }
    LRESULT defaultProc(const Event* event) override {
        if (event && event->message == WM_MENUSELECT) selections.emplace_back(event->wParam, event->lParam);
        return MenuWindow::defaultProc(event);
    }
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    std::vector<std::pair<WPARAM, LPARAM>> selections;
};

class FrameworkToolBar : public visual_testing::VisualTest {
protected:
    MenuWindow* makeFrame() override {
        owner = new OwnerFrame;
        owner->create();
        return owner;
    }
    // A bar of 26 pixels in a top margin strip of the frame, as the viewer makes it.
    ToolBar* makeStripBar(uint32_t flags) {
        auto* strip = new MDImargin(frame, new MarginBox(Placement::Top, frame->layout), 0, nullptr);
        strip->show(SW_SHOW);
        auto* made = new ToolBar(strip, new EdgeBox(Placement::Top, 26, strip->layout), flags, 0);
        made->show(SW_SHOW);
        frame->layout->arrange(nullptr);
        settle();
        return made;
    }
    COLORREF at(const ToolBar* bar, int x, int y) const { return clientPixel(bar->handle, x, y); }
    static RECT client(const ToolBar* bar) {
        RECT r;
        GetClientRect(bar->handle, &r);
        return r;
    }

    OwnerFrame* owner = nullptr;
};

TEST_F(FrameworkToolBar, TopBarInAStripDrawsItsBottomRowBlackOnTheFaceColour) {
    ToolBar* bar = makeStripBar(ToolBar::edgeLine);
    RECT r = client(bar);
    ASSERT_EQ(r.bottom, 26);
    ASSERT_GT(r.right, 300);
    EXPECT_EQ(bar->barFlags, ToolBar::edgeLine | ToolBar::lineOnBottom);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int x : {0, 150, r.right - 1}) {
        EXPECT_EQ(at(bar, x, 25), black) << x;
        EXPECT_EQ(at(bar, x, 24), face) << x;
        EXPECT_EQ(at(bar, x, 0), face) << x;
    }
    EXPECT_EQ(at(bar, r.right - 1, 10), face);
}

// Each edge of the frame: the line lies on the bar's side toward the rest of the frame's client area.
TEST_F(FrameworkToolBar, EdgeLineFacesAwayFromTheBarsEdge) {
    struct Case {
        Placement placement;
        uint32_t bit;
        bool vertical; // the line is a column
        bool atFar;    // on the last row or column rather than the first
    };
    const Case cases[] = {{Placement::Top, ToolBar::lineOnBottom, false, true},
                          {Placement::Bottom, ToolBar::lineOnTop, false, false},
                          {Placement::Left, ToolBar::lineOnRight, true, true},
                          {Placement::Right, ToolBar::lineOnLeft, true, false}};
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Case& c : cases) {
        auto* bar = new ToolBar(frame, new EdgeBox(c.placement, 26, frame->layout), ToolBar::edgeLine, 0);
        bar->show(SW_SHOW);
        frame->layout->arrange(nullptr);
        settle();
        RECT r = client(bar);
        int length = c.vertical ? r.bottom : r.right;
        int depth = c.vertical ? r.right : r.bottom;
        ASSERT_EQ(depth, 26);
        EXPECT_EQ(bar->barFlags, ToolBar::edgeLine | c.bit);
        int line = c.atFar ? depth - 1 : 0, opposite = c.atFar ? 0 : depth - 1;
        // A column ends one pixel before the bar's last row, as lines end before their end point.
        int last = c.vertical ? length - 2 : length - 1;
        for (int along : {0, length / 2, last}) {
            auto pixel = [&](int across) {
                return c.vertical ? at(bar, across, along) : at(bar, along, across);
            };
            EXPECT_EQ(pixel(line), black) << static_cast<int>(c.placement) << " at " << along;
            EXPECT_EQ(pixel(opposite), face) << static_cast<int>(c.placement) << " at " << along;
        }
        delete bar;
    }
}

TEST_F(FrameworkToolBar, WithoutTheLineFlagNoEdgeIsDrawn) {
    ToolBar* bar = makeStripBar(0);
    EXPECT_EQ(bar->barFlags, 0u);
    RECT r = client(bar);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (POINT p : {POINT{0, 0}, POINT{150, 25}, POINT{static_cast<int16_t>(r.right - 1), 12}})
        EXPECT_EQ(at(bar, p.x, p.y), face) << p.x << "," << p.y;
}

// The raised inner bevel lies on the sunken outer one: light above and left, shadow below and right, on the
// outermost pixels, and it follows the bar's size.
TEST_F(FrameworkToolBar, BevelFrameIsRaisedOnTheOutermostPixelsAndFollowsTheSize) {
    ToolBar* bar = makeStripBar(ToolBar::bevelFrame | ToolBar::edgeLine);
    ASSERT_NE(bar->bevelBox, nullptr);
    RECT r = client(bar);
    int right = r.right - 1;
    EXPECT_EQ(at(bar, 5, 0), white);
    EXPECT_EQ(at(bar, 0, 12), white);
    EXPECT_EQ(at(bar, 0, 25), white);
    EXPECT_EQ(at(bar, 5, 25), grey);
    EXPECT_EQ(at(bar, right, 12), grey);
    EXPECT_EQ(at(bar, right, 0), grey);
    EXPECT_EQ(at(bar, 5, 1), GetSysColor(COLOR_BTNFACE));

    MoveWindow(frame->handle, 0, 0, 500, 300, TRUE);
    settle();
    RECT wider = client(bar);
    ASSERT_GT(wider.right, r.right);
    EXPECT_EQ(bar->bevelBox->layout->size.cx, wider.right);
    EXPECT_EQ(at(bar, wider.right - 1, 12), grey);
    EXPECT_EQ(at(bar, right, 0), white);
}

// Free items stay where they are put; the others follow one another from the left, 4 pixels apart and 1
// below the top, and one without a height spans the row.
TEST_F(FrameworkToolBar, ButtonLayoutKeepsFreeItemsAndFlowsTheOthersInARow) {
    ToolBar* bar = makeStripBar(0);
    ASSERT_EQ(bar->layout->strategy, bar->buttonLayout);
    auto item = [&](int16_t x, int16_t y, int16_t cx, int16_t cy, Placement placement) {
        auto* made = new LayoutBox(x, y, cx, cy, bar->layout);
        made->placement = placement;
        return made;
    };
    LayoutBox* free = item(100, 2, 24, 22, Placement::Free);
    LayoutBox* first = item(0, 0, 20, 10, Placement::Left);
    LayoutBox* second = item(0, 0, 30, 0, Placement::Top);
    // The row asks for the margins around its items, the Free item for its far corner: the larger.
    SizeRequest request;
    bar->buttonLayout->measure(request, *bar->layout->children, bar->layout->childCount);
    EXPECT_EQ(request.preferred.cx, 124);
    EXPECT_EQ(request.preferred.cy, 24);

    bar->layout->arrange(nullptr);
    auto rectOf = [](const LayoutItem* i) {
        RECT r = i->rect();
        return std::vector<int>{r.left, r.top, r.right, r.bottom};
    };
    EXPECT_EQ(rectOf(free), (std::vector<int>{100, 2, 124, 24}));
    EXPECT_EQ(rectOf(first), (std::vector<int>{4, 1, 24, 11}));
    EXPECT_EQ(rectOf(second), (std::vector<int>{28, 1, 58, 25}));

    for (LayoutBox* i : {free, first, second})
        delete i;
}

TEST_F(FrameworkToolBar, CommandsAndMenuSelectionsGoOnToTheStripsParent) {
    ToolBar* bar = makeStripBar(ToolBar::edgeLine);
    EXPECT_EQ(bar->ownerFrame(), frame);
    SendMessage(bar->handle, WM_COMMAND, 802, MAKELONG(0x1234, 0));
    SendMessage(bar->handle, WM_MENUSELECT, 807, 0);
    SendMessage(bar->handle, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
    using Record = std::pair<WPARAM, LPARAM>;
    EXPECT_EQ(owner->commands, (std::vector<Record>{{802, MAKELONG(0x1234, 0)}}));
    EXPECT_EQ(owner->selections, (std::vector<Record>{{807, 0}, {0, MAKELONG(0xFFFF, 0)}}));
}

// Two buttons of 24 x 22 at (3, 2) and (32, 2) on a strip whose second glyph (16, 0, 32, 15) has a colour of
// its own at every pixel, so that where each pixel lands shows where the glyph was copied.
class FrameworkToolButton : public FrameworkToolBar {
protected:
    static constexpr uint16_t openId = 802;
    static constexpr uint16_t findId = 810;
    static constexpr int glyphWidth = 16;
    static constexpr int glyphHeight = 15;

    static COLORREF glyphColour(int x, int y) { return RGB(10 + x * 10, 20 + y * 10, 200); }

    void SetUp() override {
        FrameworkToolBar::SetUp();
        bar = makeStripBar(ToolBar::edgeLine);
        strip = new Bitmap(*bar->dc, 2 * glyphWidth, glyphHeight);
        HDC screen = GetDC(bar->handle);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ previous = SelectObject(memory, strip->handle);
        for (int y = 0; y < glyphHeight; ++y)
            for (int x = 0; x < glyphWidth; ++x) {
                SetPixel(memory, x, y, RGB(255, 0, 0));
                SetPixel(memory, glyphWidth + x, y, glyphColour(x, y));
            }
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(bar->handle, screen);
        open = makeButton(openId, 3);
        find = makeButton(findId, 32);
        settle();
    }
    void TearDown() override {
        delete bar;
        delete strip;
        FrameworkToolBar::TearDown();
    }
    ToolButton* makeButton(uint16_t id, int16_t left) {
        auto* button = new ToolButton(bar, new LayoutBox(left, 2, 24, 22), 0, id, strip, RECT{16, 0, 32, 15});
        button->show(SW_SHOWNORMAL);
        return button;
    }
    COLORREF buttonPixel(const ToolButton* button, int x, int y) const {
        return clientPixel(button->handle, x, y);
    }
    // Whether the glyph's pixels stand at (x, y) of the button, each dithered pixel in the light grey.
    ::testing::AssertionResult glyphAt(const ToolButton* button, int x, int y, bool dithered = false) const {
        for (int gy = 0; gy < glyphHeight; ++gy)
            for (int gx = 0; gx < glyphWidth; ++gx) {
                COLORREF want = dithered && (gx + gy) % 2 == 0 ? RGB(192, 192, 192) : glyphColour(gx, gy);
                if (buttonPixel(button, x + gx, y + gy) != want)
                    return ::testing::AssertionFailure() << "glyph pixel " << gx << "," << gy;
            }
        return ::testing::AssertionSuccess();
    }
    std::string screenAt(const ToolButton* button, int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(button->handle, &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    std::vector<COLORREF> buttonPixels(const ToolButton* button) const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 24; ++x)
                pixels.push_back(buttonPixel(button, x, y));
        return pixels;
    }

    ToolBar* bar = nullptr;
    Bitmap* strip = nullptr;
    ToolButton* open = nullptr;
    ToolButton* find = nullptr;
};

TEST_F(FrameworkToolButton, TakesTheToolStyleAndOneGlyphRectangleOfTheStrip) {
    ButtonFace* face = open->buttonFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->style & 0xFFFF, ToolButton::toolStyle);
    EXPECT_EQ(face->imageCount, 1);
    EXPECT_EQ(face->glyphRect.left, 16);
    EXPECT_EQ(face->glyphRect.right, glyphWidth);
    EXPECT_EQ(face->glyphRect.bottom, glyphHeight);
    EXPECT_EQ(open->bitmapButton, 0);
    EXPECT_EQ(GetDlgCtrlID(open->handle), openId);
}

// Raised: the black border on the outermost pixels, light on row 1 and column 1, shadow on rows 20 and 19
// and columns 22 and 21, the glyph at (4, 4). Pressed: one shadow line along the top and left, the glyph
// at (5, 5).
TEST_F(FrameworkToolButton, RaisedAndPressedBevelsAndGlyphPlaces) {
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Expect {
        int x, y;
        COLORREF raised, pressed;
    };
    const Expect pixels[] = {
        {0, 0, black, black},  {23, 11, black, black}, {12, 21, black, black}, {0, 21, black, black},
        {2, 1, white, grey},   {22, 1, white, grey},   {1, 1, white, grey},    {1, 20, white, grey},
        {1, 21, black, black}, {2, 20, grey, face},    {21, 20, grey, face},   {22, 20, grey, face},
        {22, 2, grey, face},   {2, 19, grey, face},    {21, 3, grey, face},    {21, 2, face, face},
        {2, 2, face, face},    {3, 3, face, face},
    };
    for (const Expect& p : pixels)
        EXPECT_EQ(buttonPixel(open, p.x, p.y), p.raised) << "raised " << p.x << "," << p.y;
    EXPECT_TRUE(glyphAt(open, 4, 4));

    host.play("press " + screenAt(open, 12, 11) + "\n");
    settle();
    for (const Expect& p : pixels)
        EXPECT_EQ(buttonPixel(open, p.x, p.y), p.pressed) << "pressed " << p.x << "," << p.y;
    EXPECT_TRUE(glyphAt(open, 5, 5));
    EXPECT_EQ(buttonPixel(open, 4, 4), face);
    host.play("release " + screenAt(open, 12, 11) + "\n");
}

TEST_F(FrameworkToolButton, ClickSendsOneCommandWithTheButtonsHandleAndEndsTheHelp) {
    host.play("press " + screenAt(open, 12, 11) + "\nrelease " + screenAt(open, 12, 11) + "\n");
    settle();
    using Record = std::pair<WPARAM, LPARAM>;
    EXPECT_EQ(owner->commands, (std::vector<Record>{{openId, MAKELONG(open->handle, 0)}}));
    ASSERT_FALSE(owner->selections.empty());
    EXPECT_EQ(owner->selections.back(), (Record{0, MAKELONG(0xFFFF, 0)}));
    // The click gave the button the focus, so the space bar presses it too.
    EXPECT_EQ(GetFocus(), open->handle);
    host.play("key Space\n");
    EXPECT_EQ(owner->commands.size(), 2u);
}

TEST_F(FrameworkToolButton, PressingAndReleasingBesideSendsNothingAndRaisesTheButtonAgain) {
    host.play("press " + screenAt(find, 12, 11) + "\nmove " + screenAt(find, 40, 11) + "\nrelease " +
              screenAt(find, 40, 11) + "\n");
    settle();
    EXPECT_TRUE(owner->commands.empty());
    EXPECT_EQ(find->buttonFace()->state, PushFace::normal);
    EXPECT_EQ(buttonPixel(find, 1, 1), white);
    EXPECT_EQ(buttonPixel(find, 22, 20), grey);
    EXPECT_TRUE(glyphAt(find, 4, 4));
    EXPECT_EQ(GetCapture(), HWND(0));
}

// Disabled, every glyph pixel whose x + y is even is light grey; the dithered copy is made once; the button
// takes no clicks; enabled again it shows the glyph as it is.
TEST_F(FrameworkToolButton, DisabledGlyphIsDitheredAndTheButtonIgnoresTheMouse) {
    bar->enableButton(findId, 0);
    settle();
    EXPECT_FALSE(IsWindowEnabled(find->handle));
    EXPECT_TRUE(glyphAt(find, 4, 4, true));
    HBITMAP copy = find->buttonFace()->disabledCopy;
    ASSERT_NE(copy, HBITMAP(0));
    EXPECT_TRUE(glyphAt(open, 4, 4));

    host.play("click " + screenAt(find, 12, 11) + "\n");
    settle();
    EXPECT_TRUE(owner->commands.empty());
    EXPECT_TRUE(glyphAt(find, 4, 4, true));

    bar->enableButton(findId, 1);
    bar->enableButton(findId, 0);
    settle();
    EXPECT_EQ(find->buttonFace()->disabledCopy, copy);
    bar->enableButton(findId, 1);
    settle();
    EXPECT_TRUE(glyphAt(find, 4, 4));
}

TEST_F(FrameworkToolButton, EnablingAsItIsOrAnUnknownIdChangesNothing) {
    bar->enableButton(findId, 0);
    settle();
    std::vector<COLORREF> disabled = buttonPixels(find);
    std::vector<COLORREF> enabled = buttonPixels(open);
    bar->enableButton(findId, 0);
    bar->enableButton(999, 0);
    bar->enableButton(999, 1);
    settle();
    EXPECT_FALSE(IsWindowEnabled(find->handle));
    EXPECT_TRUE(IsWindowEnabled(open->handle));
    EXPECT_EQ(buttonPixels(find), disabled);
    EXPECT_EQ(buttonPixels(open), enabled);
}

} // namespace
