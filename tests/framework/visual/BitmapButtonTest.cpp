#include <gtest/gtest.h>

#include "framework/visual/BitmapButton.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "platform/api/look.h"
#include "tests/framework/visual/BitmapButtonFixture.h"

namespace {

using namespace visual_testing;

TEST_F(FrameworkBitmapButton, ReplacesTheTemplateItemAndShowsTheCheckMarkAboveOrLeftOfTheCaption) {
    struct {
        uint32_t style;
        uint16_t bitmap;
    } const cases[] = {{glyphAbove, 507}, {glyphLeft, 511}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bitmap);
        new BitmapButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | c.style, "OK", 1);
        HWND item = parent->findChild(1)->handle;
        auto* button = new BitmapButton(parent, 1, new Bitmap(ResourceName(c.bitmap)));
        settle();
        EXPECT_EQ(button->handle, item);
        EXPECT_EQ(parent->findChild(1), button);
        EXPECT_EQ(button->kind, CtrlWindow::visualAttached);
        EXPECT_STREQ(button->getText().text(), "OK");

        ButtonFace* face = button->buttonFace();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->caption, button->label);
        EXPECT_EQ(face->glyphSize().cx, 28);
        EXPECT_TRUE(showsImage(button, 0));
        POINT glyph = face->glyphAt, caption = button->label->caption;
        SIZE text = button->label->measure();
        // The caption is placed inside its own inset of 3 pixels, the glyph inside the ring margin of 1: the
        // caption comes 2 pixels closer to the glyph than the pixel between them.
        if (c.style == glyphAbove) {
            EXPECT_EQ(glyph.y + 28 + 1 - 2, caption.y);
            EXPECT_LT(glyph.x, caption.x);
            EXPECT_GT(glyph.x + 28, caption.x + text.cx);
        } else {
            EXPECT_EQ(glyph.x + 28 + 1 - 2, caption.x);
            EXPECT_LT(glyph.y, caption.y);
            EXPECT_GT(glyph.y + 28, caption.y + text.cy);
        }
        EXPECT_GT(captionPixels(button, black), 10);
        delete button;
    }
}

// On an 80 x 60 button the glyph is placed in the button less the ring margin (78 x 58), the caption in the
// button less its own inset of 3 (74 x 54): each half of one block centred in its own rectangle.
TEST_F(FrameworkBitmapButton, GlyphAndCaptionFormOneCentredBlockInEveryArrangement) {
    for (uint32_t style : {0x9142u, 0x9542u, 0x9942u, 0x9D42u}) {
        SCOPED_TRACE(testing::Message() << std::hex << style);
        BitmapButton* button = makeButton(1, style, 507);
        POINT glyph = button->buttonFace()->glyphAt, caption = button->label->caption;
        SIZE text = button->label->measure();
        switch (style & 0x0C00) {
        case 0x0000: // glyph right of the caption
            EXPECT_EQ(caption.x, 37 + (-29 - text.cx) / 2);
            EXPECT_EQ(caption.y, 27 - text.cy / 2);
            EXPECT_EQ(glyph.x, 39 + (-29 - text.cx) / 2 + text.cx + 1);
            EXPECT_EQ(glyph.y, 29 - 14);
            break;
        case 0x0400: // above
            EXPECT_EQ(glyph.y, 29 + (-29 - text.cy) / 2);
            EXPECT_EQ(caption.y, 27 + (-29 - text.cy) / 2 + 29);
            EXPECT_EQ(glyph.x, 39 - 14);
            EXPECT_EQ(caption.x, 37 - text.cx / 2);
            break;
        case 0x0800: // left
            EXPECT_EQ(glyph.x, 39 + (-29 - text.cx) / 2);
            EXPECT_EQ(caption.x, 37 + (-29 - text.cx) / 2 + 29);
            EXPECT_EQ(caption.y, 27 - text.cy / 2);
            break;
        default: // below
            EXPECT_EQ(caption.y, 27 + (-29 - text.cy) / 2);
            EXPECT_EQ(glyph.y, 29 + (-29 - text.cy) / 2 + text.cy + 1);
            break;
        }
        EXPECT_TRUE(showsImage(button, 0));
        EXPECT_GT(captionPixels(button, black), 10);
        delete button;
    }
}

