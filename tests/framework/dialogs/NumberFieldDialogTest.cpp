/*
 * Plays keyboard and mouse scripts against a small entry dialog to check that a number field and a
 * text field reach their bound variables on OK and leave them alone on Cancel. Each test serves
 * template 620 before constructing the dialog, feeds a script and lets runModal consume it. The
 * last test skips the modal loop and drives the number field directly to check emptying, pasting
 * and Enter.
 */
#include <gtest/gtest.h>

#include "framework/dialogs/EditCtrl.h"
#include "framework/dialogs/NumberField.h"
#include "framework/dialogs/PictureFormat.h"
#include "framework/dialogs/StandardDialog.h"
#include "tests/framework/dialogs/dialog_fixture.h"

using dialog_testing::dialogStyle;
using dialog_testing::DialogTest;
using dialog_testing::TemplateBuilder;

namespace {

// A dialog like the viewer's: a number field and a text field bound to variables, OK and Cancel.
class EntryDialog : public StandardDialog {
public:
    // The resource id is fixed here, so a test must have served 620 first. The variables are kept
    // by pointer and must outlive the dialog's use of them.
    EntryDialog(Window* owner, int16_t* number, String* name) : StandardDialog(owner, ResourceName(620)) {
        field = new NumberField(this, 101, number, "##", PictureFormat::mayBeEmpty);
        nameField = new EditCtrl(this, 102);
        nameField->bindString(name);
        nameField->loadControl();
        show(SW_SHOWNORMAL);
    }
    NumberField* field;
    EditCtrl* nameField;
};

// The scripts depend on this layout: Tab leads from 101 to 102, Enter triggers the default OK
// button, and the click names the caption "Entry" and the id 2, which is IDCANCEL.
TemplateBuilder entryTemplate() {
    TemplateBuilder builder(dialogStyle, 10, 10, 160, 80, "Entry");
    builder.item(0x81, nullptr, "", 101, WS_TABSTOP | WS_BORDER, 5, 5, 40, 12)
        .item(0x81, nullptr, "", 102, WS_TABSTOP | WS_BORDER, 5, 20, 80, 12)
        .item(0x80, nullptr, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 5, 40, 14)
        .item(0x80, nullptr, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 100, 25, 40, 14);
    return builder;
}

std::string textOf(HWND window) {
    char buffer[64] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

} // namespace

TEST_F(DialogTest, ScriptTabsTypesAndConfirmsWithOk) {
    serve(620, entryTemplate());
    int16_t number = 5;
    String name("old");
    EntryDialog dialog(owner, &number, &name);
    EXPECT_EQ(textOf(dialog.field->handle), "5");
    // Tab reaches the text field, where abc replaces "old". Back in the number field 7 replaces
    // the 5, x is ignored and 3 completes 73; Enter then confirms.
    host.feed("key Tab\ntype abc\nkey Shift+Tab\ntype 7x3\nkey Enter");
    dialog.runModal();
    host.run();
    EXPECT_EQ(dialog.dialogResult, 1);
    EXPECT_EQ(number, 73);
    EXPECT_STREQ(name.text(), "abc");
}

TEST_F(DialogTest, ScriptCancelsWithEscapeInTheNumberFieldAndWithTheButton) {
    serve(620, entryTemplate());
    for (const char* ending : {"key Escape", "click \"Entry\" 2"}) {
        int16_t number = 12;
        String name("kept");
        EntryDialog dialog(owner, &number, &name);
        // Both fields are changed before the ending plays, so a Cancel that still transferred
        // would show up as 9 and "new".
        host.feed(std::string("type 9\nkey Tab\ntype new\n") + ending);
        dialog.runModal();
        host.run();
        EXPECT_EQ(dialog.dialogResult, 0) << ending;
        EXPECT_EQ(number, 12) << ending;
        EXPECT_STREQ(name.text(), "kept") << ending;
    }
}

TEST_F(DialogTest, NumberFieldKeysEmptyingPasteAndEnter) {
    serve(620, entryTemplate());
    int16_t number = 42;
    String name("abc");
    EntryDialog dialog(owner, &number, &name);
    HWND field = dialog.field->handle;
    SetFocus(field);
    // The selection travels in lParam, start in the low word and end in the high word; 0 to 2
    // covers "42".
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 2));
    host.play("key Delete");
    EXPECT_EQ(textOf(field), "0") << "an emptied field shows 0";
    EXPECT_EQ(dialog.field->validateControl(), 1);
    dialog.field->transferControl();
    EXPECT_EQ(number, 0);

    SetFocus(dialog.nameField->handle);
    // The text mixes letters and digits on purpose: a paste that merely filtered out the letters
    // would show 99 and be caught.
    SetWindowText(dialog.nameField->handle, "x9y9");
    SendMessage(dialog.nameField->handle, EM_SETSEL, 0, MAKELPARAM(0, 4));
    SendMessage(dialog.nameField->handle, WM_COPY, 0, 0);
    SendMessage(field, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(field), "0") << "pasting does nothing";
    SetFocus(field);
    host.play("key Shift+Insert\nkey Shift+Insert\nkey Ctrl+V\nkey Shift+Insert");
    EXPECT_EQ(textOf(field), "0") << "nor does any paste key";
    SendMessage(field, WM_CHAR, VK_RETURN, 0);
    EXPECT_EQ(textOf(field), "0");
    // The clipboard outlives the dialog, so the copied text is removed to keep it from reaching
    // later tests.
    OpenClipboard(owner->handle);
    EmptyClipboard();
    CloseClipboard();
}
