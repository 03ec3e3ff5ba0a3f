// The button control: what a click does to each kind of button, the space bar, the state and style
// messages, the colours asked of the parent and the look of a push button.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

using ButtonTest = ControlsTest;

TEST_F(ButtonTest, AClickChangesTheCheckAsTheKindOfButtonSays) {
    struct Case {
        DWORD style;
        std::vector<LRESULT> checksAfterClicks;
    } cases[] = {
        {BS_PUSHBUTTON, {0, 0}},    {BS_CHECKBOX, {0, 0}},    {BS_AUTOCHECKBOX, {1, 0, 1}},
        {BS_AUTO3STATE, {1, 2, 0}}, {BS_RADIOBUTTON, {0, 0}}, {BS_AUTORADIOBUTTON, {1, 1}},
    };
    int id = 20;
    for (const Case& c : cases) {
        HWND b = control("button", "&Button", c.style, RECT{10, 10, 110, 30}, ++id);
        for (size_t i = 0; i < c.checksAfterClicks.size(); ++i) {
            play("click " + at(b, 50, 10) + "\nwait 1000");
            EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), c.checksAfterClicks[i]) << "style " << c.style;
        }
        // Every click tells the parent, whatever the kind.
        EXPECT_EQ(countOf(id, BN_CLICKED), static_cast<int>(c.checksAfterClicks.size()))
            << "style " << c.style;
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, AnAutomaticRadioButtonUnchecksTheOthersOfItsGroupOnly) {
    HWND first = control("button", "One", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 10, 110, 30}, 1);
    HWND second = control("button", "Two", BS_AUTORADIOBUTTON, RECT{10, 40, 110, 60}, 2);
    HWND other = control("button", "Other", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 70, 110, 90}, 3);
    SendMessage(first, BM_SETCHECK, 1, 0);
    SendMessage(other, BM_SETCHECK, 1, 0);
    play("click " + at(second, 50, 10));
    EXPECT_EQ(SendMessage(first, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(second, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), 1);
}

TEST_F(ButtonTest, ThePressShowsWhileHeldAndOnlyAReleaseOverTheButtonClicks) {
    HWND b = control("button", "Push", BS_PUSHBUTTON, RECT{10, 10, 110, 40}, 5);
    play("press " + at(b, 50, 15));
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & 0x0004, 0x0004);
    EXPECT_EQ(GetFocus(), b);
    // Dragged off, the button comes up again and the release does nothing.
    play("move " + at(b, 200, 150) + "\nrelease " + at(b, 200, 150));
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & 0x0004, 0);
    EXPECT_EQ(countOf(5, BN_CLICKED), 0);
    // The space bar presses it while down and clicks it on release.
    SendMessage(b, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), 0x0004 | 0x0008);
    EXPECT_EQ(countOf(5, BN_CLICKED), 0);
    SendMessage(b, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(countOf(5, BN_CLICKED), 1);
    play("key Space");
    EXPECT_EQ(countOf(5, BN_CLICKED), 2);
}

TEST_F(ButtonTest, StyleAndCheckMessagesAnswerForTheKind) {
    HWND push = control("button", "OK", BS_PUSHBUTTON, RECT{10, 10, 90, 34}, 1);
    HWND box = control("button", "Box", BS_3STATE, RECT{10, 40, 90, 60}, 2);
    HWND group = control("button", "Group", BS_GROUPBOX, RECT{100, 10, 300, 200}, 3);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessage(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLong(push, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
    EXPECT_NE(GetWindowLong(push, GWL_STYLE) & WS_CHILD, 0);
    // A push button has no check.
    SendMessage(push, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), 0);
    SendMessage(box, BM_SETCHECK, 2, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 2);
    SendMessage(box, BM_SETCHECK, 7, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 2);
    EXPECT_EQ(SendMessage(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // Presses on a group box reach what lies beneath it.
    EXPECT_EQ(SendMessage(group, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(ButtonTest, ColoursComeFromTheParentAndThePushButtonHasTheLookOfTheDesktop) {
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    std::vector<UINT> asked;
    ctlColor = [&](HDC, HWND, UINT type) -> HBRUSH {
        asked.push_back(type);
        return yellow;
    };
    HWND check = control("button", "Check", BS_AUTOCHECKBOX, RECT{10, 10, 110, 30}, 1);
    HWND push = control("button", "Push", BS_DEFPUSHBUTTON, RECT{10, 40, 110, 70}, 2);
    settle();
    EXPECT_EQ(colorAt(check, 99, 1), RGB(255, 255, 0));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), CTLCOLOR_BTN);
    // The rounded corner shows the parent's colour, the frame is black (two pixels for the default
    // button), the highlight white and the face grey.
    EXPECT_EQ(colorAt(push, 0, 0), RGB(255, 255, 0));
    EXPECT_EQ(colorAt(push, 5, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(push, 5, 1), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(push, 5, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(colorAt(push, 5, 27), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(colorAt(push, 8, 6), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(check);
    DestroyWindow(push);
    DeleteObject(yellow);
}

} // namespace
} // namespace platform::testing
