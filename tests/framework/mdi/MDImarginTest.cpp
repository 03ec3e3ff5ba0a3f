/*
 * Checks how strips along the frame's edges share its client area with the MDI client. A strip has
 * a MarginBox in the frame's layout and holds a Bar whose EdgeBox lies in the strip's own layout,
 * so the bar's height decides how much room the strip takes. Resizing the frame arranges
 * everything anew; the tests then compare window rectangles in the frame's client coordinates. The
 * last test covers the window class that the strips share.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/ChildWindow.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/FillBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "framework/mdi/MDImargin.h"
#include "tests/framework/mdi/MdiFixture.h"

namespace mdi_testing {
namespace {

// A bar of a fixed height on the strip's edge, as the tool bar and the status bar are.
class Bar : public ChildWindow {
public:
    // The box hangs under the strip's layout and not the frame's, so the frame sees the bar only
    // through the room its strip needs.
    Bar(MDImargin* strip, Placement edge, int16_t height)
        : ChildWindow(strip, new EdgeBox(edge, height, strip->layout), WS_VISIBLE) {
        create();
    }
};

class FrameworkMdiMargin : public MdiTest {
protected:
    // The order of calls counts: of two strips on the same edge, the later one lies further out.
    MDImargin* strip(Placement edge, int16_t barHeight) {
        auto* margin = new MDImargin(frame, new MarginBox(edge, frame->layout), WS_VISIBLE, nullptr);
        new Bar(margin, edge, barHeight);
        return margin;
    }
    // The window's rectangle in the frame's client coordinates.
    RECT inFrame(HWND window) const {
        // GetWindowRect answers in screen coordinates, so both corners are converted. Right and
        // bottom lie just outside the window, as usual for a RECT.
        RECT r;
        GetWindowRect(window, &r);
        POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
        ScreenToClient(frame->handle, &topLeft);
        ScreenToClient(frame->handle, &bottomRight);
        return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    // The size includes the frame's borders, caption and menu bar, so expected values are taken
    // from frameClient() and not from these numbers.
    void resizeFrame(int width, int height) { MoveWindow(frame->handle, 0, 0, width, height, TRUE); }
    RECT frameClient() const {
        RECT r;
        GetClientRect(frame->handle, &r);
        return r;
    }
};

// Compares side by side, so a failure names the edge that is off as well as the window.
void expectRect(const RECT& actual, const RECT& expected, const char* what) {
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

TEST_F(FrameworkMdiMargin, TheClientAreaReadsTopStripClientBottomStripAfterResizing) {
    MDImargin* top = strip(Placement::Top, 26);
    MDImargin* bottom = strip(Placement::Bottom, 20);
    // The second size is wider but lower, so a strip that kept its old width or its old distance
    // from the top would be caught.
    for (SIZE size : {SIZE{500, 400}, SIZE{700, 300}}) {
        resizeFrame(size.cx, size.cy);
        RECT c = frameClient();
        expectRect(inFrame(top->handle), RECT{0, 0, c.right, 26}, "top strip");
        // With a client area 350 high, for instance, the MDI client runs from 26 to 330 and the
        // bottom strip from there to 350.
        expectRect(inFrame(mdiClientWindow), RECT{0, 26, c.right, static_cast<int16_t>(c.bottom - 20)},
                   "MDI client");
        expectRect(inFrame(bottom->handle), RECT{0, static_cast<int16_t>(c.bottom - 20), c.right, c.bottom},
                   "bottom strip");
    }
}

TEST_F(FrameworkMdiMargin, ASecondTopStripStandsAboveTheFirst) {
    MDImargin* first = strip(Placement::Top, 26);
    // Takes the top 10 rows and pushes the first strip down to 10-36, so the MDI client begins at
    // 10 + 26 = 36.
    MDImargin* second = strip(Placement::Top, 10);
    resizeFrame(500, 400);
    RECT c = frameClient();
    expectRect(inFrame(second->handle), RECT{0, 0, c.right, 10}, "second strip");
    expectRect(inFrame(first->handle), RECT{0, 10, c.right, 36}, "first strip");
    expectRect(inFrame(mdiClientWindow), RECT{0, 36, c.right, c.bottom}, "MDI client");
}

TEST_F(FrameworkMdiMargin, AStripWithAnEmptyBarTakesNoRoom) {
    // The strip exists but is as thick as its bar, that is 0, so the MDI client keeps the whole
    // area.
    strip(Placement::Bottom, 0);
    resizeFrame(500, 400);
    RECT c = frameClient();
    expectRect(inFrame(mdiClientWindow), RECT{0, 0, c.right, c.bottom}, "MDI client");
}

TEST_F(FrameworkMdiMargin, MinimisingArrangesNothingRestoringDoes) {
    MDImargin* top = strip(Placement::Top, 26);
    resizeFrame(500, 400);
    RECT arranged = inFrame(top->handle);
    MoveWindow(top->handle, 5, 100, 50, 10, TRUE); // a place that only the layout puts right again
    // The frame's layout item takes over the new size, but the strip is not moved.
    ShowWindow(frame->handle, SW_MINIMIZE);
    RECT minimisedClient = frameClient();
    EXPECT_EQ(frame->layout->size.cx, minimisedClient.right) << "the frame's item still follows its size";
    EXPECT_EQ(frame->layout->size.cy, minimisedClient.bottom);
    // The place set by hand above: 5 + 50 = 55 and 100 + 10 = 110.
    expectRect(inFrame(top->handle), RECT{5, 100, 55, 110}, "strip while minimised");
    ShowWindow(frame->handle, SW_RESTORE);
    expectRect(inFrame(top->handle), arranged, "strip after restoring");
}

// A child whose item is a FillBox follows the frame: every frame resize puts it at the MDI client's origin
// with the frame's client size. (The viewer's children have an item that keeps them where they are.)
TEST_F(FrameworkMdiMargin, AFillBoxChildFollowsTheFrameSize) {
    strip(Placement::Top, 26);
    // A plain MDIchild, because TestChild brings a LayoutBox of its own and would not follow the
    // frame.
    auto* child = new MDIchild(frame, new FillBox, WS_OVERLAPPEDWINDOW, "Doc", 0);
    child->show(SW_SHOW);
    resizeFrame(500, 400);
    RECT c = frameClient();
    RECT r;
    GetWindowRect(child->handle, &r);
    POINT origin{r.left, r.top};
    ScreenToClient(mdiClientWindow, &origin);
    // Measured from the MDI client, which itself starts 26 below the top of the frame's client
    // area.
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    // The size is that of the frame's whole client area, without taking off the strip, so the
    // child reaches 26 below the MDI client's lower edge.
    EXPECT_EQ(r.right - r.left, c.right);
    EXPECT_EQ(r.bottom - r.top, c.bottom);
}

// Counts the matches where a plain search would stop at the first, so that a class listed twice
// shows up.
int listed(const char* name) {
    int n = 0;
    SimpleList::Iterator it(*application->classNames);
    while (auto* s = static_cast<String*>(it.next()))
        n += std::strcmp(s->text(), name) == 0;
    return n;
}

TEST_F(FrameworkMdiMargin, TheSharedClassIsRegisteredOnceForEachApplication) {
    strip(Placement::Top, 26);
    strip(Placement::Bottom, 20);
    EXPECT_EQ(listed("MDImarginCL"), 1);
    // The application unregisters it when it goes; a later one registers it again.
    delete frame;
    // Goes after the frame, since Windows does not unregister a class while windows of it exist.
    delete application;
    application = new Application(0, 0, "", SW_SHOWNORMAL);
    // The new pair takes the place of the old one in the variables that TearDown deletes.
    frame = new TestFrame(log);
    MDImargin* later = strip(Placement::Top, 26);
    EXPECT_TRUE(IsWindow(later->handle));
    EXPECT_EQ(listed("MDImarginCL"), 1);
}

} // namespace
} // namespace mdi_testing