// Without a caption (0x4000, which also drops frame and bevel) or with an empty one the glyph stands in the
// middle of the 80 x 60 button; the ring margin (0x1000) takes a pixel off each side, and an empty caption
// moves the glyph back by that pixel. Only a glyph that has a caption beside it moves while pressed.
TEST_F(FrameworkBitmapButton, AGlyphWithoutCaptionIsCentred) {
    struct {
        uint32_t style;
        const char* caption;
        int16_t x, y;
        int pressedShift;
    } const cases[] = {
        {0x5042, "OK", 25, 15, 0},
        {0x4042, "OK", 26, 16, 0},
        {0x9542, "", 26, 16, 1},
        {0x8542, "", 26, 16, 1},
    };
    // An empty caption leaves the face alone, also with the focus: no rectangle is drawn or erased.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " \"" << c.caption << "\"");
        BitmapButton* button = makeButton(1, c.style, 507, c.caption);
        EXPECT_EQ(button->buttonFace()->glyphAt.x, c.x);
        EXPECT_EQ(button->buttonFace()->glyphAt.y, c.y);
        EXPECT_TRUE(showsImage(button, 0));
        SendMessage(button->handle, BM_SETSTATE, 1, 0);
        settle();
        EXPECT_TRUE(showsImage(button, 0, c.pressedShift));
        SetFocus(button->handle);
        settle();
        EXPECT_TRUE(showsImage(button, 0, c.pressedShift));
        int inside = (c.style & 0x1000) ? 2 : 1;
        EXPECT_EQ(at(button, inside, inside), (c.style & 0x4000) ? GetSysColor(COLOR_BTNFACE) : grey)
            << "the pressed bevel";
        if (c.style & 0x4000) {
            POINT glyph = button->buttonFace()->glyphAt;
            int inked = 0;
            // Inside the default ring's pixels, which the margin 0x1000 keeps.
            for (int y = 1; y < 59; ++y)
                for (int x = 1; x < 79; ++x)
                    inked += (x < glyph.x || x >= glyph.x + 28 || y < glyph.y || y >= glyph.y + 28) &&
                             at(button, x, y) != GetSysColor(COLOR_BTNFACE);
            EXPECT_EQ(inked, 0) << "neither frame nor caption";
        }
        delete button;
    }
}

TEST_F(FrameworkBitmapButton, FaceAndCaptionFollowTheButtonsSize) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    MoveWindow(button->handle, 20, 20, 120, 70, TRUE);
    settle();
    EXPECT_EQ(button->buttonFace()->layout->size.cx, 120);
    EXPECT_EQ(button->label->layout->size.cy, 70);
    EXPECT_EQ(at(button, 118, 68), black) << "the frame at the new edge";
    EXPECT_EQ(button->buttonFace()->glyphAt.x, 59 - 14);
    EXPECT_TRUE(showsImage(button, 0));
}

// An empty caption has nothing to frame: with the glyph right of it, its focus rectangle would fall on the
// light left edge of the bevel.
TEST_F(FrameworkBitmapButton, AnEmptyCaptionLeavesTheBevelAlone) {
    new BitmapButton(parent, new LayoutBox(20, 20, 34, 30), buttonWindow | 0x8042, "", 1);
    auto* button = new BitmapButton(parent, 1, new Bitmap(ResourceName(static_cast<uint16_t>(507))));
    SetFocus(button->handle);
    settle();
    int light = 0;
    for (int y = 1; y < 29; ++y)
        light += at(button, 1, y) == RGB(255, 255, 255);
    EXPECT_EQ(light, 28);
}

TEST_F(FrameworkBitmapButton, ACaptionThatDoesNotFitIsNotDrawn) {
    auto* button =
        new BitmapButton(parent, new LayoutBox(20, 20, 14, 10), buttonWindow | 0x0142, "CANCEL", 2);
    settle();
    int black = 0;
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 13; ++x)
            black += at(button, x, y) == RGB(0, 0, 0);
    EXPECT_EQ(black, 0) << "nothing inside the frame";
    EXPECT_EQ(at(button, 0, 0), RGB(0, 0, 0));
}

