/*
 * Checks the menu calls of the user API: finding and changing items, who destroys a menu, menus
 * read from binary templates, and accelerators that turn keys into commands. The tests share a
 * fixture that builds a bar with a File and an Edit pop-up. Destroying a bar destroys the pop-ups
 * still in it, and destroying a window destroys its bar, so a test that gives the bar to no window
 * destroys it itself. The accelerator test feeds key events through a message loop and compares
 * the recorded messages in order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/api/kernel.h"
#include "platform/kernel/resource_table.h"
#include "tests/platform/user/accelerator_table.h"
#include "tests/platform/user/user_fixture.h"

using platform::testing::UserTest;

namespace {

std::string itemText(HMENU menu, int position) {
    char text[64];
    GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// Appending with MF_POPUP hands file and edit over to bar. A test that takes one out again with
// RemoveMenu must destroy it separately.
struct Menus : UserTest {
    HMENU file = 0, edit = 0, bar = 0;

    void SetUp() override {
        UserTest::SetUp();
        file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open\tCtrl+O");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 101, "E&xit");
        edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING | MF_CHECKED, 200, "&Copy");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
    }
};

} // namespace

TEST_F(Menus, ItemsAnswerByPositionAndByCommandThroughThePopups) {
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    // An item that opens a pop-up has no command id, so the answer is 0xFFFF, the same as for a
    // position past the end.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);
    EXPECT_EQ(GetSubMenu(bar, 1), edit);
    EXPECT_EQ(GetMenuItemID(file, 2), 101);
    // For a pop-up the high byte holds its item count: File has 3 items, which gives 0x0300 beside
    // the flags.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_SEPARATOR);
    // By command, the bar finds the items of its pop-ups.
    EXPECT_EQ(GetMenuState(bar, 101, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFF);

    char small[4];
    // Four bytes hold three characters and the terminator, so the text is cut to "&Op" and 3 is
    // returned. Without a buffer the call returns the full length: 5 for "&Open", 1 for the tab
    // and 6 for "Ctrl+O".
    EXPECT_EQ(GetMenuString(bar, 100, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Op");
    EXPECT_EQ(GetMenuString(bar, 100, nullptr, 0, MF_BYCOMMAND), 12);

    // The return value is the state before the call, so the second call sees the MF_ENABLED that
    // the first one set. An unknown command gives -1.
    EXPECT_EQ(EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(bar, 200, MF_UNCHECKED), static_cast<BOOL>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), -1);
    EXPECT_EQ(GetMenuItemCount(0), -1);
    EXPECT_EQ(GetMenuItemID(file, 7), 0xFFFF);
    DestroyMenu(bar);
}

TEST_F(Menus, InsertDeleteAndRemove) {
    ASSERT_TRUE(InsertMenu(file, 101, MF_BYCOMMAND | MF_STRING, 102, "&Save"));
    // After both inserts the order is New, Open, separator, Save, Exit: Save went in before
    // command 101, and New then moved everything down by one.
    ASSERT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 103, "&New"));
    EXPECT_EQ(itemText(file, 0), "&New");
    EXPECT_EQ(itemText(file, 3), "&Save");
    EXPECT_EQ(GetMenuItemID(file, 4), 101);
    EXPECT_FALSE(InsertMenu(file, 999, MF_BYCOMMAND | MF_STRING, 104, "Nowhere"));
    // A menu inside itself would be a cycle, and a search by command that goes down through the
    // pop-ups would find no end.
    EXPECT_FALSE(AppendMenu(file, MF_POPUP, file, "Itself"));

    // Removing keeps the pop-up alive for its new place; deleting destroys it.
    ASSERT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(edit));
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    ASSERT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    EXPECT_FALSE(DeleteMenu(bar, 0, MF_BYPOSITION));
    // The bar no longer holds edit, so destroying the bar would not reach it.
    DestroyMenu(edit);
    DestroyMenu(bar);
}

TEST_F(Menus, TheBarTakesABandOfTheFrameAndGoesWithTheWindow) {
    HWND w = topLevel();
    RECT before;
    GetClientRect(w, &before);
    ASSERT_TRUE(SetMenu(w, bar));
    EXPECT_EQ(GetMenu(w), bar);
    RECT after;
    GetClientRect(w, &after);
    EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));

    RECT adjusted{0, 0, 200, 100};
    AdjustWindowRect(&adjusted, WS_OVERLAPPEDWINDOW, TRUE);
    RECT without{0, 0, 200, 100};
    AdjustWindowRect(&without, WS_OVERLAPPEDWINDOW, FALSE);
    // With a menu the rectangle's top moves up by one bar row, whatever the real bar would wrap
    // to, as the call is given no menu to measure.
    EXPECT_EQ(without.top - adjusted.top, GetSystemMetrics(SM_CYMENU));

    HWND childWindow = child(w, 5, RECT{0, 0, 10, 10});
    // A child window cannot have a menu bar; CreateWindow's menu parameter carries its id instead.
    EXPECT_FALSE(SetMenu(childWindow, CreateMenu()));

    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));

    // A menu passed to CreateWindow belongs to the window just as one set with SetMenu does.
    HMENU given = CreateMenu();
    HWND created = CreateWindow(kClass, "Given", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, 0, given, 0, nullptr);
    EXPECT_EQ(GetMenu(created), given);
    DestroyWindow(created);
    EXPECT_FALSE(IsMenu(given));
}

TEST_F(Menus, ANarrowWindowWrapsItsBarIntoMoreRows) {
    for (const char* text : {"&Options", "&Window", "&Search", "&Help"})
        AppendMenu(bar, MF_STRING, 300, text);
    HWND w = topLevel("Narrow", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 300});
    SetMenu(w, bar);
    RECT wide;
    GetClientRect(w, &wide);
    // Only the width changes, so any loss of client height comes from added bar rows.
    SetWindowPos(w, 0, 0, 0, 120, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT narrow;
    GetClientRect(w, &narrow);
    // Each further row adds SM_CYMENU - 1, so this asks for at least two rows more than the wide
    // window had.
    EXPECT_GE(wide.bottom - narrow.bottom, 2 * (GetSystemMetrics(SM_CYMENU) - 1));
}

TEST_F(Menus, DestroyingABarDetachesItFromItsWindow) {
    HWND w = topLevel();
    SetMenu(w, bar);
    DestroyMenu(bar);
    EXPECT_EQ(GetMenu(w), 0);
    EXPECT_FALSE(IsMenu(edit));
    RECT client, window;
    GetClientRect(w, &client);
    GetWindowRect(w, &window);
    // Growing the client area by a frame without a menu must give the window's real height, which
    // shows that the bar's band went back to the client.
    RECT frame{0, 0, client.right, client.bottom};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    EXPECT_EQ(frame.bottom - frame.top, window.bottom - window.top);
}

TEST_F(Menus, TheSystemMenuIsAPerWindowCopyUntilReverted) {
    HWND w = topLevel();
    HMENU system = GetSystemMenu(w, FALSE);
    ASSERT_TRUE(IsMenu(system));
    EXPECT_EQ(GetSystemMenu(w, FALSE), system);
    EXPECT_EQ(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND), 0xFFFFu);
    // Reverting destroys the window's copy and returns 0; the next call with FALSE makes a new
    // one.
    EXPECT_EQ(GetSystemMenu(w, TRUE), 0);
    EXPECT_FALSE(IsMenu(system));
    HMENU fresh = GetSystemMenu(w, FALSE);
    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(fresh));
    EXPECT_EQ(GetSystemMenu(topLevel("Plain", WS_POPUP), FALSE), 0);
    DestroyMenu(bar);
}

// ---- Menu templates ----

namespace {

// Template words are 16 bits, low byte first.
void word(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void text(std::vector<uint8_t>& out, const char* s) {
    out.insert(out.end(), s, s + std::strlen(s) + 1);
}

// &File (Open 100, a separator, Exit 101 greyed), Help (About 200, checked).
std::vector<uint8_t> smallTemplate() {
    std::vector<uint8_t> t;
    // Two header words come first. Each item is then its flags, its id and its text, but a pop-up
    // has no id and is followed by its own items. MF_END marks the last item of its level.
    word(t, 0);
    word(t, 0);
    word(t, MF_POPUP);
    text(t, "&File");
    word(t, 0);
    word(t, 100);
    text(t, "&Open");
    // Zero flags, a zero id and an empty text make a separator.
    word(t, 0);
    word(t, 0);
    text(t, "");
    word(t, MF_END | MF_GRAYED);
    word(t, 101);
    text(t, "E&xit");
    // This MF_END closes the bar's level; the one on About closes the Help pop-up.
    word(t, MF_POPUP | MF_END);
    text(t, "&Help");
    word(t, MF_END | MF_CHECKED);
    word(t, 200);
    text(t, "About");
    return t;
}

} // namespace

TEST_F(Menus, LoadMenuReadsAPopupTreeFromATemplate) {
    std::vector<uint8_t> bytes = smallTemplate();
    HMENU loaded = LoadMenuIndirect(bytes.data());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(GetMenuItemCount(loaded), 2);
    EXPECT_EQ(itemText(loaded, 0), "&File");
    HMENU fileMenu = GetSubMenu(loaded, 0);
    ASSERT_EQ(GetMenuItemCount(fileMenu), 3);
    EXPECT_EQ(GetMenuItemID(fileMenu, 0), 100);
    EXPECT_EQ(GetMenuState(fileMenu, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(fileMenu, 2, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(GetMenuState(loaded, 200, MF_BYCOMMAND), MF_CHECKED);
    DestroyMenu(loaded);
    DestroyMenu(bar);
}

TEST_F(Menus, LoadMenuFindsTheResourceAndRefusesOneCutShort) {
    std::vector<uint8_t> whole = smallTemplate();
    // Cutting 4 bytes leaves the last text as "Ab" without its terminator, so the reader has to
    // notice the resource's end inside a string.
    std::vector<uint8_t> cut(whole.begin(), whole.end() - 4);
    platform::kernel::ResourceEntry entries[] = {
        {{4, nullptr}, {7, nullptr}, whole.data(), static_cast<uint32_t>(whole.size())},
        {{4, nullptr}, {8, nullptr}, cut.data(), static_cast<uint32_t>(cut.size())},
    };
    platform::kernel::ResourceTable table{entries, 2};
    // The table points at this test's local arrays, so the previous one must be put back before
    // they go out of scope.
    const platform::kernel::ResourceTable* previous = platform::kernel::useResourceTable(&table);
    HMENU loaded = LoadMenu(0, MAKEINTRESOURCE(7));
    EXPECT_EQ(GetMenuItemCount(loaded), 2);
    EXPECT_EQ(LoadMenu(0, MAKEINTRESOURCE(8)), 0);
    EXPECT_EQ(LoadMenu(0, MAKEINTRESOURCE(9)), 0);
    platform::kernel::useResourceTable(previous);
    DestroyMenu(loaded);
    DestroyMenu(bar);
}

// ---- Accelerators ----

TEST_F(Menus, AcceleratorsSendCommandsButNotForGreyedItems) {
    HWND w = topLevel();
    SetMenu(w, bar);
    ShowWindow(w, SW_SHOWNORMAL);
    pump();
    // Entries with FVIRTKEY match key presses together with their exact modifiers; the 'a' entry
    // matches a typed character.
    HACCEL table = platform::testing::acceleratorTable({{FVIRTKEY | FCONTROL, 'O', 100},
                                                        {FVIRTKEY, VK_F3, 101},
                                                        {FVIRTKEY | FALT, 'S', 300},
                                                        {0, 'a', 400},
                                                        {FVIRTKEY | FALT, VK_F4, SC_CLOSE}});
    // Swallows the close command so that Alt+F4 leaves the window alive for the checks.
    answer = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSCOMMAND || message == WM_CLOSE) return 0;
        return std::nullopt;
    };
    // Queues the whole press first, then drains the queue through the accelerators. Alt gets no
    // key event of its own and travels only in the modifiers. The parameter hides the fixture's
    // key method, hence this->key.
    auto press = [&](UINT key, uint8_t modifiers) {
        if (modifiers & platform::host::CtrlDown)
            this->key(platform::host::EventKind::KeyDown, VK_CONTROL, modifiers);
        if (modifiers & platform::host::ShiftDown)
            this->key(platform::host::EventKind::KeyDown, VK_SHIFT, modifiers);
        this->key(platform::host::EventKind::KeyDown, key, modifiers);
        this->key(platform::host::EventKind::KeyUp, key, modifiers);
        if (modifiers & platform::host::ShiftDown) this->key(platform::host::EventKind::KeyUp, VK_SHIFT, 0);
        if (modifiers & platform::host::CtrlDown) this->key(platform::host::EventKind::KeyUp, VK_CONTROL, 0);
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            if (TranslateAccelerator(w, table, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    };
    // Clears the record after reading it, so each check sees only what came since the last one.
    auto commands = [&] {
        std::vector<std::pair<UINT, WPARAM>> list;
        for (const auto& s : only({WM_COMMAND, WM_SYSCOMMAND, WM_INITMENU, WM_INITMENUPOPUP}))
            list.emplace_back(s.message, s.message == WM_INITMENUPOPUP ? s.wParam : s.wParam);
        seen.clear();
        return list;
    };
    using platform::host::AltDown;
    using platform::host::CtrlDown;
    using platform::host::ShiftDown;
    using Pairs = std::vector<std::pair<UINT, WPARAM>>;

    press('O', CtrlDown);
    // Command 100 is in the File pop-up, so the window first gets the two init messages, its
    // chance to update the items, and then the command.
    EXPECT_EQ(commands(), (Pairs{{WM_INITMENU, bar}, {WM_INITMENUPOPUP, file}, {WM_COMMAND, 100}}));
    press('O', CtrlDown | ShiftDown);
    EXPECT_EQ(commands(), Pairs{});
    press(VK_F3, 0);
    // Item 101 is greyed: the init messages still come, but no command follows.
    EXPECT_EQ(commands(), (Pairs{{WM_INITMENU, bar}, {WM_INITMENUPOPUP, file}}));
    press('S', AltDown);
    // No menu holds 300, so the command comes alone.
    EXPECT_EQ(commands(), (Pairs{{WM_COMMAND, 300}}));
    platform::host::Event typed;
    typed.kind = platform::host::EventKind::Char;
    typed.character = 'a';
    // The character only waits in the queue here; the loop in the next press handles it, so 400
    // comes before the Alt+F4 messages.
    event(typed);
    press(VK_F4, AltDown);
    // SC_CLOSE is in the system menu, so that menu is announced and the command arrives as
    // WM_SYSCOMMAND.
    Pairs expected{{WM_COMMAND, 400},
                   {WM_INITMENU, GetSystemMenu(w, FALSE)},
                   {WM_INITMENUPOPUP, GetSystemMenu(w, FALSE)},
                   {WM_SYSCOMMAND, SC_CLOSE}};
    EXPECT_EQ(commands(), expected);
    GlobalFree(table);
}
