#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/Bitmap.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/DialogFrame.h"
#include "framework/mdi/MDIframe.h"
#include "framework/mdi/MDImargin.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/StatusPane.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr DWORD buttonWindow = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr uint32_t glyphAbove = 0x9542;
constexpr uint32_t glyphLeft = 0x9942;

// The stand-in of a dialog: it records the commands its buttons send it. With a help frame it passes the
// buttons' menu selections on to that frame, as the tool bar does.
class ButtonParent : public MenuWindow {
public:
    explicit ButtonParent(LayoutBox* layout = new LayoutBox(0, 0, 400, 300), HWND helpFrame = 0)
        : MenuWindow(layout, WS_OVERLAPPEDWINDOW, "Buttons", 0), helpFrame(helpFrame) {}
    int16_t onCommand(const Event& event) override {
        commands.push_back(event.wParam);
        return 1;
    }
    LRESULT defaultProc(const Event* event) override {
        if (event && event->message == WM_MENUSELECT && helpFrame)
            return SendMessage(helpFrame, event->message, event->wParam, event->lParam);
        return MenuWindow::defaultProc(event);
    }
    std::vector<WPARAM> commands;
    HWND helpFrame;
};

// A dialog from a template of the program that records its commands, not its edit field's notifications.
class CommandDialog : public DialogFrame {
public:
    CommandDialog(Window* owner, uint16_t id) : DialogFrame(owner, ResourceName(id), 0, false) {}
    int16_t onCommand(const Event& event) override {
        if (event.highWord() != 0) return 1;
        commands.push_back(event.wParam);
        if (modal && (event.wParam == IDOK || event.wParam == IDCANCEL)) endDialog();
        return 1;
    }
    std::vector<WPARAM> commands;
};

class FrameworkBitmapButton : public visual_testing::VisualTest {
protected:
    MenuWindow* makeFrame() override {
        parent = new ButtonParent;
        parent->create();
        return parent;
    }
    // As a dialog makes its buttons: first the template's item, then the button with its bitmap over it.
    BitmapButton* makeButton(uint16_t id, uint32_t style, uint16_t bitmap, const char* caption = "OK",
                             int16_t x = 20) {
        new BitmapButton(parent, new LayoutBox(x, 20, 80, 60), buttonWindow | style, caption, id);
        auto* button = new BitmapButton(parent, id, new Bitmap(ResourceName(bitmap)));
        settle();
        return button;
    }
    COLORREF at(const VisualButton* button, int x, int y) const { return clientPixel(button->handle, x, y); }
    std::string screenAt(const VisualButton* button, int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(button->handle, &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    // Whether the glyph on the screen is the bitmap's image with the index, pixel for pixel; a pressed glyph
    // stands one pixel down and right.
    ::testing::AssertionResult showsImage(const BitmapButton* button, int image, int shift = 0) const {
        ButtonFace* face = button->buttonFace();
        SIZE glyph = face->glyphSize();
        HDC memory = CreateCompatibleDC(0);
        HGDIOBJ previous = SelectObject(memory, button->bitmap->handle);
        int wrong = 0;
        for (int y = 0; y < glyph.cy; ++y)
            for (int x = 0; x < glyph.cx; ++x)
                wrong += at(button, face->glyphAt.x + shift + x, face->glyphAt.y + shift + y) !=
                         GetPixel(memory, image * glyph.cx + x, y);
        SelectObject(memory, previous);
        DeleteDC(memory);
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ from image " << image;
    }
    // The pixels of the caption's text area in the colour.
    int captionPixels(const VisualButton* button, COLORREF colour) const {
        Label3D* caption = button->label;
        SIZE size = caption->measure();
        int count = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                count += at(button, caption->caption.x + x, caption->caption.y + y) == colour;
        return count;
    }
    // The grey dots of the focus rectangle on its top and bottom rows.
    int focusDots(const VisualButton* button) const {
        Label3D* caption = button->label;
        SIZE size = caption->measure();
        int count = 0;
        for (int x = caption->caption.x - 1; x <= caption->caption.x + size.cx + 3; ++x)
            count += (at(button, x, caption->caption.y - 1) == grey) +
                     (at(button, x, caption->caption.y + size.cy + 1) == grey);
        return count;
    }

    ButtonParent* parent = nullptr;
};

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
        // One pixel between the glyph and the caption, whose focus rectangle lies on that pixel.
        if (c.style == glyphAbove) {
            EXPECT_EQ(glyph.y + 28 + 1, caption.y);
            EXPECT_LT(glyph.x, caption.x);
            EXPECT_GT(glyph.x + 28, caption.x + text.cx);
        } else {
            EXPECT_EQ(glyph.x + 28 + 1, caption.x);
            EXPECT_LT(glyph.y, caption.y);
            EXPECT_GT(glyph.y + 28, caption.y + text.cy);
        }
        EXPECT_GT(captionPixels(button, black), 10);
        delete button;
    }
}

