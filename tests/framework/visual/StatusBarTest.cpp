/*
 * Checks a status bar inside an MDI frame: where its panes stand, what it paints, how menu help
 * replaces the message text, and how the clock pane follows the time and the intl settings. Each
 * test calls makeBar itself, so that settings for the clock can be written beforehand. Texts
 * change through setPaneText or menu messages, and settle() lets the resulting paints happen
 * before pixels, paint counts or the screen dump are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/DisplayContext.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/Font.h"
#include "framework/core/MarginBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ResourceName.h"
#include "framework/mdi/MDIframe.h"
#include "framework/mdi/MDImargin.h"
#include "framework/visual/ClockPane.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/StatusPane.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

// A status bar that counts its paints.
class CountingBar : public StatusBar {
public:
    CountingBar(Window* strip, uint16_t style)
        : StatusBar(strip, new EdgeBox(Placement::Bottom, 0, strip->layout), style, nullptr) {}
    int16_t onPaint(const Event& event) override {
        ++paints;
        return StatusBar::onPaint(event);
    }
    int paints = 0;
};

// The viewer's bar: style 0x9100 in the bottom strip of an MDI frame of 600 x 450 with menu bar 800, then
// pane 517 (centred, 72 wide) and pane 516 (left-aligned, 126 wide), shown.
class FrameworkStatusBar : public visual_testing::VisualTest {
protected:
    MenuWindow* makeFrame() override {
        auto* mdi = new MDIframe(nullptr, new LayoutBox(0, 0, 640, 480), WS_OVERLAPPEDWINDOW, "Frame", 0,
                                 new Menu(ResourceName(static_cast<uint16_t>(500))), 1000);
        // This menu takes the frame as an argument, so it can be built only once the frame exists;
        // it then replaces the one given to the constructor.
        mdi->menu = new Menu(ResourceName(static_cast<uint16_t>(800)), mdi);
        return mdi;
    }
    void TearDown() override {
        unsetenv("TESSARAL_CLOCK_START");
        // A null key name removes the whole intl section, so the time settings of one test do not
        // reach the next.
        WriteProfileString("intl", nullptr, nullptr);
        VisualTest::TearDown();
    }
    CountingBar* makeBar() {
        auto* strip =
            new MDImargin(frame, new MarginBox(Placement::Bottom, frame->layout), WS_VISIBLE, nullptr);
        auto* made = new CountingBar(strip, 0x9100);
        // Panes placed at the right line up leftwards in the order of creation: 517 stands beside
        // the clock and 516 beside 517. Swapping these two lines would swap the panes on the bar.
        new StatusPane(made, new EdgeBox(Placement::Right, 72, made->layout), 517, StatusPane::centred);
        new StatusPane(made, new EdgeBox(Placement::Right, 126, made->layout), 516, StatusPane::alignLeft);
        made->show(SW_SHOWNORMAL);
        // A new size, so that the frame lays its strips out again.
        MoveWindow(frame->handle, 0, 0, 601, 451, TRUE);
        MoveWindow(frame->handle, 0, 0, 600, 450, TRUE);
        settle();
        return made;
    }
    int16_t textHeight(StatusBar* b) const {
        TEXTMETRIC metrics;
        HDC dc = GetDC(b->handle);
        HGDIOBJ previous = SelectObject(dc, b->font->handle);
        GetTextMetrics(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(b->handle, dc);
        return metrics.tmHeight;
    }
    SIZE extent(StatusBar* b, const char* text) const {
        HDC dc = GetDC(b->handle);
        HGDIOBJ previous = SelectObject(dc, b->font->handle);
        // Both measures come packed in one DWORD, the width in the low word and the height in the
        // high word.
        DWORD size = GetTextExtent(dc, text, static_cast<int>(strlen(text)));
        SelectObject(dc, previous);
        ReleaseDC(b->handle, dc);
        return SIZE{static_cast<int16_t>(LOWORD(size)), static_cast<int16_t>(HIWORD(size))};
    }
    RECT rectOf(StatusBar* b, int16_t id) { return b->findPane(id)->paneRect(); }
    COLORREF barPixel(int x, int y) const { return clientPixel(bar->handle, x, y); }
    void select(WORD item, WORD flags, WORD menu) {
        // The flags go into the low word of lParam and the menu handle into the high word, as in
        // the 16-bit form of WM_MENUSELECT.
        SendMessage(frame->handle, WM_MENUSELECT, item, MAKELONG(flags, menu));
    }
    std::string helpText() { return bar->findPane(StatusBar::messagePaneId)->text.text(); }

    CountingBar* bar = nullptr;
};

TEST_F(FrameworkStatusBar, PanesStandFromLeftToRightWithTheirWidthsGapsAndBorders) {
    bar = makeBar();
    RECT client;
    GetClientRect(bar->handle, &client);
    // The 8 extra pixels are 4 above the panes, 2 below them and 2 by which a pane is higher than
    // the text. Text 16 high gives a bar of 24 with panes from y 4 to 22.
    int16_t height = static_cast<int16_t>(textHeight(bar) + 8);
    EXPECT_EQ(client.bottom, height);
    EXPECT_EQ(bar->font->logFont.lfHeight, screenMetrics.logPixelsY * 120 / 720);
    EXPECT_STREQ(bar->font->logFont.lfFaceName, "Helv");

    // The clock is as wide as this sample text plus 8. Counted from the right edge there follow a
    // margin of 5, the clock, and then 4, 72, 4, 126 and 4, so the message pane ends at
    // client.right - 215 less the clock's width.
    int16_t clockWidth = static_cast<int16_t>(extent(bar, "M:MM MM").cx + 8);
    int16_t right = static_cast<int16_t>(client.right - 5);
    RECT clock = rectOf(bar, ClockPane::clockId), p517 = rectOf(bar, 517), p516 = rectOf(bar, 516);
    RECT message = rectOf(bar, StatusBar::messagePaneId);
    EXPECT_EQ(clock.right, right);
    EXPECT_EQ(clock.right - clock.left, clockWidth);
    EXPECT_EQ(p517.right, clock.left - 4);
    EXPECT_EQ(p517.right - p517.left, 72);
    EXPECT_EQ(p516.right, p517.left - 4);
    EXPECT_EQ(p516.right - p516.left, 126);
    EXPECT_EQ(message.right, p516.left - 4);
    EXPECT_EQ(message.left, 5);
    for (const RECT& r : {clock, p517, p516, message}) {
        EXPECT_EQ(r.top, 4);
        EXPECT_EQ(r.bottom, height - 2);
    }

    MoveWindow(frame->handle, 0, 0, 500, 400, TRUE);
    settle();
    GetClientRect(bar->handle, &client);
    EXPECT_EQ(rectOf(bar, StatusBar::messagePaneId).right, rectOf(bar, 516).left - 4)
        << "the message pane follows the frame's width";
    EXPECT_EQ(rectOf(bar, 516).right - rectOf(bar, 516).left, 126);
}

TEST_F(FrameworkStatusBar, TheBarShowsItsTopLinesAndSunkenPaneFrames) {
    bar = makeBar();
    RECT p = rectOf(bar, 517);
    EXPECT_EQ(barPixel(20, 0), RGB(0, 0, 0));
    EXPECT_EQ(barPixel(20, 1), RGB(255, 255, 255));
    // Grey at the left and top with white at the right and bottom makes the pane look sunken. The
    // right and bottom of a RECT are exclusive, hence the - 1, and the offset of 3 keeps the
    // probes away from the corners.
    EXPECT_EQ(barPixel(p.left, p.top + 3), RGB(128, 128, 128)) << "left edge";
    EXPECT_EQ(barPixel(p.left + 3, p.top), RGB(128, 128, 128)) << "top edge";
    EXPECT_EQ(barPixel(p.right - 1, p.top + 3), RGB(255, 255, 255)) << "right edge";
    EXPECT_EQ(barPixel(p.left + 3, p.bottom - 1), RGB(255, 255, 255)) << "bottom edge";
    EXPECT_EQ(barPixel(p.left + 3, p.top + 3), GetSysColor(COLOR_BTNFACE));
}

TEST_F(FrameworkStatusBar, AnUnchangedTextOrAnUnknownPaneCostsNoPainting) {
    bar = makeBar();
    bar->setPaneText(516, "Line 1/10 Col 1");
    settle();
    // Counted after settle(), so that paints still pending from the first text are not put down to
    // the calls below.
    int paints = bar->paints;
    EXPECT_GT(paints, 0);
    bar->setPaneText(516, "Line 1/10 Col 1");
    bar->setPaneText(999, "nowhere");
    settle();
    EXPECT_EQ(bar->paints, paints);
    EXPECT_STREQ(bar->findPane(516)->text.text(), "Line 1/10 Col 1");
    EXPECT_STREQ(bar->findPane(517)->text.text(), "");
}

TEST_F(FrameworkStatusBar, AShorterTextLeavesNoRemnantOfTheLongerOne) {
    bar = makeBar();
    bar->setPaneText(516, "Line 10000/20000 Col 100");
    settle();
    bar->setPaneText(516, "Line 1");
    settle();
    StatusPane* pane = bar->findPane(516);
    RECT p = pane->paneRect();
    int inked = 0;
    for (int y = p.top + 1; y < p.bottom - 1; ++y)
        for (int x = p.left + 1; x < p.right - 1; ++x) {
            // Within the last text rectangle a pixel may be ink. Elsewhere inside the pane's
            // frame, a colour other than the face colour is left over from the longer text.
            bool inText = x >= pane->lastTextRect.left && x < pane->lastTextRect.right &&
                          y >= pane->lastTextRect.top && y < pane->lastTextRect.bottom;
            if (inText) {
                inked += barPixel(x, y) != GetSysColor(COLOR_BTNFACE);
                continue;
            }
            ASSERT_EQ(barPixel(x, y), GetSysColor(COLOR_BTNFACE)) << "remnant at " << x << "," << y;
        }
    // Without this check a pane that painted no text at all would pass as well.
    EXPECT_GT(inked, 10);
}

// Pane 516's long text ran over its gap and pane 517 when the whole bar was painted (as an uncovered
// window is); a shorter text then leaves the bar as a fresh painting of it shows it.
TEST_F(FrameworkStatusBar, AShorterTextAfterOneThatRanOverItsNeighboursLeavesNoRemnant) {
    bar = makeBar();
    bar->setPaneText(517, "46 by 116");
    bar->setPaneText(516, "Line 99965/100000 Col 1");
    // Invalidating the whole bar lets the long text spill past its pane. The assertion below
    // confirms the spill, since without it the rest of the test would prove nothing.
    InvalidateRect(bar->handle, nullptr, FALSE);
    settle();
    ASSERT_GT(bar->findPane(516)->lastTextRect.right, rectOf(bar, 516).right) << "the text runs over";
    bar->setPaneText(516, "Line 1/2 Col 1");
    settle();
    RECT client;
    GetClientRect(bar->handle, &client);
    auto pixels = [&] {
        std::vector<COLORREF> all;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                all.push_back(barPixel(x, y));
        return all;
    };
    // This snapshot has to come before the full repaint, which could wipe out the very remnants
    // being looked for.
    std::vector<COLORREF> shown = pixels();
    InvalidateRect(bar->handle, nullptr, FALSE);
    settle();
    std::vector<COLORREF> fresh = pixels();
    // The pixels are stored row by row, so with a client width of 590 the index 1185 stands for x
    // 5, y 2.
    for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], fresh[i]) << "remnant at " << i % client.right << "," << i / client.right;
}

TEST_F(FrameworkStatusBar, TheMessagePaneClipsItsTextWhileOtherPanesRunOver) {
    bar = makeBar();
    const char* wide = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    bar->setPaneText(StatusBar::messagePaneId, wide);
    bar->setPaneText(516, "WWWWWWWWWWWWWWWWWWWWWWWW");
    InvalidateRect(bar->handle, nullptr, FALSE); // the whole bar, so that painting is clipped to no pane
    settle();
    RECT message = rectOf(bar, StatusBar::messagePaneId), p516 = rectOf(bar, 516), p517 = rectOf(bar, 517);
    auto inkBetween = [&](int left, int right) {
        int inked = 0;
        for (int y = message.top + 2; y < message.bottom - 2; ++y)
            for (int x = left; x < right; ++x)
                inked += barPixel(x, y) == RGB(0, 0, 0);
        return inked;
    };
    EXPECT_EQ(inkBetween(message.right, p516.left), 0) << "the gap after the message pane stays clear";
    EXPECT_GT(inkBetween(p516.right, p517.left), 0) << "pane 516's text runs over its gap";
}

TEST_F(FrameworkStatusBar, MenuHelpFollowsTheItemsAndTheEarlierTextComesBack) {
    bar = makeBar();
    bar->setPaneText(StatusBar::messagePaneId, "Ready");
    char open[200] = "", find[200] = "";
    // The expected texts are loaded from the string resources under the menu items' own numbers,
    // so rewording a help string does not break the test.
    ASSERT_GT(LoadString(Application::instanceHandle(), 802, open, sizeof open), 0);
    ASSERT_GT(LoadString(Application::instanceHandle(), 810, find, sizeof find), 0);
    HMENU bar800 = GetMenu(frame->handle);

    select(802, MF_STRING, bar800);
    EXPECT_EQ(helpText(), open);
    settle();
    EXPECT_NE(host.dump().find(open), std::string::npos) << "the help is on the screen";
    select(810, MF_STRING, bar800);
    EXPECT_EQ(helpText(), find);
    select(0, MF_POPUP, bar800);
    EXPECT_EQ(helpText(), find) << "a popup title keeps the help before it";
    select(0, MF_SEPARATOR, bar800);
    EXPECT_EQ(helpText(), find) << "a separator keeps the help before it";
    select(2001, MF_STRING, bar800);
    EXPECT_EQ(helpText(), "") << "an item without a help string";
    // Flags of 0xFFFF with menu 0 are how Windows reports that the menu has closed. The bar then
    // puts back the text it saved before the help began.
    select(0, 0xFFFF, 0);
    EXPECT_EQ(helpText(), "Ready");
    EXPECT_EQ(bar->helpActive, 0);
    select(802, MF_STRING, bar800);
    select(0, 0xFFFF, 0);
    EXPECT_EQ(helpText(), "Ready") << "each opening saves the text anew";
}

struct ClockCase {
    const char* iTime;
    const char* start;
    uint32_t waitMs;
    const char* shown;
};

// Names the case in the test list by its setting and what the pane shows, instead of by its bytes.
void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << "iTime=" << c.iTime << " shows " << c.shown;
}

class FrameworkClockPane : public FrameworkStatusBar, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrameworkClockPane, ShowsTheTimeInTheIntlFormatUnderTheVirtualClock) {
    const ClockCase& c = GetParam();
    // The format and the start time are written before makeBar, so the clock pane finds them from
    // its first reading on.
    WriteProfileString("intl", "iTime", c.iTime);
    setenv("TESSARAL_CLOCK_START", c.start, 1);
    bar = makeBar();
    // waitMs counts from tick 0, so the time already used up by the set-up is taken off. That time
    // must be below waitMs, because the difference is unsigned. With 300000 ms from 00:00 the
    // clock stands at five minutes past midnight.
    advance(c.waitMs - GetCurrentTime());
    EXPECT_STREQ(bar->findPane(ClockPane::clockId)->text.text(), c.shown);
    EXPECT_NE(host.dump().find(c.shown), std::string::npos) << "the clock is on the screen";
}

// Midnight and noon are the hours that tell the formats apart: in the hour after midnight the
// 12-hour format writes 12 where the 24-hour format writes 00, and noon needs PM.
INSTANTIATE_TEST_SUITE_P(IntlClocks, FrameworkClockPane,
                         ::testing::Values(ClockCase{"0", "00:00", 300000, "12:05 AM"},
                                           ClockCase{"0", "12:00", 1800000, "12:30 PM"},
                                           ClockCase{"1", "00:00", 300000, "00:05"},
                                           ClockCase{"1", "12:00", 1800000, "12:30"}));

TEST_F(FrameworkStatusBar, TheClockRedrawsWhenTheMinuteChangesAndCutsLongSettings) {
    // Both values are longer than the clock keeps: the separator is cut to its first character and
    // the morning text to four.
    WriteProfileString("intl", "sTime", ".:");
    WriteProfileString("intl", "s1159", "morning");
    bar = makeBar();
    auto* clock = static_cast<ClockPane*>(bar->findPane(ClockPane::clockId));
    EXPECT_STREQ(clock->text.text(), "12.00 morn");
    advance(59000);
    int paints = bar->paints;
    advance(900);
    EXPECT_EQ(bar->paints, paints) << "no redraw within the minute";
    // The waits of 59000 and 900 ms stay below one minute; another 600 make 60500 and cross it, so
    // now a redraw is due.
    advance(600);
    EXPECT_GT(bar->paints, paints);
    EXPECT_STREQ(clock->text.text(), "12.01 morn");
}

} // namespace
