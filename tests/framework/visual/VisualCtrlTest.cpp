/*
 * Exercises a window control whose face is drawn by a tree of visual objects, driving it mostly
 * with raw window messages and checking that the answers agree with the C++ object. One helper
 * builds the usual subject, a control with a caption label under its root. The first two tests
 * follow messages down to that label and then to the screen; the last two construct a second
 * object over an existing child id and check that window, layout, text and font carry over.
 */
#include <gtest/gtest.h>

#include "framework/core/LayoutItem.h"
#include "framework/core/WinMap.h"
#include "framework/dialogs/ButtonCtrl.h"
#include "framework/visual/Label3D.h"
#include "framework/visual/VisualCtrl.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/gdi.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

// A static text of the 3D kind: a VisualCtrl whose group holds one caption.
VisualCtrl* makeStatic(Window* parent, const char* caption) {
    auto* control =
        new VisualCtrl(parent, new LayoutBox(10, 10, 120, 24), WS_CHILD | WS_VISIBLE | 0x0140, caption, 120);
    // The window is created before the label is hung on the root. The label pointer is set here by
    // hand, and the tests read the forwarded text and enabled state through it.
    control->create();
    control->label = new Label3D(control->root, new LayoutItem(0, 0, 120, 24), 0x0140, caption);
    control->label->placeAt(2, 2);
    return control;
}

using FrameworkVisualCtrl = visual_testing::VisualTest;

TEST_F(FrameworkVisualCtrl, ANewControlHasItsClassIdWordAndAnswersTextMessages) {
    VisualCtrl* control = makeStatic(frame, "&Direction");
    ASSERT_NE(control->handle, 0);
    char name[32] = "";
    GetClassName(control->handle, name, sizeof name);
    EXPECT_STREQ(name, "VisualCtrl");
    EXPECT_EQ(GetWindowWord(control->handle, GWW_ID), 120);

    // The ampersand counts as a character: one plus the nine letters of "Direction" makes 10.
    EXPECT_EQ(SendMessage(control->handle, WM_GETTEXTLENGTH, 0, 0), 10);
    char text[6] = "xxxxx";
    SendMessage(control->handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "&Dire") << "cut to the buffer and terminated";
    SendMessage(control->handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Up"));
    EXPECT_STREQ(control->getText().text(), "Up");
    EXPECT_STREQ(control->label->text.text(), "Up");

    // The message is sent directly, so this checks the handler's effect on the label, whose flag
    // is the inverse of wParam.
    SendMessage(control->handle, WM_ENABLE, FALSE, 0);
    EXPECT_EQ(control->label->disabled, 1);
    SendMessage(control->handle, WM_ENABLE, TRUE, 0);
    EXPECT_EQ(control->label->disabled, 0);
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    SendMessage(control->handle, WM_SETFONT, font, 0);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(control->handle, WM_GETFONT, 0, 0)), font);
    SendMessage(control->handle, BM_SETSTYLE, 0x0080, 0);
    EXPECT_EQ(control->label->highlight, Label3D::noColour);
    EXPECT_EQ(control->label->shadow, RGB(255, 255, 255));
    EXPECT_EQ(SendMessage(control->handle, WM_DESTROY, 0, 0), 1) << "destruction is not handled twice";
}

TEST_F(FrameworkVisualCtrl, ItPaintsItsCaptionOnTheFace) {
    VisualCtrl* control = makeStatic(frame, "Find");
    // Painting happens in the message loop, so it has to run before any pixel is read.
    settle();
    // Counts pure black pixels in the left 60 columns. The low threshold proves that text was
    // drawn without depending on the exact glyph shapes.
    int inked = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            inked += clientPixel(control->handle, x, y) == RGB(0, 0, 0);
    EXPECT_GT(inked, 10);
}

TEST_F(FrameworkVisualCtrl, ReplacingADialogItemTakesOverItsWindowAndDeletesTheOldObject) {
    auto* old =
        new ButtonCtrl(frame, new LayoutBox(20, 40, 90, 24), WS_CHILD | WS_VISIBLE, "Match &Case", 107);
    old->create();
    // The handle is copied now because the constructor below deletes the old object; old must not
    // be used after it.
    HWND window = old->handle;
    auto* control = new VisualCtrl(frame, 107);
    EXPECT_EQ(control->handle, window);
    EXPECT_EQ(control->kind, CtrlWindow::visualAttached);
    EXPECT_EQ(frame->findChild(107), control);
    EXPECT_EQ(application->winMap->find(window), control);
    EXPECT_EQ(control->layout->position.x, 20);
    EXPECT_STREQ(control->getText().text(), "Match &Case");
    EXPECT_EQ(GetWindowWord(window, GWW_ID), 107);
    // "Match &Case" has 11 characters, counting the space and the ampersand.
    EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 11)
        << "the window's messages reach the new object";
}

// A template item that a factory made is itself a visual control: it is replaced all the same, and its
// font, which only the old object knew, goes on to the new one.
TEST_F(FrameworkVisualCtrl, ReplacingAVisualItemKeepsItsFont) {
    auto* old = makeStatic(frame, "Direction");
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    // The font is set through the old object's message handler, before the replacement under the
    // same id 120.
    SendMessage(old->handle, WM_SETFONT, static_cast<WPARAM>(font), 0);
    HWND window = old->handle;
    auto* control = new VisualCtrl(frame, 120);
    EXPECT_EQ(control->handle, window);
    EXPECT_EQ(frame->findChild(120), control);
    EXPECT_EQ(control->getFont(), font);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)), font);
}

} // namespace
