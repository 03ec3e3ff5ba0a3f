// The menu loop driven as a user drives it, through the headless host's script: keys, mnemonics and the
// mouse, and the messages the owner hears.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"
#include "tests/platform/user/accelerator_table.h"

using platform::testing::HeadlessHost;
using ::testing::ElementsAre;

namespace {

struct Heard {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Heard&) const = default;
};

std::vector<Heard>* heard = nullptr;

LRESULT ownerProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_MENUCHAR:
        if (heard) heard->push_back(Heard{message, wParam, lParam});
        break;
    }
    if (message == WM_COMMAND) return 0;
    return DefWindowProc(w, message, wParam, lParam);
}

// A frame with File (Open, a separator, Exit greyed, Recent >) and Edit (Copy, Paste).
struct MenuTracking : ::testing::Test {
    HeadlessHost host{SIZE{640, 480}};
    std::vector<Heard> log;
    HMENU bar = 0, file = 0, recent = 0, edit = 0;
    HWND frame = 0;

    void SetUp() override {
        heard = &log;
        WNDCLASS wc{};
        wc.lpfnWndProc = ownerProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "MenuTrackingOwner";
        RegisterClass(&wc);
        recent = CreatePopupMenu();
        AppendMenu(recent, MF_STRING, 110, "&1 notes.txt");
        file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...\tCtrl+O");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 101, "E&xit\tAlt+F4");
        AppendMenu(file, MF_POPUP, recent, "&Recent");
        edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING | MF_CHECKED, 200, "&Copy\tCtrl+C");
        AppendMenu(edit, MF_STRING, 201, "&Paste");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
        frame = CreateWindow("MenuTrackingOwner", "Menu Test", WS_OVERLAPPEDWINDOW, 40, 30, 400, 300, 0, bar,
                             0, nullptr);
        ShowWindow(frame, SW_SHOWNORMAL);
        UpdateWindow(frame);
    }

    void TearDown() override {
        if (IsWindow(frame)) DestroyWindow(frame);
        UnregisterClass("MenuTrackingOwner", 0);
        heard = nullptr;
    }

    // The messages of the kinds given, in order.
    std::vector<Heard> of(std::initializer_list<UINT> kinds) const {
        std::vector<Heard> list;
        for (const Heard& h : log)
            for (UINT k : kinds)
                if (h.message == k) list.push_back(h);
        return list;
    }

    std::vector<UINT> commands() const {
        std::vector<UINT> ids;
        for (const Heard& h : of({WM_COMMAND}))
            ids.push_back(h.wParam);
        return ids;
    }

    // The screen point in the middle of the bar's item at the position, found by what is drawn there:
    // the band lies between the caption and the client area.
    POINT barItemPoint(int position) {
        POINT client{0, 0};
        ClientToScreen(frame, &client);
        int y = client.y - GetSystemMetrics(SM_CYMENU) / 2;
        int x = client.x + 4;
        // Bar items are as wide as their texts with a margin of the average character width each side.
        HDC dc = GetDC(frame);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        int unit = LOWORD(GetDialogBaseUnits());
        for (int i = 0; i < position; ++i) {
            char text[32];
            GetMenuString(bar, i, text, sizeof text, MF_BYPOSITION);
            std::string shown;
            for (const char* c = text; *c; ++c)
                if (*c != '&') shown += *c;
            x += LOWORD(GetTextExtent(dc, shown.c_str(), static_cast<int>(shown.size()))) + 2 * unit;
        }
        ReleaseDC(frame, dc);
        return POINT{static_cast<int16_t>(x + unit), static_cast<int16_t>(y)};
    }

    static std::string at(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

LPARAM selectFlags(UINT flags, HMENU menu) {
    return MAKELPARAM(static_cast<WORD>(flags | MF_HILITE), menu);
}

const Heard closing{WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)};

} // namespace

TEST_F(MenuTracking, KeysWalkTheBarAndItsPopupsWithEverySelectionAnnounced) {
    host.play("key Alt Down Down Down Right Right Left Escape Escape\n");
    EXPECT_THAT(of({WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT}),
                ElementsAre(Heard{WM_INITMENU, bar, 0},
                            // Alt highlights File; Down opens it on its first item.
                            Heard{WM_MENUSELECT, file, selectFlags(MF_POPUP, bar)},
                            Heard{WM_INITMENUPOPUP, file, MAKELPARAM(0, 0)},
                            Heard{WM_MENUSELECT, 100, selectFlags(0, file)},
                            // Down skips the separator; greyed items are highlighted all the same.
                            Heard{WM_MENUSELECT, 101, selectFlags(MF_GRAYED, file)},
                            Heard{WM_MENUSELECT, recent, selectFlags(MF_POPUP, file)},
                            // Right opens the cascade, Right again moves along the bar to Edit.
                            Heard{WM_INITMENUPOPUP, recent, MAKELPARAM(3, 0)},
                            Heard{WM_MENUSELECT, 110, selectFlags(0, recent)},
                            Heard{WM_MENUSELECT, edit, selectFlags(MF_POPUP, bar)},
                            Heard{WM_INITMENUPOPUP, edit, MAKELPARAM(1, 0)},
                            Heard{WM_MENUSELECT, 200, selectFlags(MF_CHECKED, edit)},
                            // Left goes back to File; Escape closes its pop-up, the second leaves the bar.
                            Heard{WM_MENUSELECT, file, selectFlags(MF_POPUP, bar)},
                            Heard{WM_INITMENUPOPUP, file, MAKELPARAM(0, 0)},
                            Heard{WM_MENUSELECT, 100, selectFlags(0, file)}, closing));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u);
}

