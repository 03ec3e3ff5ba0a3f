/*
 * Runs the visual controls inside a dialog built from an in-memory template and checks which
 * objects the items become, how focus and tab stops move, and when the bound variables change. The
 * fixture encodes the template and installs it as the resource table before a dialog is
 * constructed, then puts the former table back. A test constructs the dialog, feeds it key and
 * click lines through the message loop, and reads the check marks by message and the variables
 * directly. The variables reach the controls at construction and are written back on OK or by an
 * explicit transfer.
 */
#include <gtest/gtest.h>

#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/StandardDialog.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/CheckBox3D.h"
#include "framework/visual/GroupBox3D.h"
#include "framework/visual/Panel3D.h"
#include "framework/visual/RadioButton3D.h"
#include "framework/visual/RadioGroup.h"
#include "framework/visual/StaticText3D.h"
#include "framework/visual/registerControls.h"
#include "tests/framework/dialogs/dialog_fixture.h"
#include "tests/framework/visual/VisualFixture.h"

using dialog_testing::dialogStyle;
using dialog_testing::TemplateBuilder;

namespace {

// The dialog asks for its template by this number and the fixture registers the entry under it, so
// both must use the same one.
constexpr uint16_t findTemplate = 740;
// The ids of the radio buttons are also the values of the direction variable: it holds 109 for Up
// and 110 for Down.
constexpr uint16_t upId = 109;
constexpr uint16_t downId = 110;

// The Find dialog's items, and a panel.
TemplateBuilder findLikeTemplate() {
    // The order of the items matters: the static text passes the focus to the edit that follows
    // it, and Shift+Tab from Down is expected to reach item 108, the last tab stop before the
    // radio buttons.
    TemplateBuilder builder(dialogStyle, 23, 45, 209, 91, "Find");
    builder.item(0, "zStatTxt3dClass", "Find What:", 0xFFFF, 0x0160, 7, 7, 35, 10)
        .item(0x81, nullptr, "", 106, WS_TABSTOP | WS_BORDER, 44, 7, 105, 14)
        .item(0, "zCheckBox3dClass", "Match &Case", 107, WS_TABSTOP | 0x0143, 10, 42, 68, 12)
        .item(0, "zCheckBox3dClass", "&Regular Expressions", 108, WS_TABSTOP | 0x0143, 10, 58, 73, 12)
        .item(0, "zGroupBox3dClass", "Direction", 111, 0x0F40, 91, 36, 63, 37)
        .item(0, "zRadioBtn3dClass", "&Up", upId, WS_TABSTOP | 0x0149, 94, 57, 26, 12)
        .item(0, "zRadioBtn3dClass", "&Down", downId, WS_TABSTOP | 0x0149, 122, 57, 30, 12)
        .item(0, "zBmpBtnClass", "OK", IDOK, WS_TABSTOP | 0x9542, 166, 9, 39, 30)
        .item(0, "zBmpBtnClass", "CANCEL", IDCANCEL, WS_TABSTOP | 0x9542, 166, 55, 39, 30)
        .item(0, "zPanel3dClass", "", 112, 0, 5, 75, 30, 10);
    return builder;
}

// As the viewer's Find dialog binds its controls: Match Case over its item, the direction as a radio
// group; Regular Expressions stays the unbound control of the template.
class FindLikeDialog : public StandardDialog {
public:
    FindLikeDialog(Window* owner, int16_t* matchCase, int16_t* direction)
        : StandardDialog(owner, ResourceName(findTemplate)) {
        // The bound controls keep these pointers and read and write through them later, so the
        // variables must outlive the dialog.
        matchCaseBox = new CheckBox3D(this, 107, matchCase);
        group = bindRadioGroup(this, upId, downId, direction);
        show(SW_SHOWNORMAL);
    }
    // Gives 0 for an id that belongs to no child of the dialog.
    HWND item(uint16_t id) { return findChild(id) ? findChild(id)->handle : 0; }
    LRESULT check(uint16_t id) { return SendMessage(item(id), BM_GETCHECK, 0, 0); }
    bool isTabStop(uint16_t id) { return (GetWindowLong(item(id), GWL_STYLE) & WS_TABSTOP) != 0; }

