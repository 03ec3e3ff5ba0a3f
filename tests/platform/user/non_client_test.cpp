// The non-client area driven as a user drives it through the headless host: the frame's pixels, the hit
// codes, moving and sizing with the mouse, the caption boxes, and the window scroll bars with the
// WM_VSCROLL codes their clicks and drags send.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/controls/standard_classes.h"
#include "tests/platform/host/headless_host.h"

using platform::testing::HeadlessHost;
using ::testing::ElementsAre;

namespace {

// Equality compares all three fields, so one matcher checks message, code and position together.
// For WM_MOVE the low word kept in position is the left edge of the client area, not a scroll
// position.
struct Heard {
    UINT message;
    WPARAM wParam;
    int position; // the low word of a scroll message's lParam, sign-extended
    bool operator==(const Heard&) const = default;
};

// Belongs to the fixture; frameProc fills it, and the tests clear heard between steps so that an
// expectation sees just the messages of its own step.
struct Log {
    std::vector<Heard> heard;
    std::vector<int> trackPositions; // GetScrollInfo's SIF_TRACKPOS at each thumb message
    bool followScrolls = false;      // move the bar as an application does
};
// A window procedure gets no fixture pointer, so the current test's log is reached through this
// global. It is null outside SetUp to TearDown, and frameProc has to check it before use.
Log* log = nullptr;

// Records first, then lets DefWindowProc do the real moving, sizing and box commands that the
// tests observe. WM_VSCROLL ends here while a log is set; WM_HSCROLL is recorded and passed on.
LRESULT frameProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recording comes before handling, so a message that DefWindowProc sends while carrying out a
    // command stands after that command in the list.
    if (log && (message == WM_VSCROLL || message == WM_HSCROLL || message == WM_SIZE || message == WM_MOVE ||
                message == WM_SYSCOMMAND))
        log->heard.push_back(Heard{message, wParam, static_cast<int16_t>(LOWORD(lParam))});
    if (log && message == WM_VSCROLL) {
        // The thumb codes are the ones that carry a position. The message has 16 bits for it, so
        // the full value is read from the scroll info while the message is being handled.
        if (wParam == SB_THUMBTRACK || wParam == SB_THUMBPOSITION) {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(w, SB_VERT, &info);
            log->trackPositions.push_back(info.nTrackPos);
        }
        // Off by default, because a drag test needs to see that the bar does not move by itself.
        // Upward codes are left out: SB_LINEUP and SB_PAGEUP are recorded but do not change the
        // position.
        if (log->followScrolls) {
            int position = GetScrollPos(w, SB_VERT);
            if (wParam == SB_LINEDOWN) SetScrollPos(w, SB_VERT, position + 1, TRUE);
            if (wParam == SB_PAGEDOWN) SetScrollPos(w, SB_VERT, position + 10, TRUE);
            // Follows the final SB_THUMBPOSITION and not SB_THUMBTRACK, so the position changes
            // once, at the end of a drag. LOWORD limits this to 16-bit positions.
            if (wParam == SB_THUMBPOSITION) SetScrollPos(w, SB_VERT, LOWORD(lParam), TRUE);
        }
        return 0;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

// A frame of 300 by 200 at (40, 30) on a 640 by 480 screen. With WS_OVERLAPPEDWINDOW its sizing frame is
// 4 pixels wide, the caption band lies from y 4 to 22 with the black line under it at 23, the system box
// takes x 4 to 21, the minimise box 260 to 277 and the maximise box 278 to 295.
struct NonClient : ::testing::Test {
    HeadlessHost host{SIZE{640, 480}};
    Log heard;
    // The window that TearDown destroys. A test that creates a further window has to destroy it
    // itself, before its class is unregistered.
    HWND frame = 0;
    static constexpr int kLeft = 40, kTop = 30, kWidth = 300, kHeight = 200;

    // Registers the class but creates no window, since the styles differ from test to test; a test
    // calls open or creates the frame itself.
    void SetUp() override {
        log = &heard;
        WNDCLASS wc{};
        wc.lpfnWndProc = frameProc;
        // A class brush may be given as a system colour index plus one, which keeps index zero
        // distinct from having no brush.
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "NonClientFrame";
        RegisterClass(&wc);
    }

    // The order matters: a class cannot be unregistered while a window of it exists, and log stays
    // set until the last messages of the destruction have passed through frameProc.
    void TearDown() override {
        if (IsWindow(frame)) DestroyWindow(frame);
        UnregisterClass("NonClientFrame", 0);
        log = nullptr;
    }

    // Creates, shows and paints the frame at the fixed place that at and pixel count from, then
    // drops the messages this caused. What a test finds in the log afterwards comes from its own
    // actions.
    HWND open(DWORD style, const char* title = "Frame") {
        frame = CreateWindow("NonClientFrame", title, style, kLeft, kTop, kWidth, kHeight, 0, 0, 0, nullptr);
        ShowWindow(frame, SW_SHOWNORMAL);
        UpdateWindow(frame);
        heard.heard.clear();
        return frame;
    }

    // A point of the frame (window coordinates) as a script target on the screen.
    static std::string at(int x, int y) { return std::to_string(kLeft + x) + " " + std::to_string(kTop + y); }

    // Takes window coordinates and adds the frame's original corner. After the window has moved,
    // these offsets still count from (40, 30), not from its new corner.
    COLORREF pixel(int x, int y) const {
        return platform::host::colorFromPixel(host.pixel(kLeft + x, kTop + y));
    }

    std::vector<Heard> of(UINT message) const {
        std::vector<Heard> list;
        for (const Heard& h : heard.heard)
            if (h.message == message) list.push_back(h);
        return list;
    }

    // The codes alone, in order of arrival and with the closing SB_ENDSCROLL included, for tests
    // where the position plays no part.
    std::vector<UINT> scrollCodes() const {
        std::vector<UINT> codes;
        for (const Heard& h : of(WM_VSCROLL))
            codes.push_back(h.wParam);
        return codes;
    }

    // Asks afresh at each call, so a result kept in a variable can be compared with the rectangle
    // after a later step.
    RECT windowRect() const {
        RECT r;
        GetWindowRect(frame, &r);
        return r;
    }
};

// The pixel tests compare for exact equality, so they depend on the system colours having these
// values.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kNavy = RGB(0, 0, 128);

TEST_F(NonClient, TheFrameAndCaptionOfAnActiveAndAnInactiveWindow) {
    open(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    host.play("");
    struct Expected {
        int x, y;
        COLORREF color;
        const char* what;
    };
    // The expected places follow from the frame's size. The bottom notch is the top one mirrored:
    // row 23 from the top becomes 199 - 23 = 176, which is kHeight - 24. The scroll bar's outline
    // is at 300 - 4 - 17 = 279, just inside the sizing frame.
    const Expected active[] = {
        {0, 100, kBlack, "outer line of the sizing frame"},
        {1, 100, kGrey, "border colour of the sizing frame"},
        {2, 100, kGrey, "border colour of the sizing frame"},
        {3, 100, kBlack, "inner line of the sizing frame"},
        {23, 1, kBlack, "notch where the top-left corner ends"},
        {22, 1, kGrey, "corner band before its notch"},
        {1, kHeight - 24, kBlack, "notch where the bottom-left corner ends"},
        {30, 6, kNavy, "active caption"},
        {30, 23, kBlack, "line under the caption"},
        {5, 5, kGrey, "system-menu box"},
        {21, 10, kBlack, "line right of the system-menu box"},
        {12, 13, kWhite, "bar of the system-menu box"},
        {260, 10, kBlack, "line left of the minimise box"},
        {261, 5, kWhite, "raised edge of the minimise box"},
        {294, 20, kShadow, "shadow of the maximise box"},
        {286, 12, kBlack, "arrow of the maximise box"},
        {268, 12, kBlack, "arrow of the minimise box"},
        {kWidth - 4 - 17, 60, kBlack, "outline of the vertical scroll bar"},
        {kWidth - 12, 190, kGrey, "corner where the scroll bars meet"},
    };
    for (const Expected& e : active)
        EXPECT_EQ(pixel(e.x, e.y), e.color) << e.what << " at " << e.x << "," << e.y;

    // A new visible top-level window takes the activation, which turns the first frame's caption
    // inactive. At (400, 300) it lies clear of the frame, which ends at (340, 230), so the pixels
    // read next are not covered.
    HWND other = CreateWindow("NonClientFrame", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, 200, 150,
                              0, 0, 0, nullptr);
    host.play("");
    EXPECT_EQ(pixel(30, 6), kWhite) << "inactive caption";
    EXPECT_EQ(pixel(3, 100), kBlack);
    // TearDown knows just the fixture's own frame; left alive, this window would keep the class
    // from being unregistered.
    DestroyWindow(other);
}

TEST_F(NonClient, ADialogFrameTakesTheCaptionColour) {
    // Created directly because open passes no extended style. The frame is again four pixels wide,
    // black outside and inside, but its two middle lines take the caption colour instead of the
    // border grey.
    frame = CreateWindowEx(WS_EX_DLGMODALFRAME, "NonClientFrame", "Dialog",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU, kLeft, kTop, 200, 120, 0, 0, 0, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    host.play("");
    EXPECT_EQ(pixel(0, 60), kBlack);
    EXPECT_EQ(pixel(1, 60), kNavy);
    EXPECT_EQ(pixel(2, 60), kNavy);
    EXPECT_EQ(pixel(3, 60), kBlack);
    EXPECT_EQ(pixel(1, 1), kNavy) << "no corner notches on a frame that does not size";
    // The same point is the black notch on a sizing frame, as the first test expects.
    EXPECT_EQ(pixel(23, 1), kNavy);
}

TEST_F(NonClient, HitCodesOfTheFrameParts) {
    open(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    struct Case {
        int x, y, hit;
    };
    // The points near the corners show that a corner's zone reaches along the edge: (290, 1) is
    // ten pixels from the right side and still answers HTTOPRIGHT, while (100, 1) in the middle
    // answers HTTOP.
    const Case cases[] = {
        {10, 10, HTSYSMENU},
        {100, 10, HTCAPTION},
        {265, 10, HTMINBUTTON},
        {285, 10, HTMAXBUTTON},
        {100, 100, HTCLIENT},
        {kWidth - 10, 100, HTVSCROLL},
        {100, kHeight - 10, HTHSCROLL},
        {kWidth - 10, kHeight - 10, HTGROWBOX},
        {1, 1, HTTOPLEFT},
        {1, 100, HTLEFT},
        {kWidth - 2, 100, HTRIGHT},
        {100, 1, HTTOP},
        {100, kHeight - 2, HTBOTTOM},
        {kWidth - 2, kHeight - 2, HTBOTTOMRIGHT},
        {1, kHeight - 10, HTBOTTOMLEFT},
        {kWidth - 10, 1, HTTOPRIGHT},
    };
    // WM_NCHITTEST takes screen coordinates, hence the frame's corner added to both. The answer is
    // narrowed to a signed 16-bit value because hit codes can be negative.
    for (const Case& c : cases)
        EXPECT_EQ(
            static_cast<int16_t>(SendMessage(frame, WM_NCHITTEST, 0, MAKELPARAM(kLeft + c.x, kTop + c.y))),
            c.hit)
            << c.x << "," << c.y;
}

TEST_F(NonClient, MovingByTheCaptionAndSizingByTheFrame) {
    open(WS_OVERLAPPEDWINDOW);
    // Two moves before the release, so that the distance must count from the press: from (100, 10)
    // to (150, 50) is 50 right and 40 down, however many steps it took.
    host.play("press " + at(100, 10) + "\nmove " + at(130, 30) + "\nmove " + at(150, 50) + "\nrelease " +
              at(150, 50) + "\n");
    RECT moved = windowRect();
    EXPECT_EQ(moved.left, kLeft + 50);
    EXPECT_EQ(moved.top, kTop + 40);
    EXPECT_EQ(moved.right - moved.left, kWidth);
    ASSERT_FALSE(of(WM_MOVE).empty());
    // The frame's left edge is now at 90 and its sizing frame is 4 wide, so the client area starts
    // at 94.
    EXPECT_EQ(of(WM_MOVE).back().position, kLeft + 50 + 4) << "WM_MOVE tells the client area's left edge";

    heard.heard.clear();
    // The bottom-right corner, 40 to the right and 20 down.
    int x = 50 + kWidth - 2, y = 40 + kHeight - 2;
    // The 50 and 40 in x and y make up for the move just made, as at still counts from the
    // original corner. The press lands two pixels inside the bottom-right edges, and the window
    // grows from 300 by 200 to 340 by 220.
    host.play("press " + at(x, y) + "\nmove " + at(x + 40, y + 20) + "\nrelease " + at(x + 40, y + 20) +
              "\n");
    RECT sized = windowRect();
    EXPECT_EQ(sized.left, moved.left);
    EXPECT_EQ(sized.right - sized.left, kWidth + 40);
    EXPECT_EQ(sized.bottom - sized.top, kHeight + 20);
    ASSERT_FALSE(of(WM_SIZE).empty());
    EXPECT_EQ(of(WM_SIZE).back().wParam, SIZE_RESTORED);

    // The left edge pulled far to the right stops at the smallest tracking width, the right edge fixed.
    int left = 50 + 1, middle = 40 + 100;
    // The press is one pixel inside the left edge. Following the mouse all the way would leave 340
    // - 300 = 40 pixels of width, less than the tracking minimum, so the left edge has to stop
    // early.
    host.play("press " + at(left, middle) + "\nmove " + at(left + 300, middle) + "\nrelease " +
              at(left + 300, middle) + "\n");
    RECT narrow = windowRect();
    EXPECT_EQ(narrow.right - narrow.left, GetSystemMetrics(SM_CXMINTRACK));
    // Enforcing the minimum must hold back the dragged edge and not push the opposite one.
    EXPECT_EQ(narrow.right, sized.right);
}

TEST_F(NonClient, TheCornerBetweenTheScrollBarsSizesTheWindow) {
    open(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    // The point (290, 190) lies in the square that neither bar covers, the one that hit-tests as
    // HTGROWBOX. Dragging it acts like dragging the bottom-right corner.
    int x = kWidth - 10, y = kHeight - 10;
    host.play("press " + at(x, y) + "\nmove " + at(x + 20, y + 10) + "\nrelease " + at(x + 20, y + 10) +
              "\n");
    EXPECT_EQ(windowRect().right - windowRect().left, kWidth + 20);
    EXPECT_EQ(windowRect().bottom - windowRect().top, kHeight + 10);
    EXPECT_TRUE(of(WM_VSCROLL).empty() && of(WM_HSCROLL).empty());
}

TEST_F(NonClient, EscapePutsAMovedWindowBack) {
    open(WS_OVERLAPPEDWINDOW);
    // The button is still down when Escape arrives. The release that follows must not put the
    // window at the mouse's last place after all.
    host.play("press " + at(100, 10) + "\nmove " + at(160, 60) + "\nkey Escape\nrelease " + at(160, 60) +
              "\n");
    EXPECT_EQ(windowRect().left, kLeft);
    EXPECT_EQ(windowRect().top, kTop);
}

TEST_F(NonClient, CaptionBoxesAndDoubleClicks) {
    open(WS_OVERLAPPEDWINDOW);
    // Pressed on the maximise box but let go elsewhere: nothing happens.
    host.play("press " + at(285, 10) + "\nmove " + at(200, 10) + "\nrelease " + at(200, 10) + "\n");
    EXPECT_FALSE(IsZoomed(frame));

    host.play("click " + at(285, 10) + "\n");
    EXPECT_TRUE(IsZoomed(frame));
    ASSERT_FALSE(of(WM_SIZE).empty());
    EXPECT_EQ(of(WM_SIZE).back().wParam, SIZE_MAXIMIZED);
    RECT full = windowRect();
    // A maximised window is wider than the screen by its sizing frame on both sides, leaving the
    // full 640 pixels to what lies inside the frame.
    EXPECT_EQ(full.right - full.left, 640 + 2 * GetSystemMetrics(SM_CXFRAME));

    // Maximised, the box restores; the caption cannot move the window.
    RECT r = windowRect();
    // Measured from the maximised rectangle, because at no longer matches where the window is.
    POINT box{static_cast<int16_t>(r.right - GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXSIZE) / 2),
              static_cast<int16_t>(r.top + GetSystemMetrics(SM_CYFRAME) + 10)};
    host.play("press " + std::to_string(200) + " " + std::to_string(box.y) + "\nmove 260 " +
              std::to_string(box.y + 40) + "\nrelease 260 " + std::to_string(box.y + 40) + "\n");
    EXPECT_EQ(windowRect().left, full.left);
    host.play("click " + std::to_string(box.x) + " " + std::to_string(box.y) + "\n");
    EXPECT_FALSE(IsZoomed(frame));
    // Restoring brings back the place from before maximising, so at can be used again from here.
    EXPECT_EQ(windowRect().left, kLeft);

    host.play("dblclick " + at(100, 10) + "\n");
    EXPECT_TRUE(IsZoomed(frame));
    // The caption is now that of the maximised window, so this uses a plain screen x and the row
    // worked out above. A double click on the caption toggles: the first maximised, this one
    // restores.
    host.play("dblclick 200 " + std::to_string(box.y) + "\n");
    EXPECT_FALSE(IsZoomed(frame));

    host.play("click " + at(268, 10) + "\n");
    EXPECT_TRUE(IsIconic(frame));
    ASSERT_FALSE(of(WM_SIZE).empty());
    EXPECT_EQ(of(WM_SIZE).back().wParam, SIZE_MINIMIZED);
}

// A frame with only a vertical bar: the bar is drawn from y 23 to 196 and x 279 to 296 (over the frame's
// lines beside it); its arrows take 18 pixels at each end and the thumb 18 pixels of the 140 between.
struct ScrollBars : NonClient {
    // The middle of the bar's columns 279 to 296. The two arrow rows below it fall inside the 18
    // pixels at either end, 23 to 40 and 179 to 196.
    static constexpr int kBarX = 288;
    static constexpr int kUpY = 30, kDownY = 188;
    static constexpr int kThumbTop = 40; // where the thumb's top lies at the range's start
    // The track of 140 less the thumb's 18. With a range of 0 to 100, a drag of 61 pixels is
    // therefore half the range, position 50.
    static constexpr int kRoom = 122;    // how far the thumb travels

    // The base class registers the window class, so it has to run before open. The range gives no
    // page size, and the test cases start at position 0 with the thumb at the top.
    void SetUp() override {
        NonClient::SetUp();
        open(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
        SetScrollRange(frame, SB_VERT, 0, 100, TRUE);
    }
};

TEST_F(ScrollBars, ClicksOnTheArrowsAndThePageAreas) {
    // Without this the position would stay 0 and the thumb at the top, leaving no page area above
    // it for the last click.
    heard.followScrolls = true;
    host.play("click " + at(kBarX, kUpY) + "\n");
    host.play("click " + at(kBarX, kDownY) + "\n");
    host.play("click " + at(kBarX, 150) + "\n");
    EXPECT_THAT(scrollCodes(),
                ElementsAre(SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL));
    // The up arrow at 0 changes nothing, the down arrow adds 1 and the page adds 10. At 11 the
    // thumb's top is about 122 * 11 / 100 = 13 pixels lower, near 53, so a press at 42 is above
    // it.
    EXPECT_EQ(GetScrollPos(frame, SB_VERT), 11);
    heard.heard.clear();
    // The thumb now stands below the top of the track: a press above it pages up.
    host.play("click " + at(kBarX, kThumbTop + 2) + "\n");
    EXPECT_THAT(scrollCodes(), ElementsAre(SB_PAGEUP, SB_ENDSCROLL));
}

TEST_F(ScrollBars, AnArrowHeldDownRepeats) {
    host.play("press " + at(kBarX, kDownY) + "\nwait 650\nrelease " + at(kBarX, kDownY) + "\n");
    std::vector<UINT> codes = scrollCodes();
    // At least three line codes and the closing SB_ENDSCROLL, which is checked and then removed so
    // that the rest can be compared with one code.
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    codes.pop_back();
    // One at the press, then after the pause one every repeat interval.
    EXPECT_GE(codes.size(), 3u);
    // A range and not an exact count, as the number of repeats within the wait depends on how the
    // timer falls.
    EXPECT_LE(codes.size(), 5u);
    for (UINT code : codes)
        EXPECT_EQ(code, SB_LINEDOWN);
}

TEST_F(ScrollBars, DraggingTheThumb) {
    // Nine pixels into the 18 of the thumb. The drag keeps this offset, so the mouse's travel
    // equals the thumb's travel.
    int grab = kThumbTop + 9;
    host.play("press " + at(kBarX, grab) + "\nmove " + at(kBarX, grab + kRoom / 2) + "\nmove " +
              at(kBarX, grab + kRoom + 50) + "\nrelease " + at(kBarX, grab + kRoom + 50) + "\n");
    // The first move is 61 of 122 pixels and gives 50. The second goes 50 pixels past the end of
    // the track and is held at 100. The release reports the final position once, then SB_ENDSCROLL
    // without one.
    EXPECT_THAT(of(WM_VSCROLL),
                ElementsAre(Heard{WM_VSCROLL, SB_THUMBTRACK, 50}, Heard{WM_VSCROLL, SB_THUMBTRACK, 100},
                            Heard{WM_VSCROLL, SB_THUMBPOSITION, 100}, Heard{WM_VSCROLL, SB_ENDSCROLL, 0}));
    // Without the program's SetScrollPos the bar stays where it was.
    EXPECT_EQ(GetScrollPos(frame, SB_VERT), 0);

    // Far beside the bar the thumb goes back; let go there, it stays where it was.
    heard.heard.clear();
    host.play("press " + at(kBarX, grab) + "\nmove " + at(kBarX, grab + kRoom / 2) + "\nmove " +
              at(kBarX - 100, grab + kRoom / 2) + "\nrelease " + at(kBarX - 100, grab + kRoom / 2) + "\n");
    // Leaving the bar sideways reports the starting position, 0, though the mouse is still at the
    // row for 50. Releasing there confirms 0, so the program learns that the drag was given up.
    EXPECT_THAT(of(WM_VSCROLL),
                ElementsAre(Heard{WM_VSCROLL, SB_THUMBTRACK, 50}, Heard{WM_VSCROLL, SB_THUMBTRACK, 0},
                            Heard{WM_VSCROLL, SB_THUMBPOSITION, 0}, Heard{WM_VSCROLL, SB_ENDSCROLL, 0}));
}

TEST_F(ScrollBars, ThirtyTwoBitRangesReportTheDraggedPositionThroughScrollInfo) {
    // The position asked for is beyond the end. The last one that still shows a full page of 20 is
    // 5000000 - (20 - 1) = 4999981, and the call returns the position it settled on.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 5'000'000, 20, 6'000'000, 0};
    EXPECT_EQ(SetScrollInfo(frame, SB_VERT, &info, TRUE), 5'000'000 - 19) << "held at the last page";
    int grab = 40 + kRoom + 9; // the thumb stands at the bottom of its track
    host.play("press " + at(kBarX, grab) + "\nmove " + at(kBarX, grab - kRoom / 2) + "\nmove " +
              at(kBarX, grab - kRoom - 40) + "\nrelease " + at(kBarX, grab - kRoom - 40) + "\n");
    // Two SB_THUMBTRACK and one SB_THUMBPOSITION; frameProc reads no track position for
    // SB_ENDSCROLL.
    ASSERT_EQ(heard.trackPositions.size(), 3u);
    // Half of 4999981 is 2499990.5, which rounds up to 2499991. The low word of the message could
    // not hold this.
    EXPECT_EQ(heard.trackPositions[0], (4'999'981 + 1) / 2) << "the middle of 0 .. 4999981, rounded";
    EXPECT_EQ(heard.trackPositions[1], 0);
    EXPECT_EQ(heard.trackPositions[2], 0);
    SCROLLINFO read{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(frame, SB_VERT, &read));
    EXPECT_EQ(read.nMax, 5'000'000);
    EXPECT_EQ(read.nPage, 20u);
    // The drag to 0 left the stored position alone, because followScrolls is off and nothing
    // called a setter.
    EXPECT_EQ(read.nPos, 5'000'000 - 19);
}

TEST_F(ScrollBars, DisabledArrowsSendNothing) {
    EXPECT_TRUE(EnableScrollBar(frame, SB_VERT, ESB_DISABLE_RTDN));
    // The result tells whether the call changed anything, so repeating the same state returns
    // false.
    EXPECT_FALSE(EnableScrollBar(frame, SB_VERT, ESB_DISABLE_RTDN)) << "already so";
    // The click at 150 is in the page area below the thumb. It goes silent together with the down
    // arrow, while the up arrow at the other end still works.
    host.play("click " + at(kBarX, kDownY) + "\nclick " + at(kBarX, 150) + "\nclick " + at(kBarX, kUpY) +
              "\n");
    EXPECT_THAT(scrollCodes(), ElementsAre(SB_LINEUP, SB_ENDSCROLL));
    EXPECT_EQ(pixel(kBarX, kDownY - 3), kShadow) << "the greyed arrow";
}

TEST_F(ScrollBars, BothArrowsDisabledHoldTheThumbToo) {
    EXPECT_TRUE(EnableScrollBar(frame, SB_VERT, ESB_DISABLE_BOTH));
    int grab = kThumbTop + 9;
    host.play("press " + at(kBarX, grab) + "\nmove " + at(kBarX, grab + kRoom / 2) + "\nrelease " +
              at(kBarX, grab + kRoom / 2) + "\n");
    // Not even an SB_ENDSCROLL: the press starts no tracking at all.
    EXPECT_TRUE(of(WM_VSCROLL).empty());
}

TEST_F(ScrollBars, AnEmptyRangeHidesTheBarAndARangeShowsItAgain) {
    RECT client;
    GetClientRect(frame, &client);
    int withBar = client.right;
    // Set above the coming maximum on purpose, so that shrinking the range to 50 has to pull the
    // position from 70 down to 50.
    SetScrollPos(frame, SB_VERT, 70, FALSE);
    SetScrollRange(frame, SB_VERT, 0, 50, TRUE);
    EXPECT_EQ(GetScrollPos(frame, SB_VERT), 50) << "the position follows the range";
    // Equal limits leave nothing to scroll. The bar is then removed by clearing WS_VSCROLL from
    // the style, and its width goes to the client area, which sends WM_SIZE.
    SetScrollRange(frame, SB_VERT, 5, 5, TRUE);
    EXPECT_FALSE(GetWindowLong(frame, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(frame, &client);
    EXPECT_EQ(client.right, withBar + GetSystemMetrics(SM_CXVSCROLL));
    ASSERT_FALSE(of(WM_SIZE).empty()) << "the client area grew";

    SetScrollRange(frame, SB_VERT, 0, 10, TRUE);
    EXPECT_TRUE(GetWindowLong(frame, GWL_STYLE) & WS_VSCROLL);
    // Started at values the range does not contain, so a call that wrote nothing would fail the
    // checks.
    int low = -1, high = -1;
    GetScrollRange(frame, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 10);

    // SIF_DISABLENOSCROLL keeps a bar with nothing to scroll, greyed.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 9, 10, 0, 0};
    // The range 0 to 9 has ten positions and the page covers all ten, so without the flag this
    // call would hide the bar.
    SetScrollInfo(frame, SB_VERT, &info, TRUE);
    EXPECT_TRUE(GetWindowLong(frame, GWL_STYLE) & WS_VSCROLL);
    ShowScrollBar(frame, SB_VERT, FALSE);
    EXPECT_FALSE(GetWindowLong(frame, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(NonClient, AMinimisedChildIsItsIconOverItsTitle) {
    open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    // The parent paints its client area grey, the child's class white.
    WNDCLASS wc{};
    wc.lpfnWndProc = frameProc;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "NonClientDocument";
    RegisterClass(&wc);
    // The class brush is shared by all windows of a class, which is why the child has a class of
    // its own: with the frame's class it would turn grey too and its icon square could not be told
    // from the parent.
    SetClassWord(frame, GCW_HBRBACKGROUND, static_cast<WORD>(COLOR_BTNFACE + 1));
    HWND child = CreateWindow("NonClientDocument", "Notes", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 10,
                              10, 150, 100, frame, 0, 0, nullptr);
    ShowWindow(child, SW_MINIMIZE);
    host.play("");
    ASSERT_TRUE(IsIconic(child));
    RECT icon;
    GetWindowRect(child, &icon);
    SIZE cell{static_cast<int16_t>(icon.right - icon.left), static_cast<int16_t>(icon.bottom - icon.top)};
    EXPECT_GE(cell.cx, GetSystemMetrics(SM_CXICON));
    EXPECT_GT(cell.cy, GetSystemMetrics(SM_CYICON)) << "room for the title under the icon";
    // Without a class icon the window paints the icon square itself; the cell around it and the title
    // show the parent's background.
    int middle = (icon.left + icon.right) / 2;
    // Sixteen pixels down and centred is inside the icon square. The next check, one pixel from
    // the cell's left edge at the same height, is outside it.
    EXPECT_EQ(platform::host::colorFromPixel(host.pixel(middle, icon.top + 16)), kWhite);
    EXPECT_EQ(platform::host::colorFromPixel(host.pixel(icon.left + 1, icon.top + 16)), kGrey);
    EXPECT_NE(host.dump().find("Notes"), std::string::npos) << host.dump();

    heard.heard.clear();
    host.play("dblclick " + std::to_string(middle) + " " + std::to_string(icon.top + 16) + "\n");
    EXPECT_FALSE(IsIconic(child));
    // Just the command codes, checked with Contains, so that other system commands caused by the
    // double click do not matter.
    std::vector<WPARAM> commands;
    for (const Heard& h : of(WM_SYSCOMMAND))
        commands.push_back(h.wParam);
    EXPECT_THAT(commands, ::testing::Contains(SC_RESTORE));
    // The child must go before its class is unregistered; TearDown takes care of the frame's class
    // alone.
    DestroyWindow(child);
    UnregisterClass("NonClientDocument", 0);
}

TEST_F(NonClient, MovingAndSizingFromTheKeyboard) {
    open(WS_OVERLAPPEDWINDOW);
    // Posted and not sent: the command starts a loop that waits for keys, and sending it would
    // enter that loop before the script has supplied them.
    PostMessage(frame, WM_SYSCOMMAND, SC_MOVE, 0);
    host.play("key Right Right Down Enter\n");
    // An arrow key moves by 8 pixels: two to the right give 16, one down gives 8.
    EXPECT_EQ(windowRect().left, kLeft + 16);
    EXPECT_EQ(windowRect().top, kTop + 8);
    // The first arrow chooses the edge that the next ones move.
    PostMessage(frame, WM_SYSCOMMAND, SC_SIZE, 0);
    host.play("key Down Down Down Enter\n");
    // Three presses make 24 pixels, so the first one counts as a step as well as choosing the
    // bottom edge.
    EXPECT_EQ(windowRect().bottom - windowRect().top, kHeight + 24);
    PostMessage(frame, WM_SYSCOMMAND, SC_SIZE, 0);
    host.play("key Left Left Escape\n");
    EXPECT_EQ(windowRect().left, kLeft + 16) << "Escape puts the size back";
    EXPECT_EQ(windowRect().right - windowRect().left, kWidth);
}

TEST_F(NonClient, ScrollBarCallsReachAScrollBarControl) {
    open(WS_OVERLAPPEDWINDOW);
    // The class "scrollbar" has to be registered before the control can be created.
    platform::controls::registerStandardClasses();
    HWND control = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 17, 120, frame, 5,
                                0, nullptr);
    ASSERT_TRUE(control);
    SetScrollRange(control, SB_CTL, -10, 300, TRUE);
    // Returns the position before the call, here 0, and not the new one. The 400 asked for is cut
    // to the maximum of 300.
    EXPECT_EQ(SetScrollPos(control, SB_CTL, 400, TRUE), 0);
    EXPECT_EQ(GetScrollPos(control, SB_CTL), 300) << "held in the range";
    int low = 0, high = 0;
    GetScrollRange(control, SB_CTL, &low, &high);
    EXPECT_EQ(low, -10);
    EXPECT_EQ(high, 300);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(control, SB_CTL, &info));
    EXPECT_EQ(info.nMin, -10);
    EXPECT_EQ(info.nPos, 300);
    // The window's own bars are untouched by the control's.
    EXPECT_EQ(GetScrollPos(control, SB_VERT), 0);
}

} // namespace
