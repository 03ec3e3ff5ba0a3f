/*
 * Drives bitmap buttons with the mouse, the keyboard and button messages, and checks what they
 * look like and which commands reach their parent. Input goes in through a script for the host or
 * as messages to the button's window; settle() follows before pixels or posted results are read.
 * BM_GETCHECK serves as the probe of the face: 0 is normal, 1 latched and 2 pressed. The first
 * tests use a ButtonParent that records commands, later ones put the buttons over the items of
 * dialog templates. The last two route the buttons' help to an MDI frame and read its status bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/Menu.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/mdi/MDIframe.h"
#include "framework/mdi/MDImargin.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/StatusPane.h"
#include "platform/api/look.h"
#include "tests/framework/visual/BitmapButtonFixture.h"

namespace {

using namespace visual_testing;

// On the 80 x 60 button (40, 30) is the middle and (150, 150) lies outside, so the script crosses
// the edge three times with the mouse button down: out, back in and out again. Leaving only lifts
// the face, for the return presses it again; the command depends on where the release happens.
TEST_F(FrameworkBitmapButton, DraggedOutAndReleasedOutsideSendsNothing) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    host.play("press " + screenAt(button, 40, 30) + "\nmove " + screenAt(button, 150, 150) + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0) << "dragged out: the normal look";
    EXPECT_TRUE(showsImage(button, 0));
    host.play("move " + screenAt(button, 30, 20) + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 2) << "dragged back: pressed";
    // The pixel just inside the black frame belongs to the bevel: white on a raised button, grey
    // on a pressed one.
    EXPECT_EQ(at(button, 2, 2), grey);
    host.play("move " + screenAt(button, 150, 150) + "\nrelease " + screenAt(button, 150, 150) + "\n");
    settle();
    EXPECT_TRUE(parent->commands.empty());
    // The capture has to end with a release outside as well, or later mouse input would still go
    // to this button.
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(FrameworkBitmapButton, AReleaseElsewhereWithoutAMoveBeforeItSendsNothing) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    host.play("press " + screenAt(button, 40, 30) + "\n");
    // The message goes straight to the window with client coordinates, so no mouse move comes
    // before it. The button is still pressed at this moment and has to judge by the position in
    // the release itself.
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
    // The shift of 1 is the pressed offset: image 0 is compared one pixel further down and right
    // than glyphAt.
    EXPECT_TRUE(showsImage(button, 0, 1)) << "the image bits 0x00 press with image 0";
    host.play("release " + screenAt(button, 40, 30) + "\n");
    settle();
    EXPECT_EQ(parent->commands, std::vector<WPARAM>{2});
    EXPECT_TRUE(showsImage(button, 0));
}

// A toggle button latches at one click and unlatches at the next, each click a command; with the image bits
// 0x0020 it shows image 2 while pressed and image 4 while latched.
TEST_F(FrameworkBitmapButton, ClicksLatchAndUnlatchAToggleButton) {
    // The toggle style and the image bits are added to the usual arrangement, so the glyph still
    // stands above the caption.
    BitmapButton* button = makeButton(3, glyphAbove | PushFace::toggleStyle | 0x0020, 507);
    std::string centre = screenAt(button, 40, 30);
    host.play("press " + centre + "\n");
    settle();
    EXPECT_TRUE(showsImage(button, 2, 1));
    host.play("release " + centre + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 1);
    EXPECT_TRUE(showsImage(button, 4));
    host.play("click " + centre + "\n");
    settle();
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(showsImage(button, 0));
    // The press with its release is one command and the scripted click the other; latching and
    // unlatching report the same id, so the parent learns the new state only by asking.
    EXPECT_EQ(parent->commands, (std::vector<WPARAM>{3, 3}));
}

// The right button goes down and up in the middle of the face, where the left one would have sent
// command 1.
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
    // Counts before handing on to the base class, so the press itself works as in a plain
    // BitmapButton.
    void keyDown(WPARAM key) override {
        ++presses;
        BitmapButton::keyDown(key);
    }
    int presses = 0;
};

// Four key-down messages arrive, one first press and three repeats, but keyDown runs once: the
// repeats are dropped before they reach it. The command waits for the key to come up.
TEST_F(FrameworkBitmapButton, HoldingTheSpaceBarSendsOneCommandAtItsRelease) {
    new BitmapButton(parent, new LayoutBox(20, 20, 80, 60), buttonWindow | glyphAbove, "OK", 1);
    // makeButton would put a plain BitmapButton over the item, so both steps are written out here
    // to get the counting class in its place.
    auto* button = new CountingButton(parent, 1, new Bitmap(ResourceName(static_cast<uint16_t>(507))));
    SetFocus(button->handle);
    PostMessage(button->handle, WM_KEYDOWN, VK_SPACE, 1);
    // Bit 30 of lParam says that the key was already down, which is how a repeat differs from the
    // first press, sent with 1. The release below sets bit 31 too, giving 0xC0000001.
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
    // keyHeld is static and thus shared by all buttons; a value left over here would reach into
    // the next button's key handling.
    EXPECT_EQ(VisualButton::keyHeld, 0);
}

// The space bar went down on one button and the focus moved on before its release: the first button goes
// back to normal and neither sends a command.
TEST_F(FrameworkBitmapButton, ASpaceBarPressDoesNotFollowTheFocus) {
    BitmapButton* ok = makeButton(1, glyphAbove, 507);
    BitmapButton* cancel = makeButton(2, glyphAbove, 508, "CANCEL", 120);
    SetFocus(ok->handle);
    // SendMessage returns after the button has handled the key, so the press is complete before
    // the focus moves. The release then goes to the other button, as the keyboard sends it to
    // whichever window has the focus.
    SendMessage(ok->handle, WM_KEYDOWN, VK_SPACE, 1);
    SetFocus(cancel->handle);
    SendMessage(cancel->handle, WM_KEYUP, VK_SPACE, 0xC0000001);
    settle();
    EXPECT_TRUE(parent->commands.empty());
    EXPECT_EQ(SendMessage(ok->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(cancel->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(VisualButton::keyHeld, 0);
}

// The result 1 tells the sender that the key was handled, although the face stays normal and no
// command goes out.
TEST_F(FrameworkBitmapButton, OtherKeysAreTakenAndIgnored) {
    BitmapButton* button = makeButton(1, glyphAbove, 507);
    EXPECT_EQ(SendMessage(button->handle, WM_KEYDOWN, VK_RETURN, 1), 1);
    EXPECT_EQ(SendMessage(button->handle, WM_KEYUP, VK_RETURN, 0xC0000001), 1);
    EXPECT_EQ(SendMessage(button->handle, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(parent->commands.empty());
}

// Walks one button through its states by messages alone, first as a push button and then as a
// toggle. The order matters, since each step starts from the state that the one before it left.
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

    // BM_SETSTYLE replaces the low 16 bits of the style and leaves the high ones, among them
    // WS_TABSTOP. The face turns into a toggle on the spot, so BM_SETCHECK works from here on.
    SendMessage(h, BM_SETSTYLE, glyphAbove | PushFace::toggleStyle, 0);
    EXPECT_EQ(button->buttonFace()->toggle, 1);
    EXPECT_EQ(button->buttonFace()->style & 0xFFFF, glyphAbove | PushFace::toggleStyle);
    EXPECT_EQ(button->style & WS_TABSTOP, WS_TABSTOP) << "the window bits stay";
    SendMessage(h, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 1);
    // The style lacks the image bits 0x0020, so the latched face keeps image 0, where the toggle
    // test above gets image 4.
    EXPECT_TRUE(showsImage(button, 0));
    SendMessage(h, BM_SETSTATE, 1, 0);
    // A press on a latched button is a state of its own; it remembers where it came from, so that
    // BM_SETSTATE 0 leads back to 1 and not to 0.
    EXPECT_EQ(button->buttonFace()->state, PushFace::pressedFromLatched);
    SendMessage(h, BM_SETSTATE, 0, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 1) << "back to latched";
    SendMessage(h, BM_SETCHECK, 0, 0);
    EXPECT_EQ(SendMessage(h, BM_GETCHECK, 0, 0), 0);

    SetFocus(h);
    // The press adds 2 to the value, 0x000C + 2 = 0x000E, the same 2 that BM_GETCHECK gives for a
    // pressed button.
    EXPECT_EQ(SendMessage(h, BM_GETSTATE, 0, 0), 0x000C);
    SendMessage(h, BM_SETSTATE, 1, 0);
    EXPECT_EQ(SendMessage(h, BM_GETSTATE, 0, 0), 0x000E);
}

// The viewer's dialogs: buttons 30 dialog units high in the Find dialog, with the check mark above "OK", and
// of 21 units in the Go To Line dialog, with it left of "OK". Where glyph and caption do not fit in the
// button they are cut, and the frame and bevel stay whole, also with the focus rectangle.
TEST_F(FrameworkBitmapButton, TheDialogsShowTheirCheckMarksInsideTheFramesAndTakeAClick) {
    // More than one test needs this class name, in whatever order or selection they run, so it is
    // registered only if the lookup finds nothing. It has to be known before a dialog is made from
    // a template that uses it.
    if (!findControlFactory("zBmpBtnClass"))
        registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    struct {
        uint16_t dialog, okFace, cancelFace;
        uint32_t style;
    } const cases[] = {{503, 509, 510, glyphAbove}, {504, 511, 512, glyphLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        CommandDialog dialog(parent, c.dialog);
        auto* ok = new BitmapButton(&dialog, IDOK, new Bitmap(ResourceName(c.okFace)));
        auto* cancel = new BitmapButton(&dialog, IDCANCEL, new Bitmap(ResourceName(c.cancelFace)));
        dialog.show(SW_SHOWNORMAL);
        SetFocus(ok->handle);
        settle();
        ASSERT_EQ(dialog.findChild(IDOK), ok);
        // The constructor over an item takes no style, so these bits can only have come from the
        // template.
        EXPECT_EQ(ok->style & 0xFFFF, c.style);
        EXPECT_TRUE(showsImage(ok, 0));
        EXPECT_TRUE(showsImage(cancel, 0));
        EXPECT_TRUE(frameIsWhole(ok));
        EXPECT_TRUE(frameIsWhole(cancel));
        // The focus goes there and back without a repaint between.
        SetFocus(cancel->handle);
        // No settle() stands between the two changes, so the painting afterwards has to cope with
        // both at once.
        SetFocus(ok->handle);
        settle();
        EXPECT_TRUE(frameIsWhole(ok));
        EXPECT_TRUE(frameIsWhole(cancel));
        // Along the axis on which they are stacked, the caption starts 28 + 1 - 2 = 27 pixels
        // after the glyph: a glyph at 5 puts the caption at 32.
        POINT glyph = ok->buttonFace()->glyphAt, caption = ok->label->caption;
        if (c.style == glyphAbove)
            EXPECT_EQ(glyph.y + 28 + 1 - 2, caption.y);
        else
            EXPECT_EQ(glyph.x + 28 + 1 - 2, caption.x);
        EXPECT_EQ(cancel->buttonFace()->glyphSize().cx, 27);
        RECT client;
        GetClientRect(ok->handle, &client);
        // The template gives the size in dialog units, so the middle is worked out from the client
        // area. The dialog is shown but not modal, so IDOK is recorded without ending it.
        host.play("click " + screenAt(ok, client.right / 2, client.bottom / 2) + "\n");
        settle();
        EXPECT_EQ(dialog.commands, std::vector<WPARAM>{IDOK});
    }
}

// The OK and CANCEL buttons of the Configuration, Find and About dialogs (glyph above the caption) show the
// whole focus rectangle around their captions, placed inside the button less its ring, focus and bevel.
TEST_F(FrameworkBitmapButton, TheDialogButtonsShowTheWholeFocusRectangle) {
    if (!findControlFactory("zBmpBtnClass"))
        registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    // A cancelFace of 0 marks a dialog that is tested with its OK button alone.
    struct {
        uint16_t dialog, okFace, cancelFace;
    } const cases[] = {{502, 507, 508}, {503, 509, 510}, {505, 514, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        CommandDialog dialog(parent, c.dialog);
        std::vector<BitmapButton*> buttons{
            new BitmapButton(&dialog, IDOK, new Bitmap(ResourceName(c.okFace)))};
        if (c.cancelFace)
            buttons.push_back(new BitmapButton(&dialog, IDCANCEL, new Bitmap(ResourceName(c.cancelFace))));
        dialog.show(SW_SHOWNORMAL);
        for (BitmapButton* button : buttons) {
            SCOPED_TRACE(button->getText().text());
            SetFocus(button->handle);
            settle();
            ASSERT_EQ(button->style & 0xFFFF, glyphAbove);
            RECT client;
            GetClientRect(button->handle, &client);
            // Inset by 3: the focus rectangle's pixel and the two of frame and light edge.
            int width = client.right - 6, height = client.bottom - 6;
            SIZE text = button->label->measure();
            POINT caption = button->label->caption;
            // Both halves are rounded down separately: a width of 74 and a text of 21 give 37 - 10
            // = 27, where (74 - 21) / 2 would give 26.
            EXPECT_EQ(caption.x, width / 2 - text.cx / 2);
            // Glyph, gap and text are centred as one block, then the caption goes below glyph and
            // gap. With a height of 54 and a text of 13 that is 27 - 21 + 29 = 35. A text of 14
            // gives 35 too, because the division of -43 rounds towards zero.
            EXPECT_EQ(caption.y, height / 2 + (-1 - 28 - text.cy) / 2 + 28 + 1);
            EXPECT_TRUE(focusRectangleIsWhole(button));
            EXPECT_TRUE(frameIsWhole(button));
        }
    }
}

// Enter presses the focused bitmap button, else command 1; the keyboard leaves the buttons' styles alone.
TEST_F(FrameworkBitmapButton, EnterPressesTheFocusedButtonElseOK) {
    if (!findControlFactory("zBmpBtnClass"))
        registerControlFactory("zBmpBtnClass", &BitmapButton::fromTemplate);
    // One Tab leads to OK and a second to CANCEL, so the focus starts on neither. The first case
    // therefore tests the fallback to command 1, the last one the focused OK button.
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
        // The keys have to be queued first, because runModal() does not return until a command
        // ends the dialog. Both IDOK and IDCANCEL do so in CommandDialog.
        host.feed(c.keys);
        dialog.runModal();
        EXPECT_EQ(dialog.commands, std::vector<WPARAM>{c.command});
        // These bits hold the glyph's place. A dialog's keyboard handling commonly marks the
        // default button through BM_SETSTYLE, which would overwrite them.
        EXPECT_EQ(ok->style & 0xFFFF, glyphLeft);
        EXPECT_EQ(cancel->style & 0xFFFF, glyphLeft);
    }
}

// The buttons' parent passes their help on to an MDI frame with the viewer's status bar.
class FrameworkBitmapButtonHelp : public FrameworkBitmapButton {
protected:
    // Returns the MDI frame, while the buttons live in a second top-level window that knows the
    // frame only by its handle. The parts are built from the outside in: the strip takes its
    // margin from the frame's layout and the bar lies in the strip's.
    MenuWindow* makeFrame() override {
        auto* mdi = new MDIframe(nullptr, new LayoutBox(0, 0, 600, 450), WS_OVERLAPPEDWINDOW, "Frame", 0,
                                 new Menu(ResourceName(static_cast<uint16_t>(500))), 1000);
        mdi->menu = new Menu(ResourceName(static_cast<uint16_t>(800)), mdi);
        auto* strip = new MDImargin(mdi, new MarginBox(Placement::Bottom, mdi->layout), WS_VISIBLE, nullptr);
        bar = new StatusBar(strip, new EdgeBox(Placement::Bottom, 0, strip->layout), 0x9100, nullptr);
        bar->show(SW_SHOWNORMAL);
        // Starting at x = 620, the window stands clear of the 600 pixel wide frame, so the mouse
        // positions on the button do not fall on the frame.
        parent = new ButtonParent(new LayoutBox(620, 20, 300, 200), mdi->handle);
        parent->create();
        parent->show(SW_SHOW);
        return mdi;
    }
    // The parent is not the frame that makeFrame() returned, so it is deleted here. It goes first
    // because it passes messages to the frame's handle.
    void TearDown() override {
        delete parent;
        FrameworkBitmapButton::TearDown();
    }
    // Reads the pane's current text at each call; the pane must exist, as the pointer is used
    // directly.
    std::string helpText() { return bar->findPane(StatusBar::messagePaneId)->text.text(); }

    StatusBar* bar = nullptr;
};

// The id 810 is both the button's command and the number of its help string, so the expected text
// comes from the program's own resources. "Ready" is set before the mouse arrives, to have an
// earlier text that can come back.
TEST_F(FrameworkBitmapButtonHelp, AClickSendsOneCommandAndTheStatusBarShowsItsEarlierTextAgain) {
    BitmapButton* button = makeButton(810, glyphAbove, 509, "Find");
    bar->setPaneText(StatusBar::messagePaneId, "Ready");
    char find[128] = "";
    // Stops the test if the string is absent; otherwise an empty text would be compared below.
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
    // The wait is longer than the half second within which the text has to go later, so a timer
    // that ran out despite the resting mouse would show here.
    advance(1200);
    EXPECT_NE(helpText(), "Ready") << "resting on the button keeps its help";
    host.play("move " + screenAt(button, 200, 150) + "\n");
    advance(500);
    EXPECT_EQ(helpText(), "Ready");
    EXPECT_TRUE(parent->commands.empty());
}

} // namespace