    CheckBox3D* matchCaseBox;
    RadioGroup* group;
};

class FrameworkControls3DDialog : public visual_testing::VisualTest {
protected:
    static void SetUpTestSuite() {
        VisualTest::SetUpTestSuite();
        // Registers the control classes only if no earlier suite in the same process has done so;
        // one class stands for the whole set.
        if (!findControlFactory("zCheckBox3dClass")) registerControls();
    }
    void SetUp() override {
        VisualTest::SetUp();
        // Kept in a member because the resource entry only points at these bytes; they have to
        // stay in place as long as the table is in use.
        bytes_ = findLikeTemplate().bytes();
        entry_ = platform::kernel::ResourceEntry{
            {5, nullptr}, {findTemplate, nullptr}, bytes_.data(), static_cast<uint32_t>(bytes_.size())};
        previous_ = platform::kernel::useResourceTable(&table_);
    }
    void TearDown() override {
        platform::kernel::useResourceTable(previous_);
        // Cleared so that the next test does not start with a window of this one as the active
        // dialog.
        activeDialogWindow = 0;
        VisualTest::TearDown();
    }
    // Feeds the lines and runs the dialog's message loop until they are used up.
    void play(const std::string& script) {
        host.feed(script);
        application->run();
    }

    // The middle of a radio button's mark: its dot when it is checked.
    COLORREF markCentre(HWND button) {
        // Waits for pending painting before the pixel is read. The mark is 12 pixels wide at the
        // left edge and centred in height, hence x = 6 and half the client height.
        settle();
        RECT client;
        GetClientRect(button, &client);
        return clientPixel(button, 6, client.bottom / 2);
    }