TEST_F(FrameworkBitmapButton, ADisabledButtonShowsTheEmptyImageAndAGreyCaptionUntilEnabled) {
    BitmapButton* button = makeButton(1, glyphAbove, 509);
    EnableWindow(button->handle, FALSE);
    settle();
    EXPECT_TRUE(showsImage(button, 1));
    EXPECT_EQ(captionPixels(button, black), 0);
    EXPECT_GT(captionPixels(button, grey), 10);
    EnableWindow(button->handle, TRUE);
    settle();
    EXPECT_TRUE(showsImage(button, 0));
    EXPECT_GT(captionPixels(button, black), 10);
}

TEST_F(FrameworkBitmapButton, AnItemMadeDisabledTurnsToItsPictureWhenEnabled) {
    BitmapButton* button = makeButton(2, glyphAbove | WS_DISABLED, 510, "CANCEL");
    EXPECT_TRUE(showsImage(button, 1));
    EXPECT_EQ(captionPixels(button, black), 0);
    EnableWindow(button->handle, TRUE);
    settle();
    EXPECT_TRUE(showsImage(button, 0));
}

TEST_F(FrameworkBitmapButton, TheFocusDrawsAndErasesTheDefaultRingAndTheFocusRectangle) {
    BitmapButton* ok = makeButton(1, glyphAbove, 507);
    BitmapButton* cancel = makeButton(2, glyphAbove, 508, "CANCEL", 120);
    COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    SetFocus(ok->handle);
    settle();
    EXPECT_EQ(ok->buttonFace()->defaultRing, 1);
    EXPECT_EQ(at(ok, 0, 0), black);
    EXPECT_EQ(at(ok, 79, 59), black);
    EXPECT_GT(focusDots(ok), 4);
    EXPECT_EQ(at(cancel, 0, 0), faceColour);
    EXPECT_EQ(focusDots(cancel), 0);

    SetFocus(cancel->handle);
    settle();
    EXPECT_EQ(ok->buttonFace()->defaultRing, 0);
    EXPECT_EQ(at(ok, 0, 0), faceColour) << "erased at once";
    EXPECT_EQ(at(ok, 40, 59), faceColour);
    EXPECT_EQ(focusDots(ok), 0);
    EXPECT_EQ(at(cancel, 0, 0), black);
    EXPECT_GT(focusDots(cancel), 4);

    // A press redraws the whole face; the ring and the focus stay.
    SendMessage(cancel->handle, BM_SETSTATE, 1, 0);
    settle();
    EXPECT_EQ(at(cancel, 0, 0), black);
    EXPECT_GT(focusDots(cancel), 4);
}

// A button that is not a dialog's bitmap button shows only the focus rectangle, without the default ring.
TEST_F(FrameworkBitmapButton, OtherButtonsShowOnlyTheFocusRectangle) {
    auto* button =
        new VisualButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | glyphAbove, "Go", 5);
    button->create();
    auto* face = new ButtonFace(button->root, button->fillingItem(), 5, button->style, 0, 6);
    auto* caption = new ButtonCaption(button->root, button->fillingItem(), button->style, "Go");
    button->holdParts(face, caption);
    EXPECT_EQ(face->caption, caption);
    settle();
    SetFocus(button->handle);
    settle();
    EXPECT_EQ(face->defaultRing, 0);
    EXPECT_EQ(at(button, 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(focusDots(button), 4);
}

TEST_F(FrameworkBitmapButton, TheFocusAndFontOfTheReplacedItemCarryOver) {
    auto* item = new BitmapButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | glyphAbove, "OK", 1);
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    SendMessage(item->handle, WM_SETFONT, font, 0);
    SetFocus(item->handle);
    auto* button = new BitmapButton(parent, 1, new Bitmap(ResourceName(static_cast<uint16_t>(507))));
    EXPECT_EQ(button->label->focus, 1);
    EXPECT_EQ(button->buttonFace()->defaultRing, 1);
    EXPECT_EQ(button->getFont(), font);
}

TEST_F(FrameworkBitmapButton, WithoutABitmapTheButtonDrawsFrameAndCaption) {
    auto* button =
        new BitmapButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | glyphAbove, "OK", 1);
    settle();
    EXPECT_EQ(at(button, 1, 1), black) << "the frame inside the ring margin";
    EXPECT_EQ(at(button, 2, 2), RGB(255, 255, 255));
    EXPECT_GT(captionPixels(button, black), 10);
}

} // namespace
