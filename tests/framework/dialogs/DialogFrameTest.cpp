/*
 * Checks how DialogFrame and StandardDialog turn a dialog template into a live window, and how
 * that window then handles buttons, focus, validation and nested modal loops. A test assembles a
 * template in code, serves it under a resource id and then constructs a dialog with the same id;
 * that order matters because the dialog is built from whatever the id yields. Results are read
 * back through window messages and queries. Input is either sent, so that its effect can be
 * checked on the next line, or queued before runModal, which blocks until the dialog ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/core/Font.h"
#include "framework/core/ObjectList.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/CtrlWindow.h"
#include "framework/dialogs/DialogFrame.h"
#include "framework/dialogs/EditCtrl.h"
#include "framework/dialogs/StandardDialog.h"
#include "framework/dialogs/StaticCtrl.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "tests/framework/dialogs/dialog_fixture.h"

using dialog_testing::dialogStyle;
using dialog_testing::DialogTest;
using dialog_testing::TemplateBuilder;

namespace {

// A dialog that records its commands and ends on OK and Cancel.
class RecordingDialog : public DialogFrame {
public:
    // With false as the last argument the base constructor creates the window itself, so handle
    // and children can be used as soon as the object exists.
    RecordingDialog(Window* owner, uint16_t id) : DialogFrame(owner, ResourceName(id), 0, false) {}
    int16_t onCommand(const Event& event) override {
        if (event.highWord() == 0) commands.push_back(event.wParam); // not the edits' notifications
        // With a high word of 0, wParam is the bare control id, so it can be compared with IDOK
        // and IDCANCEL directly.
        if (event.highWord() == 0 && (event.wParam == IDOK || event.wParam == IDCANCEL)) endDialog();
        return 1;
    }
    std::vector<WPARAM> commands;
};

constexpr DWORD push = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD defaultPush = BS_DEFPUSHBUTTON | WS_TABSTOP;

// The caller's okStyle decides whether the template has a default button at all. Item order is
// also the tab order, so edit 101 is the first tab stop.
TemplateBuilder twoEditsAndButtons(DWORD okStyle) {
    TemplateBuilder builder(dialogStyle, 10, 10, 160, 80, "Entry");
    builder.item(0x81, nullptr, "", 101, WS_TABSTOP | WS_BORDER, 5, 5, 80, 12)
        .item(0x81, nullptr, "", 102, WS_TABSTOP | WS_BORDER, 5, 20, 80, 12)
        .item(0x80, nullptr, "OK", IDOK, okStyle, 100, 5, 40, 14)
        .item(0x80, nullptr, "Cancel", IDCANCEL, push, 100, 25, 40, 14);
    return builder;
}

} // namespace

TEST_F(DialogTest, WithoutDefaultButtonEnterSendsCommandOne) {
    serve(600, twoEditsAndButtons(push));
    RecordingDialog dialog(owner, 600);
    // Without a default button the field holds -1, but the message answers 0: no id and no
    // DC_HASDEFID flag. Enter must still arrive as command 1, which is IDOK.
    EXPECT_EQ(dialog.defaultButtonId, -1);
    EXPECT_EQ(SendMessage(dialog.handle, DM_GETDEFID, 0, 0), 0);
    dialog.show(SW_SHOWNORMAL);
    // The key has to be queued before runModal, because the loop needs it to reach the OK command
    // that ends the dialog.
    host.feed("key Enter");
    dialog.runModal();
    host.run();
    EXPECT_EQ(dialog.commands, std::vector<WPARAM>{IDOK});
}

TEST_F(DialogTest, TheFirstOfTwoDefaultButtonsIsTheDefault) {
    TemplateBuilder builder(dialogStyle, 10, 10, 160, 80, "Two");
    builder.item(0x80, nullptr, "A", 11, defaultPush, 5, 5, 40, 14)
        .item(0x80, nullptr, "B", 12, defaultPush, 5, 25, 40, 14);
    serve(601, builder);
    RecordingDialog dialog(owner, 601);
    // The answer packs two values: the button id in the low word and DC_HASDEFID in the high word.
    // Both buttons carry the default style, so 11 shows that template order decides.
    LRESULT answer = SendMessage(dialog.handle, DM_GETDEFID, 0, 0);
    EXPECT_EQ(LOWORD(answer), 11);
    EXPECT_EQ(HIWORD(answer), DC_HASDEFID);
    EXPECT_EQ(SendMessage(dialog.handle, DM_SETDEFID, 12, 0), 1);
    EXPECT_EQ(LOWORD(SendMessage(dialog.handle, DM_GETDEFID, 0, 0)), 12);
}

TEST_F(DialogTest, InitialFocusIsTheFirstTabStopOrElseTheFirstControl) {
    // None of the three items is an enabled tab stop: 30 and 32 lack WS_TABSTOP and 31 is
    // disabled. Focus therefore falls back to the first control, even though that is a label.
    TemplateBuilder builder(dialogStyle, 10, 10, 160, 80, "Focus");
    builder.item(0x82, nullptr, "Label", 30, 0, 5, 5, 40, 10)
        .item(0x81, nullptr, "", 31, WS_TABSTOP | WS_DISABLED, 5, 20, 80, 12)
        .item(0x81, nullptr, "", 32, WS_BORDER, 5, 40, 80, 12);
    serve(602, builder);
    RecordingDialog untabbed(owner, 602);
    untabbed.show(SW_SHOWNORMAL);
    EXPECT_EQ(GetFocus(), untabbed.findChild(30)->handle);

    serve(603, twoEditsAndButtons(defaultPush));
    RecordingDialog tabbed(owner, 603);
    tabbed.show(SW_SHOWNORMAL);
    EXPECT_EQ(GetFocus(), tabbed.findChild(101)->handle);
}

TEST_F(DialogTest, FourUnitsAreOneAverageCharacterWide) {
    TemplateBuilder builder(dialogStyle, 0, 0, 100, 50, "Units");
    // A horizontal unit is a quarter of the average character width and a vertical unit an eighth
    // of the character height, so an item of 4 by 8 units measures exactly one character cell.
    builder.item(0x82, nullptr, "x", 40, 0, 4, 8, 4, 8);
    serve(604, builder);
    RecordingDialog dialog(owner, 604);
    ASSERT_NE(dialog.dialogFont, nullptr);
    HDC dc = GetDC(owner->handle);
    // The text must be measured in the dialog's own font. The previous font is kept so that it can
    // be put back before the device context is released.
    HGDIOBJ previous = SelectObject(dc, dialog.dialogFont->handle);
    const char* letters = "ABCDEFGHIJLKMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int width = LOWORD(GetTextExtent(dc, letters, 52));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(owner->handle, dc);
    // Rounds to the nearest pixel: a width of 337 is 6 remainder 25 and stays 6, while 338 is 6
    // remainder 26 and becomes 7. Plain division would be one pixel short in the second case.
    int average = width / 52 + (width % 52 > 25 ? 1 : 0);
    RECT r;
    GetWindowRect(dialog.findChild(40)->handle, &r);
    EXPECT_EQ(r.right - r.left, average);
    EXPECT_EQ(r.bottom - r.top, metrics.tmHeight + metrics.tmExternalLeading);
}

// The frame added to the template's size is the frame the window gets, whatever its style, so the client
// area is the template's size exactly (a size of 0x8000 stands for 200 by 150).
TEST_F(DialogTest, TheClientAreaHasTheTemplatesSize) {
    const DWORD styles[] = {dialogStyle, WS_POPUP | WS_DLGFRAME, WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                            WS_POPUP | WS_BORDER, WS_POPUP | WS_CAPTION};
    uint16_t id = 605;
    for (DWORD style : styles) {
        // 0x8000 - 0x10000 is -32768, the signed 16-bit number with the bit pattern 0x8000.
        serve(id, TemplateBuilder(style, 0, 0, 0x8000 - 0x10000, 0x8000 - 0x10000, "Default", nullptr));
        RecordingDialog dialog(owner, id++);
        RECT client;
        GetClientRect(dialog.handle, &client);
        // A client rectangle starts at 0, 0, so right and bottom are its width and height. The
        // style is printed in hex to tell which pass of the loop failed.
        EXPECT_EQ(client.right, 200) << std::hex << style;
        EXPECT_EQ(client.bottom, 150) << std::hex << style;
        char caption[32] = {};
        GetWindowText(dialog.handle, caption, sizeof caption);
        EXPECT_STREQ(caption, "Default");
    }
}

// The system menu keeps Move, the boxes the style has, and Close, without the separators around Close.
TEST_F(DialogTest, SystemMenuKeepsMoveAndCloseWithoutSeparators) {
    struct Case {
        DWORD style;
        std::vector<UINT> commands;
    };
    // Commands are listed in menu order. A minimize box brings Restore as well as Minimize, and a
    // thick frame brings Size.
    const Case cases[] = {
        {dialogStyle, {SC_MOVE, SC_CLOSE}},
        {dialogStyle | WS_MINIMIZEBOX, {SC_RESTORE, SC_MOVE, SC_MINIMIZE, SC_CLOSE}},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, {SC_MOVE, SC_SIZE, SC_CLOSE}},
    };
    uint16_t id = 620;
    for (const Case& c : cases) {
        serve(id, TemplateBuilder(c.style, 0, 0, 100, 50, "Menu"));
        RecordingDialog dialog(owner, id++);
        HMENU system = GetSystemMenu(dialog.handle, FALSE);
        std::vector<UINT> commands;
        // Walks by position so that separators are visited too; one left in the menu would add an
        // extra entry and break the comparison.
        for (int i = 0; i < GetMenuItemCount(system); ++i)
            commands.push_back(GetMenuItemID(system, i));
        EXPECT_EQ(commands, c.commands) << std::hex << c.style;
    }
}

TEST_F(DialogTest, MissingTemplateGivesAnEmptyDialog) {
    // No template is served under 699. Construction must still give a real window, only without
    // children.
    RecordingDialog dialog(owner, 699);
    EXPECT_NE(dialog.handle, 0);
    EXPECT_TRUE(dialog.children.empty());
}

TEST_F(DialogTest, OkWithAnInvalidControlStaysOpenAndTransfersNothing) {
    serve(606, twoEditsAndButtons(defaultPush));
    StandardDialog dialog(owner, ResourceName(606));
    String first("kept"), second("kept too");
    auto* name = new EditCtrl(&dialog, 101);
    auto* other = new EditCtrl(&dialog, 102);
    name->bindString(&first);
    other->bindString(&second);
    // Gives the valid control a text that differs from its variable. If OK transferred control by
    // control before validating all of them, "kept too" would already be overwritten after the
    // first attempt.
    SetWindowText(other->handle, "typed");
    dialog.show(SW_SHOWNORMAL);

    // Sent rather than posted, so the dialog has dealt with OK by the next line and no modal loop
    // is needed. The empty edit 101 fails validation and receives the focus.
    SendMessage(dialog.handle, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.dialogResult, 0);
    EXPECT_TRUE(IsWindowVisible(dialog.handle));
    EXPECT_EQ(GetFocus(), name->handle);
    EXPECT_STREQ(first.text(), "kept");
    EXPECT_STREQ(second.text(), "kept too");

    // Now that an empty text is acceptable, the same command succeeds: both variables are written,
    // the first with an empty string, and the dialog is hidden.
    name->acceptEmpty = 1;
    SendMessage(dialog.handle, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dialog.dialogResult, 1);
    EXPECT_FALSE(IsWindowVisible(dialog.handle));
    EXPECT_STREQ(first.text(), "");
    EXPECT_STREQ(second.text(), "typed");
}

TEST_F(DialogTest, ModalInsideModalDisablesTheOuterUntilTheInnerEnds) {
    serve(607, twoEditsAndButtons(defaultPush));
    StandardDialog outer(owner, ResourceName(607));
    outer.show(SW_SHOWNORMAL);
    struct Probe {
        StandardDialog* outer;
        Window* owner;
        bool outerDisabled = false;
        bool ownerDisabled = false;
        // Runs as a command handler inside the outer dialog's modal loop. The inner cancel is
        // posted before inner.runModal, since nothing after that call runs until the inner loop
        // ends. Both flags are read before it too: the owner is already disabled by the outer
        // loop, the outer dialog not yet.
        int16_t openInner(const Event&) {
            StandardDialog inner(outer, ResourceName(607));
            inner.show(SW_SHOWNORMAL);
            PostMessage(inner.handle, WM_COMMAND, IDCANCEL, 0);
            outerDisabled = !IsWindowEnabled(outer->handle);
            ownerDisabled = !IsWindowEnabled(owner->handle);
            inner.runModal();
            return 1;
        }
    } probe{&outer, owner};
    outer.addCommandBinding(new CommandBinding(900, 900, Handler(&probe, &Probe::openInner)));
    // Both commands wait in the queue before the outer loop starts. The outer cancel is therefore
    // queued ahead of the inner one, which openInner posts only while handling 900.
    PostMessage(outer.handle, WM_COMMAND, 900, 0);
    PostMessage(outer.handle, WM_COMMAND, IDCANCEL, 0);
    outer.runModal();
    EXPECT_FALSE(probe.outerDisabled) << "checked before the inner loop starts";
    EXPECT_TRUE(probe.ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner->handle));
    EXPECT_TRUE(IsWindowEnabled(outer.handle));
}

namespace {

// The factory is registered as a plain function pointer with no object to record into, so its
// calls are counted here. The test resets the count before building its dialog.
int factoryCalls = 0;

Window* makeStatic(Window* dialog, LayoutBox* layout, DWORD style, uint16_t controlId, const char* text,
                   const uint8_t*, uint8_t) {
    ++factoryCalls;
    return new StaticCtrl(dialog, layout, style, text, controlId);
}

// Records the items that nothing else makes.
class FallbackDialog : public DialogFrame {
public:
    // Made later: the dialog's own createOtherControl is reached only once this object is constructed.
    FallbackDialog(Window* owner, uint16_t id) : DialogFrame(owner, ResourceName(id), 0, true) { create(); }
    Window* createOtherControl(const char* className, const char*, uint16_t controlId, POINT, SIZE,
                               DWORD) override {
        others.push_back(std::string(className) + ":" + std::to_string(controlId));
        // Declining the item leaves it without a child, so findChild(51) finds nothing afterwards.
        return nullptr;
    }
    // Members are initialized before the constructor body runs, so create() can already append
    // here.
    std::vector<std::string> others;
};

} // namespace

TEST_F(DialogTest, ItemClassesGoToFactoriesIgnoringCaseElseToCreateOtherControl) {
    registerControlFactory("zTestLabelClass", &makeStatic);
    TemplateBuilder builder(dialogStyle, 0, 0, 100, 60, "Classes");
    // Three items for three routes: the registered factory under a differently cased name, a class
    // nobody knows, and a scroll bar, which the frame makes itself.
    builder.item(0, "ZTESTLABELCLASS", "made", 50, 0, 5, 5, 40, 10)
        .item(0, "zUnknownClass", "left", 51, 0, 5, 20, 40, 10)
        .item(0, "scrollbar", "", 52, SBS_HORZ, 5, 35, 60, 8);
    serve(608, builder);
    factoryCalls = 0;
    FallbackDialog dialog(owner, 608);
    EXPECT_EQ(factoryCalls, 1);
    ASSERT_NE(dialog.findChild(50), nullptr);
    EXPECT_EQ(dialog.findChild(51), nullptr);
    EXPECT_EQ(dialog.others, std::vector<std::string>{"zUnknownClass:51"});
    // The cast yields null both for a missing child and for one of another type, so the assertion
    // below covers both.
    auto* bar = dynamic_cast<CtrlWindow*>(dialog.findChild(52));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind, CtrlWindow::scrollBar);
}

TEST_F(DialogTest, NextDialogControlMovesBetweenEnabledTabStops) {
    TemplateBuilder builder(dialogStyle, 0, 0, 160, 90, "Order");
    builder.item(0x81, nullptr, "", 1, WS_TABSTOP | WS_BORDER, 5, 5, 60, 12)
        .item(0x81, nullptr, "", 2, WS_BORDER, 5, 20, 60, 12)
        .item(0x81, nullptr, "", 3, WS_TABSTOP | WS_BORDER | WS_DISABLED, 5, 35, 60, 12)
        .item(0x81, nullptr, "", 4, WS_TABSTOP | WS_BORDER, 5, 50, 60, 12);
    serve(609, builder);
    RecordingDialog dialog(owner, 609);
    dialog.show(SW_SHOWNORMAL);
    auto focusedId = [&] { return GetDlgCtrlID(GetFocus()); };
    ASSERT_EQ(focusedId(), 1);
    // Starting at 1, with 2 not a tab stop and 3 disabled, next goes to 4 and then wraps to 1.
    // Previous from 1 stays at 1 instead of wrapping to 4, and previous from 4 returns to 1.
    const struct {
        WPARAM previous;
        int expected;
    } steps[] = {{0, 4}, {0, 1}, {1, 1}, {0, 4}, {1, 1}};
    for (const auto& step : steps) {
        EXPECT_EQ(SendMessage(dialog.handle, WM_NEXTDLGCTL, step.previous, 0), 1);
        EXPECT_EQ(focusedId(), step.expected);
    }
    // With lParam 1 the first parameter is a window handle, not a direction, so focus can go to
    // control 2 although tabbing skips it.
    SendMessage(dialog.handle, WM_NEXTDLGCTL, dialog.findChild(2)->handle, 1);
    EXPECT_EQ(focusedId(), 2);
}
