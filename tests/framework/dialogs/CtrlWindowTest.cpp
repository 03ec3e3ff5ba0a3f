/*
 * Checks how wrapper objects attach to the controls of a dialog and then validate, copy values,
 * pass on notifications and answer messages. A typical test builds a template in memory, serves it
 * under a number, opens a CommandDialog from that number and lays wrappers over the controls by
 * id. Wrappers made with new are deleted by the dialog, so the tests do not free them. Attaching
 * normally moves the system window to the new object; for a control of a registered class the old
 * object keeps it and forwards its messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WinMap.h"
#include "framework/core/WindowProcedures.h"
#include "framework/dialogs/ButtonCtrl.h"
#include "framework/dialogs/ComboBoxCtrl.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/DialogFrame.h"
#include "framework/dialogs/EditCtrl.h"
#include "framework/dialogs/ListBoxCtrl.h"
#include "platform/api/gdi.h"
#include "tests/framework/dialogs/dialog_fixture.h"

using dialog_testing::dialogStyle;
using dialog_testing::DialogTest;
using dialog_testing::TemplateBuilder;

namespace {

// Stands in for an application's dialog and logs the commands it is sent.
class CommandDialog : public DialogFrame {
public:
    CommandDialog(Window* owner, uint16_t id) : DialogFrame(owner, ResourceName(id), 0, false) {}
    int16_t onCommand(const Event& event) override {
        // Notifications such as EN_CHANGE carry a non-zero code in the high word and are left out,
        // so the log holds button clicks and default actions.
        if (event.highWord() == 0) commands.push_back(event.wParam);
        return 1;
    }
    std::vector<WPARAM> commands;
};

// The dialog most tests share: an edit (101), a drop-down combo (102), a drop-down list (103), a
// list box (104), a check box (105) and the default button (106). The first argument of item is
// the predefined class code of dialog templates, such as 0x81 for an edit, and the order of the
// items is the tab order.
TemplateBuilder controls() {
    TemplateBuilder builder(dialogStyle, 10, 10, 200, 120, "Controls");
    builder.item(0x81, nullptr, "", 101, WS_TABSTOP | WS_BORDER, 5, 5, 80, 12)
        .item(0x85, nullptr, "", 102, CBS_DROPDOWN | WS_TABSTOP, 5, 20, 80, 60)
        .item(0x85, nullptr, "", 103, CBS_DROPDOWNLIST | WS_TABSTOP, 90, 20, 80, 60)
        .item(0x83, nullptr, "", 104, WS_TABSTOP | WS_BORDER, 5, 60, 80, 40)
        .item(0x80, nullptr, "Check", 105, BS_AUTOCHECKBOX | WS_TABSTOP, 90, 60, 60, 12)
        .item(0x80, nullptr, "Go", 106, BS_DEFPUSHBUTTON | WS_TABSTOP, 90, 80, 40, 14);
    return builder;
}

} // namespace

TEST_F(DialogTest, ControlMadeWithStyleZeroIsATabStop) {
    // A style of 0 asks for the default style, which includes the tab stop. A non-zero style is
    // taken as given, so BS_CHECKBOX alone has none.
    ButtonCtrl plain(owner, new LayoutBox(0, 0, 40, 14), 0, "P", 7);
    EXPECT_TRUE(plain.style & WS_TABSTOP);
    ButtonCtrl styled(owner, new LayoutBox(0, 0, 40, 14), BS_CHECKBOX, "S", 8);
    EXPECT_FALSE(styled.style & WS_TABSTOP);
}

TEST_F(DialogTest, AttachingTakesOverTheTemplateObject) {
    serve(610, controls());
    CommandDialog dialog(owner, 610);
    Window* made = dialog.findChild(101);
    // Read before attaching, since afterwards both the dialog and the window map lead to the new
    // object and no longer to made.
    HWND field = made->handle;
    auto* edit = new EditCtrl(&dialog, 101);
    EXPECT_EQ(dialog.findChild(101), edit);
    EXPECT_EQ(edit->handle, field);
    EXPECT_EQ(application->winMap->find(field), edit);
    SetWindowText(field, "abc");
    EXPECT_STREQ(edit->text().text(), "abc");
    // On the stack but declared after the dialog, so it goes first and the dialog does not try to
    // delete it.
    EditCtrl nowhere(&dialog, 999);
    EXPECT_EQ(nowhere.handle, 0);
    EXPECT_EQ(dialog.findChild(999), nullptr) << "the dialog stays as it is";
}

// A wrapper for an id the dialog has no control for stays without a window; the dialog deletes it with
// itself, as it deletes the wrappers it holds.
TEST_F(DialogTest, AWrapperForAMissingIdGoesWithTheDialog) {
    // Counts through a reference because the objects are gone by the time the test looks.
    struct Counted : EditCtrl {
        Counted(Window* dialog, uint16_t id, int& deleted) : EditCtrl(dialog, id), deleted(deleted) {}
        ~Counted() override { ++deleted; }
        int& deleted;
    };
    serve(610, controls());
    int deleted = 0;
    // Made with new so that the test decides when the dialog goes.
    auto* dialog = new CommandDialog(owner, 610);
    auto* orphan = new Counted(dialog, 999, deleted);
    EXPECT_EQ(orphan->handle, 0);
    delete new Counted(dialog, 998, deleted); // an owner may still delete it first
    EXPECT_EQ(deleted, 1);
    // The wrapper deleted earlier must have left the dialog by now, or it would be deleted again.
    // Only the orphan adds to the count, from 1 to 2.
    delete dialog;
    EXPECT_EQ(deleted, 2);
}

TEST_F(DialogTest, EditsValidateOnTextCombosOnTextOrSelection) {
    serve(611, controls());
    CommandDialog dialog(owner, 611);
    String text, dropText, listText;
    auto* edit = new EditCtrl(&dialog, 101);
    auto* drop = new ComboBoxCtrl(&dialog, 102);
    auto* list = new ComboBoxCtrl(&dialog, 103);
    // With no string bound there is nothing to check, so an empty control passes.
    EXPECT_EQ(edit->validateControl(), 1) << "unbound";
    EXPECT_EQ(drop->validateControl(), 1) << "unbound";
    edit->bindString(&text);
    drop->bindString(&dropText);
    list->bindString(&listText);
    for (auto* combo : {drop, list}) {
        SendMessage(combo->handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("alpha"));
        SendMessage(combo->handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("beta"));
    }
    // Once bound, an empty edit and combos without text or selection fail.
    EXPECT_EQ(edit->validateControl(), 0);
    EXPECT_EQ(drop->validateControl(), 0);
    EXPECT_EQ(list->validateControl(), 0);

    // The text is not one of the list's items, yet it counts, since this kind of combo lets the
    // user type freely.
    SetWindowText(drop->handle, "typed");
    EXPECT_EQ(drop->validateControl(), 1) << "a drop-down takes its edit text";
    list->setCurrentIndex(1);
    EXPECT_EQ(list->validateControl(), 1) << "a drop-down list takes its selection";
    // The edit is still empty; the flag alone turns the result from 0 to 1.
    edit->acceptEmpty = 1;
    EXPECT_EQ(edit->validateControl(), 1);

    // transferControl copies from the control to the bound string, and loadControl goes the other
    // way.
    drop->transferControl();
    list->transferControl();
    EXPECT_STREQ(dropText.text(), "typed");
    EXPECT_STREQ(listText.text(), "beta");
    // Loading looks the text up among the items, so "alpha" selects index 0 in place of the
    // earlier 1.
    listText = "alpha";
    list->loadControl();
    EXPECT_EQ(list->currentIndex(), 0);
    String item;
    // An index of -1 means the current item. Without a selection there is none, and the call
    // returns false.
    EXPECT_TRUE(list->itemText(-1, item));
    EXPECT_STREQ(item.text(), "alpha");
    list->setCurrentIndex(-1);
    EXPECT_FALSE(list->itemText(-1, item));
}

TEST_F(DialogTest, ListBoxAndCheckBoxBindNumbers) {
    serve(612, controls());
    CommandDialog dialog(owner, 612);
    auto* list = new ListBoxCtrl(&dialog, 104);
    auto* check = new ButtonCtrl(&dialog, 105);
    // Unlike the edit and the combos, an unbound list box does not pass when nothing is selected.
    EXPECT_EQ(list->validateControl(), 0) << "no current item, bound or not";
    SendMessage(list->handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendMessage(list->handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
    // Both start at 1, which differs from the controls' initial state, so loading has a visible
    // effect. The controls are then set to 0 and the values copied back, which tests the other
    // direction.
    int16_t index = 1, checked = 1;
    list->bindIndex(&index);
    check->bindCheck(&checked);
    list->loadControl();
    check->loadControl();
    EXPECT_EQ(SendMessage(list->handle, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(check->handle, BM_GETCHECK, 0, 0), 1);
    SendMessage(list->handle, LB_SETCURSEL, 0, 0);
    SendMessage(check->handle, BM_SETCHECK, 0, 0);
    list->transferControl();
    check->transferControl();
    EXPECT_EQ(index, 0);
    EXPECT_EQ(checked, 0);
}

TEST_F(DialogTest, EnterInAnEditAsksForTheDefaultActionButCtrlEnterDoesNot) {
    serve(613, controls());
    CommandDialog dialog(owner, 613);
    dialog.show(SW_SHOWNORMAL);
    // The key has to arrive in the edit, which passes the request on to the dialog.
    SetFocus(dialog.findChild(101)->handle);
    host.play("key Enter");
    // 106 is the button with BS_DEFPUSHBUTTON; no click on it is needed.
    EXPECT_EQ(dialog.commands, std::vector<WPARAM>{106});
    // Emptied so that the next check speaks for Ctrl+Enter alone.
    dialog.commands.clear();
    host.play("key Ctrl+Enter");
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(DialogTest, ClickAndNotificationBindingsReachTheirHandlers) {
    serve(614, controls());
    CommandDialog dialog(owner, 614);
    // Each handler returns its new count, which is not 0, so the event counts as handled.
    struct Counter {
        int clicks = 0, changes = 0;
        int16_t click(const Event&) { return static_cast<int16_t>(++clicks); }
        int16_t change(const Event&) { return static_cast<int16_t>(++changes); }
    } counter;
    auto* go = new ButtonCtrl(&dialog, 106);
    auto* edit = new EditCtrl(&dialog, 101);
    go->bindClick(&counter, &Counter::click);
    // Bound to one notification code: setting the text makes the edit send EN_CHANGE, which comes
    // back to this handler.
    edit->bindNotification(&counter, &Counter::change, EN_CHANGE);
    dialog.show(SW_SHOWNORMAL);
    host.play("click \"Controls\" 106");
    SetWindowText(edit->handle, "x");
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(counter.changes, 1);
    // Removes the binding by its code, so the second change of text leaves the count at 1.
    edit->unbind(EN_CHANGE);
    SetWindowText(edit->handle, "y");
    EXPECT_EQ(counter.changes, 1);
}

namespace {

// Counts the characters that reach its onChar and answers with a value of its choosing.
class CharEdit : public EditCtrl {
public:
    CharEdit(Window* dialog, uint16_t id) : EditCtrl(dialog, id) {}
    int16_t onChar(const Event& event) override {
        // Keeps the message, not the character, so that WM_CHAR and WM_SYSCHAR can be told apart.
        chars.push_back(event.message);
        return answer;
    }
    std::vector<UINT> chars;
    int16_t answer = 0;
};

// A handler whose return value is chosen beforehand, with a count of how often it was asked.
struct Answer {
    int16_t value = 0;
    int calls = 0;
    int16_t give(const Event&) {
        ++calls;
        return value;
    }
};

} // namespace

// The control procedure: characters of both kinds go to onChar, the messages the other procedures treat
// apart reach a control's bindings, a handled result comes back sign-extended, and a handle without an
// object gets 0.
TEST_F(DialogTest, TheControlProcedureFollowsItsOwnRules) {
    serve(615, controls());
    CommandDialog dialog(owner, 615);
    auto* edit = new CharEdit(&dialog, 101);
    Answer bound;
    // Bound only to show that it is passed over: onChar gets the character and this count stays at
    // 0.
    edit->bindMessage(&bound, &Answer::give, WM_CHAR);
    SendMessage(edit->handle, WM_CHAR, 'a', 0);
    SendMessage(edit->handle, WM_SYSCHAR, 'b', 0);
    EXPECT_EQ(edit->chars, (std::vector<UINT>{WM_CHAR, WM_SYSCHAR}));
    EXPECT_EQ(bound.calls, 0) << "characters go to onChar, not to the bindings";
    edit->answer = -2;
    // As an unsigned 16-bit value -2 would come back as 65534.
    EXPECT_EQ(SendMessage(edit->handle, WM_CHAR, 'c', 0), -2) << "the handled result, sign-extended";

    for (UINT message : {WM_NCHITTEST, WM_SETCURSOR, WM_TIMER, WM_INITMENU, WM_MENUSELECT}) {
        Answer answer{-1};
        edit->bindMessage(&answer, &Answer::give, message);
        EXPECT_EQ(SendMessage(edit->handle, message, 0, 0), 1) << message;
        EXPECT_EQ(answer.calls, 1) << message;
        // The handler object lives for one round of the loop, so its binding must go before it
        // does.
        edit->unbindMessage(message);
    }

    // A class registered directly with the system gives a window that no framework object belongs
    // to.
    WNDCLASS plain{};
    plain.lpfnWndProc = DefWindowProc;
    plain.lpszClassName = "NoObject";
    RegisterClass(&plain);
    HWND stranger = CreateWindow("NoObject", "abc", WS_CHILD, 0, 0, 10, 10, dialog.handle, 0, 0, nullptr);
    // The default procedure reports 3, the length of "abc", so the 0 that follows comes from the
    // control procedure itself and not from an empty text.
    ASSERT_EQ(DefWindowProc(stranger, WM_GETTEXTLENGTH, 0, 0), 3);
    EXPECT_EQ(controlWindowProc(stranger, WM_GETTEXTLENGTH, 0, 0), 0);
}

// Only a combo box answers WM_CTLCOLOR itself: its edit and list parts get its second colour, the rest its
// background; another control leaves the colours to its own procedure.
TEST_F(DialogTest, OnlyComboBoxesAnswerTheControlColourMessage) {
    serve(616, controls());
    CommandDialog dialog(owner, 616);
    auto* combo = new ComboBoxCtrl(&dialog, 102);
    combo->textColour = RGB(1, 2, 3);
    combo->background = RGB(4, 5, 6);
    auto* edit = new EditCtrl(&dialog, 101);
    edit->background = RGB(7, 8, 9);
    HDC dc = GetDC(dialog.handle);
    // colour is compared only where answered is true.
    const struct {
        HWND control;
        UINT type;
        bool answered;
        COLORREF colour;
    } cases[] = {
        {combo->handle, CTLCOLOR_EDIT, true, RGB(1, 2, 3)},
        {combo->handle, CTLCOLOR_LISTBOX, true, RGB(1, 2, 3)},
        {combo->handle, CTLCOLOR_BTN, true, RGB(4, 5, 6)},
        {combo->handle, CTLCOLOR_MSGBOX, false, 0},
        {edit->handle, CTLCOLOR_EDIT, false, 0},
    };
    for (const auto& c : cases) {
        // Reset before each case. The first two expect the same colour, so one left over from the
        // first could otherwise pass for the second's answer.
        SetBkColor(dc, RGB(200, 200, 200));
        LRESULT brush = SendMessage(c.control, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELPARAM(0, c.type));
        if (c.answered) {
            EXPECT_EQ(brush, static_cast<LRESULT>(sharedControlBrush)) << c.type;
            EXPECT_EQ(GetBkColor(dc), c.colour) << c.type;
        } else {
            // What the control's own procedure sets is left open; the check is that the edit's
            // background was not used.
            EXPECT_NE(GetBkColor(dc), RGB(7, 8, 9)) << c.type;
        }
    }
    // The same question got the shared brush a moment ago; without a background the combo no
    // longer answers it.
    combo->background = noBackground;
    EXPECT_NE(SendMessage(combo->handle, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELPARAM(0, CTLCOLOR_BTN)),
              static_cast<LRESULT>(sharedControlBrush));
    ReleaseDC(dialog.handle, dc);
}

namespace {

// The window procedure of a control class of the registry, counting what reaches it.
int spinnerMessages = 0;
LRESULT spinnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++spinnerMessages;
    return DefWindowProc(window, message, wParam, lParam);
}

// Claims each character by returning 1 and reports its deletion through a reference, which stays
// readable after the object is gone.
class Attached : public CtrlWindow {
public:
    Attached(Window* dialog, uint16_t id, int& deleted) : CtrlWindow(dialog, id), deleted(deleted) {}
    ~Attached() override { ++deleted; }
    int16_t onChar(const Event&) override {
        ++chars;
        return 1;
    }
    int& deleted;
    int chars = 0;
};

// The window class is registered with the system and with the framework's registry before the
// dialog is opened, because creating the control needs it. The item names its class as text in
// place of a predefined code.
TemplateBuilder spinnerDialog() {
    WNDCLASS spinner{};
    spinner.lpfnWndProc = spinnerProc;
    spinner.hInstance = Application::instanceHandle();
    spinner.lpszClassName = "Spinner";
    RegisterClass(&spinner);
    registerControlClass("Spinner", spinnerProc, 0, 0);
    TemplateBuilder builder(dialogStyle, 10, 10, 200, 120, "Spinners");
    builder.item(0, "Spinner", "", 120, WS_TABSTOP, 5, 5, 40, 12);
    return builder;
}

} // namespace

// A wrapper attached over a control of a registered class does not take the window over: the old object
// keeps it and hands its messages to the new one, which the class's procedure backs; both go with the
// window, or with the dialog, once.
TEST_F(DialogTest, AttachingOverARegisteredClassControlDelegatesToTheNewObject) {
    serve(617, spinnerDialog());
    // Both rounds open the dialog from the same served template and differ only in what is
    // destroyed first.
    for (bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst ? "the window destroyed first" : "the dialog deleted first");
        auto* dialog = new CommandDialog(owner, 617);
        Window* old = dialog->findChild(120);
        ASSERT_TRUE(old && old->handle);
        // Kept apart from the object, since the last checks use it after the window is destroyed.
        HWND spinner = old->handle;
        int deleted = 0;
        auto* attached = new Attached(dialog, 120, deleted);
        // The two lookups part here: the dialog finds the new object, while the window map still
        // leads to the old one. An edit attached in the same way is found by both.
        EXPECT_EQ(dialog->findChild(120), attached);
        EXPECT_EQ(attached->handle, spinner);
        EXPECT_EQ(application->winMap->find(spinner), old) << "the old object keeps its window";
        EXPECT_TRUE(attached->flags & Window::autoDelete);
        EXPECT_NE(attached->kind, CtrlWindow::registeredClass);

        // The map leads to the old object, which hands the character to the new one.
        SendMessage(spinner, WM_CHAR, 'x', 0);
        EXPECT_EQ(attached->chars, 1) << "the window's messages reach the new object";
        // The counter is never reset, so the test compares it with its value just before the send.
        // One more means the message reached the class's procedure once, not again through the old
        // object.
        int before = spinnerMessages;
        SendMessage(spinner, WM_GETTEXTLENGTH, 0, 0);
        EXPECT_EQ(spinnerMessages, before + 1) << "what it leaves goes to the class's procedure";

        if (windowFirst) {
            // The autoDelete flag makes the new object go with the window. It must also leave the
            // dialog's list, or deleting the dialog would delete it again.
            DestroyWindow(spinner);
            EXPECT_EQ(deleted, 1);
            EXPECT_EQ(dialog->findChild(120), nullptr);
            EXPECT_EQ(application->winMap->find(spinner), nullptr);
        }
        delete dialog;
        // Both orders end with one deletion: in the first round the dialog does it, in the second
        // the window already has.
        EXPECT_EQ(deleted, 1);
    }
}