// On an 80 x 60 button with the ring margin (inner size 78 x 58) the glyph and the caption form one block,
// centred, with one pixel between them.
TEST_F(FrameworkBitmapButton, GlyphAndCaptionFormOneCentredBlockInEveryArrangement) {
    for (uint32_t style : {0x9142u, 0x9542u, 0x9942u, 0x9D42u}) {
        SCOPED_TRACE(testing::Message() << std::hex << style);
        BitmapButton* button = makeButton(1, style, 507);
        POINT glyph = button->buttonFace()->glyphAt, caption = button->label->caption;
        SIZE text = button->label->measure();
        switch (style & 0x0C00) {
        case 0x0000: // glyph right of the caption
            EXPECT_EQ(caption.x, 39 + (-29 - text.cx) / 2);
            EXPECT_EQ(glyph.x, caption.x + text.cx + 1);
            EXPECT_EQ(glyph.y, 29 - 14);
            break;
        case 0x0400: // above
            EXPECT_EQ(glyph.y, 29 + (-29 - text.cy) / 2);
            EXPECT_EQ(caption.y, glyph.y + 28 + 1);
            EXPECT_EQ(glyph.x, 39 - 14);
            EXPECT_EQ(caption.x, 39 - text.cx / 2);
            break;
        case 0x0800: // left
            EXPECT_EQ(glyph.x, 39 + (-29 - text.cx) / 2);
            EXPECT_EQ(caption.x, glyph.x + 28 + 1);
            EXPECT_EQ(caption.y, 29 - text.cy / 2);
            break;
        default: // below
            EXPECT_EQ(caption.y, 29 + (-29 - text.cy) / 2);
            EXPECT_EQ(glyph.y, caption.y + text.cy + 1);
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

TEST_F(FrameworkBitmapButton, DraggedOutAndReleasedOutsideSendsNothing) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    host.play("press " + screenAt(button, 40, 30) + "\nmove " + screenAt(button, 150, 150) + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0) << "dragged out: the normal look";
    EXPECT_TRUE(showsImage(button, 0));
    host.play("move " + screenAt(button, 30, 20) + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 2) << "dragged back: pressed";
    EXPECT_EQ(at(button, 2, 2), grey);
    host.play("move " + screenAt(button, 150, 150) + "\nrelease " + screenAt(button, 150, 150) + "\n");
    settle();
    EXPECT_TRUE(parent->commands.empty());
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(FrameworkBitmapButton, AReleaseElsewhereWithoutAMoveBeforeItSendsNothing) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    host.play("press " + screenAt(button, 40, 30) + "\n");
    SendMessage(button->handle, WM_LBUTTONUP, 0, MAKELONG(150, 150));
    settle();
    EXPECT_TRUE(parent->commands.empty());
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(showsImage(button, 0));
}

TEST_F(FrameworkBitmapButton, PressAndReleaseSendsOneCommandToTheParent) {
    BitmapButton* button = makeButton(2, glyphAbove, 508, "CANCEL");
    host.play("press " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 2);
    EXPECT_TRUE(showsImage(button, 0, 1)) << "the image bits 0x00 press with image 0";
    host.play("release " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_EQ(parent->commands, std::vector<WPARAM>{2});
    EXPECT_TRUE(showsImage(button, 0));
}

TEST_F(FrameworkBitmapButton, OnlyTheLeftButtonPresses) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    host.play("rpress " + screenAt(button, 40, 30) + "\nrrelease " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_TRUE(parent->commands.empty());
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
}

// A bitmap button that counts its presses by the space bar.
class CountingButton : public BitmapButton {
public:
    using BitmapButton::BitmapButton;
    void keyDown(WPARAM key) override {
        ++presses;
        BitmapButton::keyDown(key);
    }
    int presses = 0;
};

TEST_F(FrameworkBitmapButton, HoldingTheSpaceBarSendsOneCommandAtItsRelease) {
    new BitmapButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | glyphAbove, "OK", 1);
    auto* button = new CountingButton(parent, 1, new Bitmap(ResourceName(static_cast<uint16_t>(507))));
    SetFocus(button->handle);
    PostMessage(button->handle, WM_KEYDOWN, VK_SPACE, 1);
    for (int repeat = 0; repeat < 3; ++repeat)
        PostMessage(button->handle, WM_KEYDOWN, VK_SPACE, 0x40000001);
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 2);
    EXPECT_EQ(button->presses, 1) << "repeats do not press again";
    EXPECT_TRUE(parent->commands.empty());
    PostMessage(button->handle, WM_KEYUP, VK_SPACE, 0xC0000001);
    settle();
    EXPECT_EQ(parent->commands, std::vector<WPARAM>{1});
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(VisualButton::keyHeld, 0);
}

// The space bar went down on one button and the focus moved on before its release: the first button goes
// back to normal and neither sends a command.
TEST_F(FrameworkBitmapButton, ASpaceBarPressDoesNotFollowTheFocus) {
    BitmapButton* ok = makeButton(1, glyphAbove, 507);
    BitmapButton* cancel = makeButton(2, glyphAbove, 508, "CANCEL", 120);
    SetFocus(ok->handle);
    SendMessage(ok->handle, WM_KEYDOWN, VK_SPACE, 1);
    SetFocus(cancel->handle);
    SendMessage(cancel->handle, WM_KEYUP, VK_SPACE, 0xC0000001);
    settle();
    EXPECT_TRUE(parent->commands.empty());
    EXPECT_EQ(SendMessage(ok->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(cancel->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(VisualButton::keyHeld, 0);
}

TEST_F(FrameworkBitmapButton, OtherKeysAreTakenAndIgnored) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    EXPECT_EQ(SendMessage(button->handle, WM_KEYDOWN, VK_RETURN, 1), 1);
    EXPECT_EQ(SendMessage(button->handle, WM_KEYUP, VK_RETURN, 0xC0000001), 1);
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(parent->commands.empty());
}

TEST_F(FrameworkBitmapButton, ButtonMessagesReadAndSetTheFaceState) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    HWND h = button->handle;
    // A plain push button has no latched look.
    SendMessage(h, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 0);
    SendMessage(h, BM_SETSTATE, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 2);
    SendMessage(h, BM_SETSTATE, 0, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 0);

    SendMessage(h, BM_SETSTYLE, glyphAbove | PushFace::toggleStyle, 0);
    EXPECT_EQ(button->buttonFace()->toggle, 1);
    EXPECT_EQ(button->buttonFace()->style & 0xFFFF, glyphAbove | PushFace::toggleStyle);
    EXPECT_EQ(button->style & WS_TABSTOP, WS_TABSTOP) << "the window bits stay";
    SendMessage(h, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 1);
    EXPECT_TRUE(showsImage(button, 0));
    SendMessage(h, BM_SETSTATE, 1, 0);
    EXPECT_EQ(button->buttonFace()->state, PushFace::pressedFromLatched);
    SendMessage(h, BM_SETSTATE, 0, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 1) << "back to latched";
    SendMessage(h, BM_SETCHECK, 0, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 0);

    SetFocus(h);
    EXPECT_EQ(SendMessage(h, BM_GETSTATE, 0, 0), 0x000C);
    SendMessage(h, BM_SETSTATE, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETSTATE, 0, 0), 0x000E);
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

TEST_F(FrameworkBitmapButton, TheGoToLineDialogShowsItsCheckMarkLeftOfOKAndTakesAClick) {
    if (!findControlFactory("zBmpBtnClass"))
        registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    CommandDialog dialog(parent, 504);
    auto* ok = new BitmapButton(&dialog, IDOK, new Bitmap(ResourceName(static_cast<uint16_t>(511))));
    auto* cancel = new BitmapButton(&dialog, IDCANCEL, new Bitmap(ResourceName(static_cast<uint16_t>(512))));
    dialog.show(SW_SHOWNORMAL);
    settle();
    ASSERT_EQ(dialog.findChild(IDOK), ok);
    EXPECT_EQ(ok->style & 0xFFFF, glyphLeft);
    EXPECT_TRUE(showsImage(ok, 0));
    EXPECT_TRUE(showsImage(cancel, 0));
    EXPECT_EQ(ok->buttonFace()->glyphAt.x + 28 + 1, ok->label->caption.x);
    EXPECT_EQ(cancel->buttonFace()->glyphSize().cx, 27);
    RECT client;
    GetClientRect(ok->handle, &client);
    host.play("click " + screenAt(ok, client.right / 2, client.bottom / 2) + "\n");
    settle();
    EXPECT_EQ(dialog.commands, std::vector<WPARAM>{IDOK});
}

// Enter presses the focused bitmap button, else command 1; the keyboard leaves the buttons' styles alone.
TEST_F(FrameworkBitmapButton, EnterPressesTheFocusedButtonElseOK) {
    if (!findControlFactory("zBmpBtnClass"))
        registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    struct {
        const char* keys;
        WPARAM command;
    } const cases[] = {
        {"key Enter", IDOK}, {"key Tab\nkey Tab\nkey Enter", IDCANCEL}, {"key Tab\nkey Enter", IDOK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        CommandDialog dialog(parent, 504);
        auto* ok = new BitmapButton(&dialog, IDOK, new Bitmap(ResourceName(static_cast<uint16_t>(511))));
        auto* cancel =
            new BitmapButton(&dialog, IDCANCEL, new Bitmap(ResourceName(static_cast<uint16_t>(512))));
        dialog.show(SW_SHOWNORMAL);
        host.feed(c.keys);
        dialog.runModal();
        EXPECT_EQ(dialog.commands, std::vector<WPARAM>{c.command});
        EXPECT_EQ(ok->style & 0xFFFF, glyphLeft);
        EXPECT_EQ(cancel->style & 0xFFFF, glyphLeft);
    }
}

// The buttons' parent passes their help on to an MDI frame with the viewer's status bar.
class FrameworkBitmapButtonHelp : public FrameworkBitmapButton {
protected:
    MenuWindow* makeFrame() override {
        auto* mdi = new MDIframe(nullptr, new LayoutBox(0, 0, 600, 450), WS_OVERLAPPEDWINDOW, "Frame", 0,
                                 new Menu(ResourceName(static_cast<uint16_t>(500))), 1000);
        mdi->menu = new Menu(ResourceName(static_cast<uint16_t>(800)), mdi);
        auto* strip = new MDImargin(mdi, new MarginBox(Placement::Bottom, mdi->layout), WS_VISIBLE, nullptr);
        bar = new StatusBar(strip, new EdgeBox(Placement::Bottom, 0, strip->layout), 0x9100, nullptr);
        bar->show(SW_SHOWNORMAL);
        parent = new ButtonParent(new LayoutBox(620, 20, 300, 200), mdi->handle);
        parent->create();
        parent->show(SW_SHOW);
        return mdi;
    }
    void TearDown() override {
        delete parent;
        FrameworkBitmapButton::TearDown();
    }
    std::string helpText() { return bar->findPane(StatusBar::messagePaneId)->text.text(); }

    StatusBar* bar = nullptr;
};

TEST_F(FrameworkBitmapButtonHelp, AClickSendsOneCommandAndTheStatusBarShowsItsEarlierTextAgain) {
    BitmapButton* button = makeButton(810, glyphAbove, 509, "Find");
    bar->setPaneText(StatusBar::messagePaneId, "Ready");
    char find[128] = "";
    ASSERT_GT(LoadString(Application::instanceHandle(), 810, find, sizeof find), 0);
    host.play("move " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_EQ(helpText(), find) << "the mouse rests on the button";
    host.play("press " + screenAt(button, 40, 30) + "\nrelease " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_EQ(parent->commands, std::vector<WPARAM>{810});
    EXPECT_EQ(helpText(), "Ready");
}

TEST_F(FrameworkBitmapButtonHelp, TheHelpTextGoesWithinHalfASecondAfterTheMouseLeaves) {
    BitmapButton* button = makeButton(810, glyphAbove, 509, "Find");
    bar->setPaneText(StatusBar::messagePaneId, "Ready");
    host.play("move " + screenAt(button, 40, 30) + "\n");
    advance(1200);
    EXPECT_NE(helpText(), "Ready") << "resting on the button keeps its help";
    host.play("move " + screenAt(button, 200, 150) + "\n");
    advance(500);
    EXPECT_EQ(helpText(), "Ready");
    EXPECT_TRUE(parent->commands.empty());
}

} // namespace
