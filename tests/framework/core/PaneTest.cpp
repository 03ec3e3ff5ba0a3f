/*
 * Sends window messages to panes in a headless host and checks what comes out: bar positions,
 * scroller operations, caret state, device contexts and pixels. A scroll message first moves the
 * pane's ScrollState and then reaches onScroll, which hands the move to a scroller if the pane has
 * one and otherwise shifts the window origin when the scrolling ends. The subclasses here record
 * those calls instead of drawing. Device contexts count nested begin and end calls and hold a
 * system DC in between. Scrollers are locals of a test and are only pointed to by the pane, so the
 * tests clear that pointer before the scroller goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/Bitmap.h"
#include "framework/core/Brush.h"
#include "framework/core/Caret.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/KeyScroller.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MemoryDC.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/PaneWindow.h"
#include "framework/core/Pen.h"
#include "framework/core/PixelScroller.h"
#include "framework/core/ScrollState.h"
#include "framework/core/Scroller.h"
#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "framework/core/WindowDC.h"
#include "tests/platform/host/headless_host.h"

namespace {

class Pane : public PaneWindow {
public:
    explicit Pane(Window* parent, DWORD paneStyle = 0)
        : PaneWindow(parent, new LayoutBox(0, 0, 200, 100), paneStyle) {}
    // Notes the DC during the call, because it is given back after painting and could not be
    // checked later.
    int16_t onPaint(const Event&) override {
        ++paints;
        paintedWithDC = dc && dc->hdc != 0;
        return 1;
    }
    // Records and then passes on, so the scrolling of the base class still takes place.
    int16_t onScroll(const Event& event) override {
        scrolls.push_back(event.wParam);
        return PaneWindow::onScroll(event);
    }
    int paints = 0;
    bool paintedWithDC = false;
    std::vector<WPARAM> scrolls;
};

// Names the operation each scroll action reached.
class RecordingScroller : public Scroller {
public:
    using Scroller::Scroller;
    // The overridden operations answer 1 for handled. Those left out, such as vTop, run the base
    // class's version and leave no entry.
    int16_t vLine() override { return record("vLine"); }
    int16_t vThumbPosition() override { return record("vThumbPosition"); }
    int16_t hPage() override { return record("hPage"); }
    // Counted apart from the calls, so that a test can tell the announcement of a scroll from the
    // operation itself.
    int16_t beforeScroll() override {
        ++before;
        return 0;
    }
    int16_t record(const char* name) {
        calls.push_back(name);
        return 1;
    }
    std::vector<std::string> calls;
    int before = 0;
};

// The pane class is registered once per run, so the suite keeps one application (whose end unregisters
// the classes) for all its tests.
class FrameworkPanes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { application = new Application(0, 0, "", SW_SHOWNORMAL); }
    static void TearDownTestSuite() {
        delete application;
        application = nullptr;
    }
    void SetUp() override {
        frame = new MenuWindow(new LayoutBox(10, 10, 400, 300), WS_OVERLAPPEDWINDOW, "Frame", 0);
        frame->create();
        frame->show(SW_SHOW);
    }
    // Runs before the members of the fixture are destroyed, so the host still exists while the
    // frame's window goes.
    void TearDown() override { delete frame; }
    // Counts how often a class name is in the application's list; the iterator ends with null.
    int registrations(const char* name) const {
        int n = 0;
        SimpleList::Iterator it(*application->classNames);
        while (auto* s = static_cast<String*>(it.next()))
            n += std::string(s->text()) == name;
        return n;
    }

    platform::testing::HeadlessHost host;
    MenuWindow* frame = nullptr;
};

TEST_F(FrameworkPanes, PaneClassIsRegisteredOnceAndPaintsThroughItsDC) {
    auto* first = new Pane(frame);
    auto* second = new Pane(frame);
    ASSERT_TRUE(IsWindow(first->handle));
    ASSERT_TRUE(IsWindow(second->handle));
    // Two panes exist by now, so a registration for each window would give 2.
    EXPECT_LE(registrations("PaneWindowCL"), 1) << "at most once in the run";
    first->show(SW_SHOW);
    // Invalidating marks the area and UpdateWindow then sends the paint message at once, without a
    // message loop. Showing the pane may have painted already, hence the check for at least one.
    InvalidateRect(first->handle, nullptr, TRUE);
    UpdateWindow(first->handle);
    EXPECT_GE(first->paints, 1);
    EXPECT_TRUE(first->paintedWithDC) << "onPaint runs between begin and end";
    EXPECT_EQ(first->dc->hdc, 0) << "the system DC is given back after painting";
}

TEST_F(FrameworkPanes, ScrollMessagesMoveTheStateThenReachOnScroll) {
    auto* pane = new Pane(frame, WS_VSCROLL);
    ASSERT_TRUE(IsWindow(pane->handle));
    pane->verticalScroll = new ScrollState(pane);
    pane->verticalScroll->setRange(0, 50);
    struct Case {
        const char* name;
        WPARAM code;
        WORD thumb;
        int16_t position;
        int16_t previous;
    };
    // The cases build on each other: each starts where the one before left the bar. A line is 1
    // and a page 10, so 0 goes to 10 and then 11. Tracking to 80 stops at the maximum 50 and
    // leaves the previous position alone, which is still 10 from the line down and not 11; the
    // next case then has 50 as its previous position.
    const Case cases[] = {
        {"line up at the minimum", SB_LINEUP, 0, 0, 0},
        {"page down", SB_PAGEDOWN, 0, 10, 0},
        {"line down", SB_LINEDOWN, 0, 11, 10},
        {"thumb track above the maximum", SB_THUMBTRACK, 80, 50, 10},
        {"top", SB_TOP, 0, 0, 50},
        {"bottom", SB_BOTTOM, 0, 50, 0},
    };
    for (const Case& c : cases) {
        // The low word carries the thumb position. A high word of 0 stands for the pane's own bar
        // instead of a scroll-bar control.
        SendMessage(pane->handle, WM_VSCROLL, c.code, MAKELPARAM(c.thumb, 0));
        EXPECT_EQ(pane->verticalScroll->position, c.position) << c.name;
        EXPECT_EQ(pane->verticalScroll->previousPosition, c.previous) << c.name;
    }
    // All six messages reached onScroll, including the line up that moved nothing.
    EXPECT_EQ(pane->scrolls.size(), std::size(cases));

    // A scroll-bar control that has no object goes to default processing and onScroll is not called.
    WNDCLASS plain{};
    // With the default procedure the window has no framework object behind it, which is the case
    // wanted here.
    plain.lpfnWndProc = DefWindowProc;
    plain.lpszClassName = "PlainBar";
    RegisterClass(&plain);
    HWND bar = CreateWindow("PlainBar", "", WS_CHILD, 0, 0, 10, 50, frame->handle, 0, 0, nullptr);
    ASSERT_TRUE(IsWindow(bar));
    // The handle in the high word names the control as the sender.
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, MAKELPARAM(0, bar));
    EXPECT_EQ(pane->scrolls.size(), std::size(cases));
}

// A step past either end of the 16-bit range stops at the end instead of wrapping round to the other one.
TEST_F(FrameworkPanes, StepsAtTheEndsOfTheSixteenBitRangeStopThere) {
    auto* pane = new Pane(frame, WS_VSCROLL);
    pane->verticalScroll = new ScrollState(pane);
    ScrollState& bar = *pane->verticalScroll;
    struct Case {
        const char* name;
        int16_t minimum, maximum, start;
        WPARAM code;
        int16_t position;
    };
    // 32760 plus a page of 10 is 32770, which in 16 bits would wrap to -32766, so the bar has to
    // stop at 32767. Likewise -32760 less 10 stops at -32768.
    const Case cases[] = {
        {"line down below the top", 1, 32767, 32766, SB_LINEDOWN, 32767},
        {"line down at the top", 1, 32767, 32767, SB_LINEDOWN, 32767},
        {"page down near the top", 1, 32767, 32760, SB_PAGEDOWN, 32767},
        {"line up at the bottom", -32768, 0, -32768, SB_LINEUP, -32768},
        {"page up near the bottom", -32768, 0, -32760, SB_PAGEUP, -32768},
    };
    for (const Case& c : cases) {
        // The range is set before the position, since a start may lie outside the range of the
        // case before: -32768 does not fit 1 to 32767.
        bar.setRange(c.minimum, c.maximum);
        bar.setPosition(c.start);
        SendMessage(pane->handle, WM_VSCROLL, c.code, 0);
        EXPECT_EQ(bar.position, c.position) << c.name;
        // The previous position follows the start even in the cases where the bar cannot move.
        EXPECT_EQ(bar.previousPosition, c.start) << c.name;
    }
}

TEST_F(FrameworkPanes, WithoutAScrollerTheContentsMoveOnlyOnEndScroll) {
    auto* pane = new Pane(frame, WS_VSCROLL | WS_HSCROLL);
    pane->verticalScroll = new ScrollState(pane);
    pane->horizontalScroll = new ScrollState(pane);
    // The vertical state works as constructed; the horizontal one has to be told which bar it
    // stands for.
    pane->horizontalScroll->bar = SB_HORZ;
    SendMessage(pane->handle, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessage(pane->handle, WM_HSCROLL, SB_LINEDOWN, 0);
    // Both bars have moved by now, the vertical one to 10 and the horizontal one to 1, but the
    // contents have not followed.
    EXPECT_EQ(pane->dc->windowOrigin.y, 0);
    // One end of scrolling, sent for the vertical bar, brings the origin up to date in both
    // directions.
    SendMessage(pane->handle, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(pane->dc->windowOrigin.x, 1);
    EXPECT_EQ(pane->dc->windowOrigin.y, 10);
}

TEST_F(FrameworkPanes, ScrollerDispatch) {
    auto* pane = new Pane(frame, WS_VSCROLL | WS_HSCROLL);
    pane->verticalScroll = new ScrollState(pane);
    pane->horizontalScroll = new ScrollState(pane);
    pane->horizontalScroll->bar = SB_HORZ;
    RecordingScroller scroller(pane);
    pane->scroller = &scroller;

    SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessage(pane->handle, WM_HSCROLL, SB_PAGEDOWN, 0);
    // The bar stands at 1 after the line down, so the thumb at 30 is a real move and an operation
    // is called.
    SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(30, 0));
    EXPECT_EQ(scroller.calls, (std::vector<std::string>{"vLine", "hPage", "vThumbPosition"}));
    EXPECT_EQ(scroller.before, 3);

    // Brings the bar to its minimum. The list is cleared afterwards, so that it shows just what
    // the next message does.
    SendMessage(pane->handle, WM_VSCROLL, SB_TOP, 0);
    scroller.calls.clear();
    SendMessage(pane->handle, WM_VSCROLL, SB_LINEUP, 0); // already at the minimum: nothing moved
    EXPECT_TRUE(scroller.calls.empty());
    // Taken afresh, so that the check below does not depend on what the line up did to the count.
    int before = scroller.before;
    SendMessage(pane->handle, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_TRUE(scroller.calls.empty());
    EXPECT_EQ(scroller.before, before) << "no beforeScroll on SB_ENDSCROLL";
    pane->scroller = nullptr;

    Scroller plain(pane);
    pane->scroller = &plain;
    // The handler is called directly below, past the pane's message handling that would move the
    // bar. The position is therefore changed by hand, from 0 to 5, as a bar that has not moved
    // reaches no operation.
    pane->verticalScroll->setPosition(5);
    EXPECT_EQ(plain.handleScroll(Event{0, SB_PAGEDOWN, WM_VSCROLL, pane->handle}), 0)
        << "without overrides the action reaches the thumb-position operation, which answers 0";
    pane->scroller = nullptr;
}

TEST_F(FrameworkPanes, LosingTheFocusRestoresTheBlinkTime) {
    auto* pane = new Pane(frame);
    // The blink time belongs to the system and not to a window, so a known value is set first,
    // which losing the focus has to bring back.
    SetCaretBlinkTime(530);
    pane->caret = new Caret(pane);
    pane->caret->width = 2;
    pane->caret->height = 16;
    pane->caret->visible = 1;
    pane->caret->blinkTime = 200;
    // The caret must have its size and blink time by now, as gaining the focus is what applies
    // them.
    SendMessage(pane->handle, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetCaretBlinkTime(), 200u);
    EXPECT_EQ(pane->caret->active, 1);
    SendMessage(pane->handle, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    EXPECT_EQ(pane->caret->active, 0);
    delete pane->caret;
    // Cleared because the pane lives on until the frame is deleted and must not keep a pointer to
    // the deleted caret.
    pane->caret = nullptr;
}

TEST_F(FrameworkPanes, NestedBeginAndEndTakeTheSystemDCOnce) {
    // Constructing the context takes no system DC yet. The count goes 1, 2, 1, 0 below, with the
    // DC taken at the first step and given back at the last.
    WindowDC dc(frame);
    EXPECT_EQ(dc.hdc, 0);
    dc.begin();
    HDC taken = dc.hdc;
    EXPECT_NE(taken, 0);
    dc.begin();
    EXPECT_EQ(dc.hdc, taken);
    dc.end();
    EXPECT_EQ(dc.hdc, taken);
    dc.end();
    EXPECT_EQ(dc.hdc, 0);
    dc.end(); // unbalanced: ignored
    // The surplus end leaves the count at 0; at -1 it would put the next pair of begin and end out
    // of step.
    EXPECT_EQ(dc.useCount, 0);
}

TEST_F(FrameworkPanes, AFontPushedWhileNotTakenIsSelectedAtTheNextBegin) {
    WindowDC dc(frame);
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading, which is why the
    // check below subtracts the leading from the text metrics. The point size of 0 in the record
    // leaves this height as it is.
    lf.lfHeight = -20;
    auto* font = new Font(FontRecord{lf, 0}, &dc);
    dc.pushFont(font);
    EXPECT_EQ(dc.font, font);
    dc.begin();
    TEXTMETRIC tm{};
    GetTextMetrics(dc.hdc, &tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20) << "the pushed font is selected";
    SIZE whole = dc.textExtent("Line", 0);
    SIZE part = dc.textExtent("Line", 2);
    EXPECT_GT(whole.cx, part.cx) << "length 0 measures the whole text";
    dc.end();
    // Popping hands the font back, and the test deletes it itself before the context ends.
    EXPECT_EQ(dc.popFont(), font);
    delete font;
}

TEST_F(FrameworkPanes, FontHeightFromAPointSize) {
    LOGFONT lf{};
    WindowDC dc(frame);
    // Fixes the resolution so that the result does not depend on the display.
    dc.deviceCaps[3] = 96;
    Font twelve(FontRecord{lf, 120}, &dc);
    // The size is in tenths of a point: 120 * 96 / 720 = 16, negative because it is a character
    // height.
    EXPECT_EQ(twelve.logFont.lfHeight, -16);
    EXPECT_EQ(twelve.logFont.lfWidth, 0);
    // Without a point size the height of the log font stays, here 0.
    Font unsized(FontRecord{lf, 0}, &dc);
    EXPECT_EQ(unsized.logFont.lfHeight, 0);
}

TEST_F(FrameworkPanes, DeletingAContextDeletesOwnedObjectsButNeverStockOnes) {
    HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
    HPEN owned = 0;
    {
        auto* dc = new WindowDC(frame);
        auto* pen = new Pen(RGB(255, 0, 0), PS_SOLID, 1);
        // The handle is copied now, since the Pen object is gone once the context has been
        // deleted.
        owned = static_cast<HPEN>(pen->handle);
        dc->pushPen(pen);
        delete dc;
    }
    LOGPEN info{};
    // GetObject returns 0 for a handle that no longer exists, so it serves as the test for
    // deletion.
    EXPECT_EQ(GetObject(owned, sizeof info, &info), 0) << "the owned pen is deleted";
    EXPECT_NE(GetObject(stockPen, sizeof info, &info), 0) << "the stock pen stays";
}

TEST_F(FrameworkPanes, MemoryContextDrawsOffScreenAndCopies) {
    WindowDC window(frame);
    MemoryDC memory(window, 20, 10);
    // Unlike a WindowDC, a memory context has its DC from construction on and needs no begin.
    ASSERT_NE(memory.hdc, 0);
    RECT surface = memory.surfaceRect();
    EXPECT_EQ(surface.right, 20);
    EXPECT_EQ(surface.bottom, 10);
    auto* red = new Brush(RGB(255, 0, 0));
    memory.pushBrush(red);
    // PATCOPY fills with the brush selected in the DC, so a red pixel also shows that pushing
    // selected it.
    PatBlt(memory.hdc, 0, 0, 20, 10, PATCOPY);
    EXPECT_EQ(GetPixel(memory.hdc, 5, 5), RGB(255, 0, 0));
    // The target must be taken before the copy, and the pixel read before end, after which hdc is
    // 0.
    window.begin();
    memory.copyTo(window, 0, 0, 20, 10, 0, 0);
    EXPECT_EQ(GetPixel(window.hdc, 5, 5), RGB(255, 0, 0));
    window.end();
}

TEST_F(FrameworkPanes, DrawBitmapCopiesAtThePointOnlyWhileTaken) {
    WindowDC window(frame);
    auto* picture = new Bitmap(window, 4, 4);
    {
        // The inner scope ends this context before the bitmap is drawn, as GDI allows a bitmap to
        // be selected into one DC at a time.
        MemoryDC painter(window, picture);
        painter.pushBrush(new Brush(RGB(0, 0, 255)));
        PatBlt(painter.hdc, 0, 0, 4, 4, PATCOPY);
        painter.selectBitmap(nullptr); // the bitmap stays the caller's
    }
    EXPECT_EQ(window.drawBitmap(*picture, POINT{5, 5}, SRCCOPY), 0) << "not taken";
    window.begin();
    EXPECT_EQ(window.drawBitmap(*picture, POINT{5, 5}, SRCCOPY), 1);
    // The 4 by 4 picture at (5, 5) covers 5 to 8 in both directions, so (6, 6) lies inside and
    // (10, 10) outside.
    EXPECT_EQ(GetPixel(window.hdc, 6, 6), RGB(0, 0, 255));
    EXPECT_NE(GetPixel(window.hdc, 10, 10), RGB(0, 0, 255));
    window.end();
    delete picture;
}

} // namespace

// A command that a binding of the pane takes comes back as handled (nonzero), as the pane's other results do.
TEST_F(FrameworkPanes, ACommandTakenByABindingIsAnsweredAsHandled) {
    auto* pane = new Pane(frame);
    struct Taker {
        int16_t take(const Event&) { return 1; }
    } taker;
    // The binding covers the commands 751 to 753, ends included as a range: 752 falls inside it
    // and 754 just past it.
    pane->addCommandBinding(new CommandBinding(751, 753, Handler(&taker, &Taker::take)));
    EXPECT_NE(SendMessage(pane->handle, WM_COMMAND, 752, 0), 0);
    EXPECT_EQ(SendMessage(pane->handle, WM_COMMAND, 754, 0), 0) << "not taken: default processing";
}

namespace {

// Names the operation each key reached, with the bar's position then.
class RecordingKeyScroller : public KeyScroller {
public:
    using KeyScroller::KeyScroller;
    // The bar is chosen by the direction of the operation. The position is read during the call,
    // which shows that the bar has moved before the scroller is told.
    int16_t vPage() override { return record("vPage", pane->verticalScroll); }
    int16_t vTop() override { return record("vTop", pane->verticalScroll); }
    int16_t vBottom() override { return record("vBottom", pane->verticalScroll); }
    int16_t hPage() override { return record("hPage", pane->horizontalScroll); }
    int16_t hTop() override { return record("hTop", pane->horizontalScroll); }
    int16_t hBottom() override { return record("hBottom", pane->horizontalScroll); }
    int16_t beforeScroll() override {
        ++before;
        return 0;
    }
    int16_t record(const char* name, ScrollState* bar) {
        calls.push_back(std::string(name) + " " + std::to_string(bar->position));
        return 1;
    }
    std::vector<std::string> calls;
    int before = 0;
};

// A pane that records the scrolls of its contents.
class ScrolledPane : public Pane {
public:
    using Pane::Pane;
    // Does not call the base class, so nothing moves on the screen and the offsets are the whole
    // result. The rectangle is copied, because the pointer need not outlive the call.
    void scrollContents(int16_t dx, int16_t dy, const RECT* rect) override {
        scrolls.push_back({dx, dy});
        scrolledRect = *rect;
    }
    // Hides the list of the same name in Pane, which still collects the scroll codes; a test that
    // holds a ScrolledPane sees these pairs.
    std::vector<std::pair<int, int>> scrolls;
    RECT scrolledRect{};
};

} // namespace

// The page keys move the vertical bar by a page, or to its end when less than a page is left, Ctrl+Home and
// Ctrl+End to its ends, Ctrl with the page keys the horizontal bar; a key that would move nothing calls no
// operation; the binding goes with the scroller.
TEST_F(FrameworkPanes, KeyScrollerMovesTheBarsByTheirKeys) {
    auto* pane = new Pane(frame, WS_VSCROLL | WS_HSCROLL);
    pane->verticalScroll = new ScrollState(pane);
    pane->verticalScroll->setRange(0, 25);
    pane->horizontalScroll = new ScrollState(pane);
    pane->horizontalScroll->bar = SB_HORZ;
    pane->horizontalScroll->setRange(0, 15);
    {
        // The scope ends the scroller while the pane is still there, so that what happens to its
        // key binding can be observed.
        RecordingKeyScroller scroller(pane);
        pane->scroller = &scroller;
        // Down by tens from 0 gives 10, 20 and then 25, where less than a page was left and the
        // bottom operation is called; the fourth press moves nothing. PageUp gives 15, and the
        // second Ctrl+Home finds the bar at 0 already. Home without Ctrl is no scrolling key, so
        // twelve keys make nine operations and eleven calls of beforeScroll.
        const char* keys[] = {"PageDown",      "PageDown",      "PageDown",    "PageDown",
                              "PageUp",        "Ctrl+Home",     "Ctrl+Home",   "Ctrl+End",
                              "Ctrl+PageDown", "Ctrl+PageDown", "Ctrl+PageUp", "Home"};
        pane->show(SW_SHOW);
        // Keys go to the window with the focus, so the pane has to be shown and focused before the
        // host plays them.
        SetFocus(pane->handle);
        EXPECT_EQ(SendMessage(pane->handle, WM_KEYDOWN, 'A', 0), 0) << "not a scrolling key";
        for (const char* key : keys)
            host.play(std::string("key ") + key);
        EXPECT_EQ(scroller.calls,
                  (std::vector<std::string>{"vPage 10", "vPage 20", "vBottom 25", "vPage 15", "vTop 0",
                                            "vBottom 25", "hPage 10", "hBottom 15", "hPage 5"}));
        EXPECT_EQ(scroller.before, 11)
            << "every scrolling key first calls beforeScroll, also when nothing moves";
        pane->scroller = nullptr;
    }
    int16_t at = pane->verticalScroll->position;
    SendMessage(pane->handle, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(pane->verticalScroll->position, at) << "the scroller's binding went with it";
}

// The pixel scroller scrolls by its pixel steps for exact line and page moves, and by the line step for
// each position otherwise; a move cut short by the end goes to the bottom operation.
TEST_F(FrameworkPanes, PixelScrollerScrollsByItsSteps) {
    auto* pane = new ScrolledPane(frame, WS_VSCROLL | WS_HSCROLL);
    pane->verticalScroll = new ScrollState(pane);
    pane->verticalScroll->setRange(0, 25);
    pane->horizontalScroll = new ScrollState(pane);
    pane->horizontalScroll->bar = SB_HORZ;
    {
        PixelScroller scroller(pane);
        pane->scroller = &scroller;
        // Just the vertical steps are changed; the horizontal ones stay as constructed, which
        // gives the -1 and -10 at the end of the expected list.
        scroller.verticalLine = 3;
        scroller.verticalPage = 40;
        RECT client;
        GetClientRect(pane->handle, &client);
        // The scroller takes the client area as its scrolled rectangle when it is constructed.
        EXPECT_EQ(scroller.verticalRect.right, client.right);
        EXPECT_EQ(scroller.verticalRect.bottom, client.bottom);

        SendMessage(pane->handle, WM_VSCROLL, SB_LINEDOWN, 0);
        SendMessage(pane->handle, WM_VSCROLL, SB_PAGEDOWN, 0);
        SendMessage(pane->handle, WM_VSCROLL, SB_PAGEDOWN, 0);
        SendMessage(pane->handle, WM_VSCROLL, SB_PAGEDOWN, 0); // 21 to 25: cut short
        SendMessage(pane->handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(5, 0));
        SendMessage(pane->handle, WM_HSCROLL, SB_LINEDOWN, 0);
        SendMessage(pane->handle, WM_HSCROLL, SB_PAGEDOWN, 0);
        // Contents move against the bar, so moving down gives negative offsets. The bar goes 0, 1,
        // 11, 21, 25 and 5: the line is 3 pixels and the two full pages 40 each. The last 4
        // positions count 4 * 3 = 12, and the thumb going back 20 positions gives 20 * 3 = 60.
        EXPECT_EQ(pane->scrolls, (std::vector<std::pair<int, int>>{
                                     {0, -3}, {0, -40}, {0, -40}, {0, -12}, {0, 60}, {-1, 0}, {-10, 0}}));
        pane->scroller = nullptr;
    }
}
