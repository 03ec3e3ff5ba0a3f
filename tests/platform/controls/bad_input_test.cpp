// Every control takes every one of its requests with indexes out of range and no buffer, and messages to a
// destroyed control, without harm.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

using BadInputTest = ControlsTest;

TEST_F(BadInputTest, RequestsWithoutBuffersAndWithWildIndexesAreRefusedQuietly) {
    struct Kind {
        const char* className;
        DWORD style;
    } kinds[] = {
        {"button", BS_PUSHBUTTON},      {"button", BS_AUTO3STATE}, {"button", BS_GROUPBOX},
        {"edit", ES_PASSWORD},          {"static", SS_ICON},       {"static", SS_CENTER},
        {"listbox", LBS_MULTIPLESEL},   {"listbox", LBS_SORT},     {"combobox", CBS_DROPDOWN},
        {"combobox", CBS_DROPDOWNLIST}, {"combobox", CBS_SIMPLE},  {"scrollbar", SBS_VERT},
    };
    for (const Kind& kind : kinds) {
        HWND w = control(kind.className, "text", kind.style | WS_VSCROLL, RECT{10, 10, 150, 120}, 60);
        ASSERT_NE(w, 0) << kind.className;
        for (UINT message = WM_USER; message <= WM_USER + 40; ++message)
            for (WPARAM wParam : {WPARAM{0}, WPARAM{1}, WPARAM{0x7FFF}, WPARAM{0xFFFF}})
                SendMessage(w, message, wParam, 0);
        for (UINT message :
             {WM_SETTEXT, WM_GETTEXT, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO, WM_SETFONT})
            SendMessage(w, message, 0xFFFF, 0);
        // Still whole: it takes a text and gives it back.
        SetWindowText(w, "after");
        char text[16] = {};
        GetWindowText(w, text, sizeof text);
        // A drop-down list shows only its items, and this one has none.
        bool showsItemsOnly = std::string(kind.className) == "combobox" && kind.style == CBS_DROPDOWNLIST;
        EXPECT_STREQ(text, showsItemsOnly ? "" : "after") << kind.className << " " << kind.style;
        DestroyWindow(w);
        EXPECT_EQ(SendMessage(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), 0);
    }
    settle();
}

} // namespace
} // namespace platform::testing