    // These starting values check Match Case and Up. A test that wants others sets them before it
    // constructs the dialog, which loads them at once.
    int16_t matchCase = 1;
    int16_t direction = upId;

private:
    std::vector<uint8_t> bytes_;
    platform::kernel::ResourceEntry entry_{};
    platform::kernel::ResourceTable table_{&entry_, 1};
    const platform::kernel::ResourceTable* previous_ = nullptr;
};

TEST_F(FrameworkControls3DDialog, TemplateClassesMakeTheVisualControlsAndLabelsPassTheFocusOn) {
    FindLikeDialog dialog(frame, &matchCase, &direction);
    EXPECT_NE(dynamic_cast<StaticText3D*>(dialog.findChild(0xFFFF)), nullptr);
    EXPECT_NE(dynamic_cast<CheckBox3D*>(dialog.findChild(108)), nullptr);
    EXPECT_NE(dynamic_cast<GroupBox3D*>(dialog.findChild(111)), nullptr);
    EXPECT_NE(dynamic_cast<RadioButton3D*>(dialog.findChild(upId)), nullptr);
    EXPECT_NE(dynamic_cast<BitmapButton*>(dialog.findChild(IDOK)), nullptr);
    EXPECT_NE(dynamic_cast<Panel3D*>(dialog.findChild(112)), nullptr);
    EXPECT_EQ(dialog.findChild(107), dialog.matchCaseBox) << "the bound box took the item's place";
    for (uint16_t id : {uint16_t{0xFFFF}, uint16_t{107}, uint16_t{111}, uint16_t{112}}) {
        char name[32] = "";
        GetClassName(dialog.item(id), name, sizeof name);
        EXPECT_STREQ(name, "VisualCtrl") << id;
    }
    char text[32] = "";
    // Counts the ampersand too: "Match &Case" has 11 characters.
    EXPECT_EQ(GetWindowText(dialog.item(107), text, sizeof text), 11);
    EXPECT_STREQ(text, "Match &Case") << "the replacing box keeps the item's caption";
    // A buffer size of 4 leaves room for three characters and the closing null.
    EXPECT_EQ(GetWindowText(dialog.item(111), text, 4), 3);
    EXPECT_STREQ(text, "Dir");
    SetFocus(dialog.item(0xFFFF));
    EXPECT_EQ(GetFocus(), dialog.item(106)) << "from the static text to the edit after it";
    SetFocus(dialog.item(111));
    EXPECT_EQ(GetFocus(), dialog.item(upId)) << "from the group box to the checked radio button";
}

TEST_F(FrameworkControls3DDialog, ClickingDownUnchecksUpAndTabThenLandsOnDown) {
    FindLikeDialog dialog(frame, &matchCase, &direction);
    EXPECT_EQ(dialog.check(upId), 1);
    EXPECT_EQ(dialog.check(downId), 0);
    EXPECT_TRUE(dialog.isTabStop(upId));
    EXPECT_FALSE(dialog.isTabStop(downId)) << "only the checked button is a tab stop";

    // The click puts the focus on Down. Up has lost its tab stop by then, so Shift+Tab goes on to
    // the check box before it.
    play("click \"Find\" 110\nkey Shift+Tab");
    EXPECT_EQ(dialog.check(upId), 0);
    EXPECT_EQ(dialog.check(downId), 1);
    EXPECT_FALSE(dialog.isTabStop(upId));
    // The group box's rectangle encloses both radio buttons. Painting it alone, after them, shows
    // whether it would wipe out their marks.
    InvalidateRect(dialog.item(111), nullptr, TRUE);
    UpdateWindow(dialog.item(111));
    EXPECT_EQ(markCentre(dialog.item(downId)), RGB(0, 0, 0)) << "the group box does not paint over them";
    EXPECT_EQ(markCentre(dialog.item(upId)), RGB(255, 255, 255));
    EXPECT_EQ(GetFocus(), dialog.item(108)) << "Shift+Tab passes over Up";
    play("key Tab");
    EXPECT_EQ(GetFocus(), dialog.item(downId));
    EXPECT_EQ(direction, upId) << "the variable changes only on OK";
    play("key Enter");
    EXPECT_EQ(dialog.dialogResult, 1);
    EXPECT_EQ(direction, downId);
}

TEST_F(FrameworkControls3DDialog, ArrowKeysMoveTheFocusToUpAndCheckIt) {
    direction = downId;
    FindLikeDialog dialog(frame, &matchCase, &direction);
    EXPECT_EQ(dialog.check(downId), 1);
    SetFocus(dialog.item(downId));
    play("key Left");
    EXPECT_EQ(GetFocus(), dialog.item(upId));
    EXPECT_EQ(dialog.check(upId), 1);
    EXPECT_EQ(dialog.check(downId), 0);
    EXPECT_TRUE(dialog.isTabStop(upId));
    play("key Right\nkey Left");
    EXPECT_EQ(dialog.check(upId), 1) << "back and forth ends where it began";
    play("key Enter");
    EXPECT_EQ(direction, upId);
}

TEST_F(FrameworkControls3DDialog, BoundControlsExchangeTheirVariablesAndUnboundOnesDoNothing) {
    FindLikeDialog dialog(frame, &matchCase, &direction);
    EXPECT_EQ(dialog.check(107), 1) << "the variable is shown at once";
    auto* unbound = dynamic_cast<CheckBox3D*>(dialog.findChild(108));
    ASSERT_NE(unbound, nullptr);
    // Without a variable both calls still return 1 and leave the check mark as it was.
    EXPECT_EQ(unbound->loadControl(), 1);
    EXPECT_EQ(unbound->transferControl(), 1);
    EXPECT_EQ(dialog.check(108), 0);

    // Changing the variables does not touch the controls; they follow only when they are loaded
    // again.
    matchCase = 0;
    direction = downId;
    dialog.matchCaseBox->loadControl();
    dialog.group->load();
    EXPECT_EQ(dialog.check(107), 0);
    EXPECT_EQ(dialog.check(downId), 1);
    EXPECT_EQ(dialog.check(upId), 0);

    // Alt and the mnemonic press a box as the space bar does.
    play("key Alt+C\nkey Alt+R\nclick \"Find\" 109");
    EXPECT_EQ(dialog.check(107), 1);
    EXPECT_EQ(dialog.check(108), 1);
    EXPECT_EQ(matchCase, 0);
    dialog.group->transfer();
    EXPECT_EQ(direction, upId) << "the group's own transfer";
    // Set back to Down after the group's own transfer, so that the final value can only come from
    // the transfer on Enter.
    direction = downId;
    play("key Enter");
    EXPECT_EQ(dialog.dialogResult, 1);
    EXPECT_EQ(matchCase, 1);
    EXPECT_EQ(direction, upId);
}

TEST_F(FrameworkControls3DDialog, CancelLeavesTheVariables) {
    FindLikeDialog dialog(frame, &matchCase, &direction);
    // Before Escape the box is unchecked and Down is chosen. The variables still hold 1 and Up
    // afterwards, so nothing was written back.
    play("key Alt+C\nclick \"Find\" 110\nkey Escape");
    EXPECT_EQ(dialog.dialogResult, 0);
    EXPECT_EQ(matchCase, 1);
    EXPECT_EQ(direction, upId);
}

} // namespace
