// The scroll-bar control: the codes its parts send while pressed, held and dragged, the keys, and the
// position and range kept by the control.
#include "platform/controls/scroll_bar_drawing.h"
#include "platform/controls/scroll_bar_messages.h"
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

using controls::SBM_GETPOS;
using controls::SBM_GETRANGE;
using controls::SBM_SETPOS;
using controls::SBM_SETRANGE;

// Presses, holds and drags the parts of a scroll-bar control and reads the codes that reach the
// parent. The places to press come from the layout function in scroll_bar_drawing.h, given the
// control's client area and position, so the tests hold no pixel positions of the arrows or the
// thumb. The parent records the scroll messages without answering them by a new position, so the
// thumb stays put and a layout taken at the start of a test remains right to its end.
class ScrollBarControlTest : public ControlsTest {
protected:
    static constexpr int kId = 50;
    static constexpr int kWidth = 17;
    static constexpr int kHeight = 200;

    // The range has to be set before the position, which is held within the range.
    HWND bar(DWORD style = SBS_VERT) {
        HWND b = control("scrollbar", "", style, RECT{10, 10, 10 + kWidth, 10 + kHeight}, kId);
        SendMessage(b, SBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        SendMessage(b, SBM_SETPOS, 50, TRUE);
        return b;
    }
    // Keeps only scroll messages, whose codes are numbered independently of the WM_COMMAND
    // notification codes.
    std::vector<UINT> scrollCodes() {
        std::vector<UINT> codes;
        for (const Notice& n : noticesOf(kId))
            if (n.message == WM_VSCROLL || n.message == WM_HSCROLL) codes.push_back(n.code);
        return codes;
    }
    // Fits only a vertical bar with the range 0 to 100, which are fixed here; just the position is
    // asked of the control.
    controls::ScrollBarGeometry geometry(HWND b) {
        RECT client;
        GetClientRect(b, &client);
        auto pos = static_cast<int>(SendMessage(b, SBM_GETPOS, 0, 0));
        return controls::scrollBarGeometry(client, true, 0, 100, pos);
    }
};

TEST_F(ScrollBarControlTest, ClicksOnThePartsSendTheirCodesAndEndScroll) {
    HWND b = bar();
    controls::ScrollBarGeometry g = geometry(b);
    struct Case {
        int y;
        UINT code;
    } cases[] = {
        {g.lineUp.top + 3, SB_LINEUP},
        {g.lineDown.bottom - 3, SB_LINEDOWN},
        {g.thumb.top - 5, SB_PAGEUP},
        {g.thumb.bottom + 5, SB_PAGEDOWN},
    };
    // The record is cleared for each part, so the list must be exactly one code and the end. The
    // click is too short for the repeat to start, and the wait keeps two clicks from making a
    // double click.
    for (const Case& c : cases) {
        notices.clear();
        play("click " + at(b, 8, c.y) + "\nwait 1000");
        EXPECT_EQ(scrollCodes(), (std::vector<UINT>{c.code, SB_ENDSCROLL})) << c.y;
        // front() on an empty list is undefined, so the test stops here if nothing came.
        ASSERT_FALSE(noticesOf(kId).empty());
        EXPECT_EQ(noticesOf(kId).front().control, b);
    }
    // The parent moves the thumb; the control never moves it by itself.
    EXPECT_EQ(SendMessage(b, SBM_GETPOS, 0, 0), 50);
}

TEST_F(ScrollBarControlTest, DisabledArrowsStopThePartsOnTheirSide) {
    HWND b = bar();
    controls::ScrollBarGeometry g = geometry(b);
    EXPECT_TRUE(EnableScrollBar(b, SB_CTL, ESB_DISABLE_LTUP));
    struct Case {
        int y;
        std::vector<UINT> codes;
    } cases[] = {
        {g.lineUp.top + 3, {}},
        {g.thumb.top - 5, {}},
        {g.thumb.bottom + 5, {SB_PAGEDOWN, SB_ENDSCROLL}},
        {g.lineDown.bottom - 3, {SB_LINEDOWN, SB_ENDSCROLL}},
    };
    // A disabled part sends nothing at all, not even SB_ENDSCROLL, while the parts below the thumb
    // work as before.
    for (const Case& c : cases) {
        notices.clear();
        play("click " + at(b, 8, c.y) + "\nwait 1000");
        EXPECT_EQ(scrollCodes(), c.codes) << c.y;
    }
}

// A bar with both arrows disabled is disabled as a whole: the control, a window's own bar disabled the
// same way and one that SIF_DISABLENOSCROLL keeps without a range all show greyed arrows and an empty
// track without a thumb, and no press on the control acts, not even on the thumb's place.
TEST_F(ScrollBarControlTest, BothArrowsDisabledLookAndActAsTheWindowsOwnBar) {
    // The window's own bar has the system's width, so the control must have it too for a
    // comparison pixel by pixel.
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    HWND b =
        control("scrollbar", "", SBS_VERT, RECT{10, 10, static_cast<int16_t>(10 + width), 10 + kHeight}, kId);
    SendMessage(b, SBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessage(b, SBM_SETPOS, 50, TRUE);
    ASSERT_TRUE(EnableScrollBar(b, SB_CTL, ESB_DISABLE_BOTH));
    // The window has no border and is 40 pixels wider than its bar, so the bar starts at x + 40:
    // 640 and 740 for the two windows below. Both stand to the right of the parent, which ends at
    // 500, and hide nothing of the control.
    auto windowWithBar = [&](int x) {
        return CreateWindow(kParentClass, "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, x, 100, 40 + width, kHeight,
                            0, 0, 0, nullptr);
    };
    HWND disabled = windowWithBar(600);
    SetScrollRange(disabled, SB_VERT, 0, 100, FALSE);
    SetScrollPos(disabled, SB_VERT, 50, TRUE);
    ASSERT_TRUE(EnableScrollBar(disabled, SB_VERT, ESB_DISABLE_BOTH));
    HWND withoutRoom = windowWithBar(700);
    // A page of 20 is more than the range 0 to 10 holds, so there is nothing to scroll.
    // SIF_DISABLENOSCROLL then keeps the bar, disabled, where it would otherwise be hidden.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 10, 20, 0, 0};
    SetScrollInfo(withoutRoom, SB_VERT, &info, TRUE);
    settle();

    controls::ScrollBarGeometry g = geometry(b);
    POINT control{10, 10};
    ClientToScreen(parent, &control);
    for (int barLeft : {640, 740}) {
        int differing = 0;
        // Counting the differing pixels gives one failure with a number instead of one for each
        // pixel.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < width; ++x)
                differing += screenColor(control.x + x, control.y + y) != screenColor(barLeft + x, 100 + y);
        EXPECT_EQ(differing, 0) << "pixels of the control unlike the window's bar at " << barLeft;
    }
    // The layout is computed as if the bar were enabled at 50, so this is where the thumb's upper
    // edge would be.
    EXPECT_EQ(colorAt(b, width / 2, g.thumb.top), GetSysColor(COLOR_SCROLLBAR)) << "no thumb's frame";

    // Each press is also dragged 40 pixels down, so a thumb that could still be grabbed would give
    // itself away by SB_THUMBTRACK.
    for (int y : {g.lineUp.top + 3, g.thumb.top + 3, g.thumb.top - 5, g.lineDown.bottom - 3}) {
        play("press " + at(b, width / 2, y) + "\nmove " + at(b, width / 2, y + 40) + "\nrelease " +
             at(b, width / 2, y + 40) + "\nwait 1000");
        EXPECT_TRUE(scrollCodes().empty()) << y;
    }
    // These are top-level windows that do not go with the parent, and their class cannot be
    // unregistered in TearDown while they exist.
    DestroyWindow(disabled);
    DestroyWindow(withoutRoom);
}

TEST_F(ScrollBarControlTest, HoldingAnArrowRepeatsUntilTheRelease) {
    HWND b = bar();
    controls::ScrollBarGeometry g = geometry(b);
    play("press " + at(b, 8, g.lineDown.bottom - 3) + "\nwait 1000");
    std::vector<UINT> held = scrollCodes();
    // One at the press, one after 400 ms, then one every 100 ms.
    EXPECT_EQ(held.size(), 8u);
    for (UINT code : held)
        EXPECT_EQ(code, SB_LINEDOWN);
    play("release " + at(b, 8, g.lineDown.bottom - 3) + "\nwait 1000");
    EXPECT_EQ(scrollCodes().back(), SB_ENDSCROLL);
    // The second wait adds nothing but the end code: the release stopped the timer.
    EXPECT_EQ(scrollCodes().size(), 9u);
}

TEST_F(ScrollBarControlTest, DraggingTheThumbTracksAndEndsWithTheFinalPosition) {
    HWND b = bar();
    controls::ScrollBarGeometry g = geometry(b);
    int grab = (g.thumb.top + g.thumb.bottom) / 2;
    // Grabbed in the middle and moved 20 pixels up, the thumb reports a position between 0 and 50;
    // the second move goes to the top edge of the control.
    play("press " + at(b, 8, grab) + "\nmove " + at(b, 8, grab - 20) + "\nmove " + at(b, 8, 0) +
         "\nrelease " + at(b, 8, 0));
    std::vector<Notice> all = noticesOf(kId);
    // The checks below read the first entry and the last two, and size() - 2 would wrap on a
    // shorter list.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front().code, SB_THUMBTRACK);
    EXPECT_LT(all.front().position, 50);
    EXPECT_GT(all.front().position, 0);
    // Dragged past the top, the thumb stands at the range's start.
    Notice position = all[all.size() - 2];
    EXPECT_EQ(position.code, SB_THUMBPOSITION);
    EXPECT_EQ(position.position, 0);
    EXPECT_EQ(all.back().code, SB_ENDSCROLL);
}

TEST_F(ScrollBarControlTest, PositionAndRangeAreKeptInOrderAndKeysScroll) {
    HWND b = bar(SBS_HORZ | WS_TABSTOP);
    // The result is the position before the call; the new one is cut to the end of the range, 100.
    EXPECT_EQ(SendMessage(b, SBM_SETPOS, 500, FALSE), 50);
    EXPECT_EQ(SendMessage(b, SBM_GETPOS, 0, 0), 100);
    SendMessage(b, SBM_SETRANGE, FALSE, MAKELPARAM(static_cast<WORD>(-10), 20));
    // A new range pulls the position along: 100 is outside -10 to 20 and becomes 20.
    EXPECT_EQ(SendMessage(b, SBM_GETPOS, 0, 0), 20);
    // The cast keeps -10 to its 16 bits, so its sign does not spill into the upper half, which
    // holds the maximum.
    EXPECT_EQ(SendMessage(b, SBM_GETRANGE, 0, 0), MAKELPARAM(static_cast<WORD>(-10), 20));
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    SetFocus(b);
    play("key Right Up PageUp Home");
    // A horizontal bar ignores Up; each key ends with SB_ENDSCROLL.
    EXPECT_EQ(scrollCodes(), (std::vector<UINT>{SB_LINERIGHT, SB_ENDSCROLL, SB_PAGELEFT, SB_ENDSCROLL,
                                                SB_LEFT, SB_ENDSCROLL}));
    // The style decides the message: this bar reports by WM_HSCROLL.
    EXPECT_EQ(noticesOf(kId).front().message, WM_HSCROLL);
}

TEST_F(ScrollBarControlTest, AnEmptyRangeHasNoThumbAndPressesDoNothing) {
    // Made without the bar helper, which would give it a range.
    HWND b = control("scrollbar", "", SBS_VERT, RECT{10, 10, 27, 210}, kId);
    RECT client;
    GetClientRect(b, &client);
    controls::ScrollBarGeometry g = controls::scrollBarGeometry(client, true, 0, 0, 0);
    EXPECT_TRUE(IsRectEmpty(&g.thumb));
    // The first click is on the upper arrow, the second in the middle of the track.
    play("click " + at(b, 8, 3) + "\nclick " + at(b, 8, 100));
    EXPECT_TRUE(scrollCodes().empty());
}

} // namespace
} // namespace platform::testing