// An Alt chord that an accelerator takes before the default procedure sees its key is no Alt pressed
// alone: the release opens no menu.
TEST_F(MenuTracking, AnAltChordTakenByAnAcceleratorOpensNoMenuOnTheRelease) {
    HACCEL table = platform::testing::acceleratorTable({{FVIRTKEY | FALT, 'C', 300}});
    host.feed("key Alt+C\n");
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (TranslateAccelerator(frame, table, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(commands(), std::vector<UINT>{300});
    EXPECT_TRUE(of({WM_SYSCOMMAND, WM_INITMENU}).empty());
    host.play("key Alt\n");
    EXPECT_THAT(of({WM_SYSCOMMAND}), ElementsAre(Heard{WM_SYSCOMMAND, SC_KEYMENU, 0}))
        << "Alt alone still opens the menu";
    host.play("key Escape\n");
    GlobalFree(table);
}

TEST_F(MenuTracking, MnemonicsOpenAndChooseButAGreyedItemRefuses) {
    host.play("key Alt+F X\nkey O\n");
    EXPECT_THAT(commands(), ElementsAre(100));
    ASSERT_FALSE(of({WM_MENUSELECT}).empty());
    EXPECT_EQ(of({WM_MENUSELECT}).back(), closing);
    // The greyed Exit was highlighted but not chosen: the menu stayed open for O.
    EXPECT_THAT(of({WM_MENUSELECT}),
                ::testing::Contains(Heard{WM_MENUSELECT, 101, selectFlags(MF_GRAYED, file)}));

    log.clear();
    host.play("key F10 Down R 1\n");
    EXPECT_THAT(commands(), ElementsAre(110));
}

TEST_F(MenuTracking, AnUnknownMnemonicAsksTheOwnerAndTheMenuStaysOpen) {
    host.play("key Alt+E Q Enter\n");
    EXPECT_THAT(of({WM_MENUCHAR}), ElementsAre(Heard{WM_MENUCHAR, 'q', MAKELPARAM(MF_POPUP, edit)}));
    EXPECT_THAT(commands(), ElementsAre(200));
}

TEST_F(MenuTracking, TheMouseOpensABarItemAndChoosesFromItsPopup) {
    POINT fileItem = barItemPoint(0);
    POINT editItem = barItemPoint(1);
    // The pop-up hangs below its bar item; Paste is its second row.
    int rowHeight = GetSystemMetrics(SM_CYMENU) - 1;
    int popupTop = fileItem.y + GetSystemMetrics(SM_CYMENU) / 2;
    POINT paste{static_cast<int16_t>(editItem.x + 10),
                static_cast<int16_t>(popupTop + 1 + rowHeight + rowHeight / 2)};
    host.play("click " + at(fileItem) + "\nmove " + at(editItem) + "\nclick " + at(paste) + "\n");
    EXPECT_THAT(commands(), ElementsAre(201));
    auto selections = of({WM_MENUSELECT});
    EXPECT_THAT(selections,
                ::testing::Contains(Heard{WM_MENUSELECT, file, selectFlags(MF_POPUP | MF_MOUSESELECT, bar)}));
    EXPECT_THAT(selections,
                ::testing::Contains(Heard{WM_MENUSELECT, 201, selectFlags(MF_MOUSESELECT, edit)}));
    EXPECT_EQ(selections.back(), closing);

    // A press outside the menu closes it and chooses nothing.
    log.clear();
    host.play("click " + at(fileItem) + "\nclick 600 400\n");
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(of({WM_MENUSELECT}).back(), closing);
}

TEST_F(MenuTracking, TheSystemMenuOpensWithAltSpaceAndSendsSystemCommands) {
    host.play("key Alt+Space\nkey Down Down Down Enter\n");
    HMENU system = GetSystemMenu(frame, FALSE);
    std::vector<Heard> popups = of({WM_INITMENUPOPUP});
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups[0], (Heard{WM_INITMENUPOPUP, system, MAKELPARAM(0, 1)}));
    // Restore is greyed for a window in its normal state, and highlighted first all the same.
    EXPECT_THAT(of({WM_MENUSELECT}), ::testing::Contains(Heard{WM_MENUSELECT, SC_RESTORE,
                                                               selectFlags(MF_GRAYED | MF_SYSMENU, system)}));
    EXPECT_THAT(of({WM_SYSCOMMAND}),
                ElementsAre(Heard{WM_SYSCOMMAND, SC_KEYMENU, ' '}, Heard{WM_SYSCOMMAND, SC_MINIMIZE, 0}));
    EXPECT_TRUE(IsIconic(frame));
}

TEST_F(MenuTracking, AnotherWindowsSystemMenuInTheBarSendsCommands) {
    // As a maximised MDI child's system menu sits in its frame's bar: it opens as a system menu, and its
    // choice reaches the owner as a command, so that the owner's own system command (minimising the whole
    // frame) is not what happens.
    HWND other =
        CreateWindow("MenuTrackingOwner", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
    HMENU borrowed = GetSystemMenu(other, FALSE);
    AppendMenu(bar, MF_POPUP, borrowed, "&Child");
    host.play("key Alt+C Enter\n");
    EXPECT_THAT(of({WM_INITMENUPOPUP}), ElementsAre(Heard{WM_INITMENUPOPUP, borrowed, MAKELPARAM(2, 1)}));
    EXPECT_THAT(commands(), ElementsAre(SC_RESTORE));
    EXPECT_THAT(of({WM_SYSCOMMAND}),
                ::testing::Not(::testing::Contains(Heard{WM_SYSCOMMAND, SC_RESTORE, 0})));
    RemoveMenu(bar, 2, MF_BYPOSITION);
    DestroyWindow(other);
}

TEST_F(MenuTracking, TheSystemBoxOpensTheSystemMenuAndADoubleClickCloses) {
    RECT window;
    GetWindowRect(frame, &window);
    // The box sits in the caption's left corner, inside the sizing frame.
    POINT box{
        static_cast<int16_t>(window.left + GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXSIZE) / 2),
        static_cast<int16_t>(window.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2)};
    HMENU system = GetSystemMenu(frame, FALSE);
    host.play("click " + at(box) + "\nkey Escape Escape\n");
    EXPECT_THAT(of({WM_INITMENUPOPUP}), ElementsAre(Heard{WM_INITMENUPOPUP, system, MAKELPARAM(0, 1)}));
    EXPECT_TRUE(of({WM_SYSCOMMAND}).size() == 1 &&
                of({WM_SYSCOMMAND})[0].wParam == (SC_MOUSEMENU | HTSYSMENU));

    log.clear();
    // Apart from the click before, so that the layer sees two clicks of its own.
    host.play("wait 1000\ndblclick " + at(box) + "\n");
    EXPECT_THAT(of({WM_SYSCOMMAND}), ::testing::Contains(Heard{WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_FALSE(IsWindow(frame));
}

TEST_F(MenuTracking, TrackPopupMenuRunsALonePopup) {
    HMENU context = CreatePopupMenu();
    AppendMenu(context, MF_STRING, 300, "&Cut");
    AppendMenu(context, MF_STRING, 301, "C&opy");
    host.feed("key Down Down Enter\n");
    EXPECT_TRUE(TrackPopupMenu(context, TPM_LEFTALIGN, 200, 150, 0, frame, nullptr));
    host.run();
    EXPECT_THAT(of({WM_INITMENU, WM_INITMENUPOPUP}),
                ElementsAre(Heard{WM_INITMENU, context, 0}, Heard{WM_INITMENUPOPUP, context, 0}));
    EXPECT_THAT(commands(), ElementsAre(301));
    DestroyMenu(context);
}

TEST_F(MenuTracking, TheScriptChoosesMenuItemsAsAUserWould) {
    host.play("menu File > Recent > 1 notes.txt\nmenu Edit > Paste\n");
    EXPECT_FALSE(host.failed());
    EXPECT_THAT(commands(), ElementsAre(110, 201));
    EXPECT_THAT(of({WM_INITMENUPOPUP}), ElementsAre(Heard{WM_INITMENUPOPUP, file, MAKELPARAM(0, 0)},
                                                    Heard{WM_INITMENUPOPUP, recent, MAKELPARAM(3, 0)},
                                                    Heard{WM_INITMENUPOPUP, edit, MAKELPARAM(1, 0)}));

    log.clear();
    ::testing::internal::CaptureStderr();
    host.play("menu File > Exit\n");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("\"Exit\" is greyed"));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(of({WM_MENUSELECT}).back(), closing);
}
