// Painting: what gets invalidated, when WM_PAINT comes and what it covers, and how parents, children and
// siblings clip one another in what is drawn on the surface.
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Gives each of three window classes its own background colour, so the colour of a surface pixel
// tells which window painted there last. Tests either look at pixels or install recordPaintRects
// and look at the update rectangles.
class Painting : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        // The order fixes the indexes that the tests use: brushes[2] is the blue one, which they
        // paint by hand over a window's own colour.
        for (auto [name, color] : {std::pair{"Red", kRed}, {"Green", kGreen}, {"Blue", kBlue}}) {
            brushes.push_back(CreateSolidBrush(color));
            registerClass(name, 0, brushes.back());
        }
    }
    // The brushes are deleted last because the registered classes refer to them until they are
    // unregistered.
    void TearDown() override {
        UserTest::TearDown();
        for (const char* name : {"Red", "Green", "Blue"})
            UnregisterClass(name, 0);
        for (HBRUSH b : brushes)
            DeleteObject(b);
    }
    // A frameless top-level window at the screen's origin: its client coordinates are surface coordinates.
    HWND surfaceWindow(const char* className, DWORD style = 0) {
        HWND w = CreateWindow(className, "", WS_POPUP | WS_VISIBLE | style, 0, 0, 200, 150, 0, 0, 0, nullptr);
        // The host's latest id belongs to the window just created, so it has to be stored before
        // another window is made.
        hostIds[w] = fakeHost().lastId;
        return w;
    }
    std::vector<Seen> paints(HWND w) const {
        std::vector<Seen> list;
        for (const Seen& s : seen)
            if (s.window == w && s.message == WM_PAINT) list.push_back(s);
        return list;
    }
    // Records the rectangle that each WM_PAINT's BeginPaint gave.
    void recordPaintRects() {
        // Messages other than WM_PAINT are passed over with nullopt. The rectangle is in client
        // coordinates and is valid only after BeginPaint, which also validates the window; without
        // that call WM_PAINT would keep coming.
        answer = [this](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps;
            BeginPaint(w, &ps);
            painted.emplace_back(w, ps.rcPaint);
            EndPaint(w, &ps);
            return 0;
        };
    }
    std::vector<HBRUSH> brushes;
    // Fills up once recordPaintRects has been called, in the order in which the windows were
    // painted.
    std::vector<std::pair<HWND, RECT>> painted;
};

// RECT has no equality operator of its own, so the four edges are compared one by one.
bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Painting, InvalidAreasAreUnitedAndPaintedOnceWhenIdle) {
    HWND w = surfaceWindow("Red");
    pump();
    recordPaintRects();
    seen.clear();
    // The rectangle around both is {10, 5, 40, 20}: the smallest left and top and the largest
    // right and bottom.
    RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
    InvalidateRect(w, &a, TRUE);
    InvalidateRect(w, &b, TRUE);
    RECT update;
    // FALSE asks for the update area without erasing, so the question itself sends no
    // WM_ERASEBKGND.
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(sameRect(update, RECT{10, 5, 40, 20}));
    EXPECT_EQ(paints(w).size(), 0u) << "painting waits until the queue is empty";
    PostMessage(w, WM_USER, 0, 0);
    pump();
    auto order = only({WM_USER, WM_PAINT, WM_ERASEBKGND});
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].message, WM_USER);
    EXPECT_EQ(order[1].message, WM_PAINT);
    // The erase message follows WM_PAINT because BeginPaint sends it from inside the handler.
    EXPECT_EQ(order[2].message, WM_ERASEBKGND);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(sameRect(painted[0].second, RECT{10, 5, 40, 20}));
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
}

TEST_F(Painting, ValidatedAndHiddenWindowsAreNotPainted) {
    HWND w = surfaceWindow("Red");
    pump();
    seen.clear();
    InvalidateRect(w, nullptr, TRUE);
    ValidateRect(w, nullptr);
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 0);
    ShowWindow(w, SW_HIDE);
    // A hidden window has nothing to paint, so invalidating it must not lead to WM_PAINT.
    InvalidateRect(w, nullptr, TRUE);
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 0);
    // Showing the window paints all of it.
    recordPaintRects();
    ShowWindow(w, SW_SHOWNA);
    pump();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(sameRect(painted[0].second, RECT{0, 0, 200, 150}));
}

TEST_F(Painting, EraseUsesTheClassBrushAndWithoutEraseFlagIsSkipped) {
    HWND w = surfaceWindow("Red");
    pump();
    EXPECT_EQ(pixel(w, 5, 5), kRed);
    HDC dc = GetDC(w);
    RECT all{0, 0, 200, 150};
    // Blue painted by hand over the red class colour shows afterwards which pixels an erase has
    // touched.
    FillRect(dc, &all, brushes[2]);
    ReleaseDC(w, dc);
    RECT part{0, 0, 10, 10};
    // FALSE asks for painting without erasing, so WM_PAINT still comes but the blue must remain.
    InvalidateRect(w, &part, FALSE);
    seen.clear();
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 1);
    EXPECT_EQ(count(w, WM_ERASEBKGND), 0);
    EXPECT_EQ(pixel(w, 5, 5), kBlue);
    InvalidateRect(w, &part, TRUE);
    pump();
    EXPECT_EQ(pixel(w, 5, 5), kRed);
    // x 15 is outside the invalid 0 to 10, so the hand-painted blue is still there.
    EXPECT_EQ(pixel(w, 15, 5), kBlue) << "only the invalid area is erased";
}

TEST_F(Painting, ParentsClipChildrenOnlyWithClipChildren) {
    struct Case {
        DWORD parentStyle;
        // With WS_CLIPCHILDREN the parent's update leaves the child alone. Without it the parent
        // paints over the child, which must then be painted again.
        bool childRepainted;
    } cases[] = {{WS_CLIPCHILDREN, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentStyle);
        HWND parent = surfaceWindow("Red", c.parentStyle);
        HWND kid = child(parent, 1, RECT{50, 50, 100, 100}, WS_VISIBLE, "Green");
        pump();
        EXPECT_EQ(pixel(parent, 60, 60), kGreen);
        EXPECT_EQ(pixel(parent, 40, 40), kRed);
        seen.clear();
        InvalidateRect(parent, nullptr, TRUE);
        pump();
        EXPECT_EQ(count(parent, WM_PAINT), 1);
        EXPECT_EQ(count(kid, WM_PAINT), c.childRepainted ? 1 : 0);
        auto order = only({WM_PAINT});
        if (c.childRepainted) {
            ASSERT_EQ(order.size(), 2u);
            EXPECT_EQ(order[0].window, parent) << "parents paint before their children";
        }
        // The pixel is green in both cases, in the first because it was never covered and in the
        // second because the child painted after its parent.
        EXPECT_EQ(pixel(parent, 60, 60), kGreen);
        // The next case creates its window at the same place, so this one has to go first.
        DestroyWindow(parent);
    }
}

TEST_F(Painting, ParentDrawingIsClippedAroundChildrenWithClipChildren) {
    HWND parent = surfaceWindow("Red", WS_CLIPCHILDREN);
    child(parent, 1, RECT{50, 50, 100, 100}, WS_VISIBLE, "Green");
    pump();
    HDC dc = GetDC(parent);
    RECT all{0, 0, 200, 150};
    // The rectangle covers the child too, and clipping alone has to keep the child's green.
    FillRect(dc, &all, brushes[2]);
    ReleaseDC(parent, dc);
    EXPECT_EQ(pixel(parent, 60, 60), kGreen);
    EXPECT_EQ(pixel(parent, 40, 40), kBlue);
}

TEST_F(Painting, SiblingsClipEachOtherOnlyWithClipSiblings) {
    struct Case {
        DWORD lowerStyle;
        COLORREF overlap;
    } cases[] = {{WS_CLIPSIBLINGS, kGreen}, {0, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerStyle);
        HWND parent = surfaceWindow("Red", WS_CLIPCHILDREN);
        // The two children span 20 to 80 and 50 to 120 and overlap between 50 and 80, where (60,
        // 60) is checked.
        HWND lower = child(parent, 1, RECT{20, 20, 80, 80}, WS_VISIBLE | c.lowerStyle, "Blue");
        child(parent, 2, RECT{50, 50, 120, 120}, WS_VISIBLE | WS_CLIPSIBLINGS, "Green");
        pump();
        // Only this child is invalidated. If its drawing is not clipped, nothing repaints the
        // other one, and the blue stays in the overlap.
        InvalidateRect(lower, nullptr, TRUE);
        pump();
        EXPECT_EQ(pixel(parent, 30, 30), kBlue);
        EXPECT_EQ(pixel(parent, 60, 60), c.overlap);
        EXPECT_EQ(pixel(parent, 100, 100), kGreen);
        DestroyWindow(parent);
    }
}

TEST_F(Painting, MovingAChildRepaintsWhatItUncovers) {
    HWND parent = surfaceWindow("Red", WS_CLIPCHILDREN);
    HWND kid = child(parent, 1, RECT{10, 10, 40, 40}, WS_VISIBLE, "Green");
    pump();
    recordPaintRects();
    MoveWindow(kid, 100, 10, 30, 30, TRUE);
    pump();
    EXPECT_EQ(pixel(parent, 20, 20), kRed);
    EXPECT_EQ(pixel(parent, 110, 20), kGreen);
    // The child is painted at its new place as well, so the list is searched for the parent's
    // entry and no fixed position in it is assumed.
    bool parentPaintedOldPlace = false;
    for (auto& [w, r] : painted)
        parentPaintedOldPlace = parentPaintedOldPlace || (w == parent && sameRect(r, RECT{10, 10, 40, 40}));
    EXPECT_TRUE(parentPaintedOldPlace);
    ShowWindow(kid, SW_HIDE);
    pump();
    EXPECT_EQ(pixel(parent, 110, 20), kRed);
}

TEST_F(Painting, AWindowMadeVisibleThroughItsStyleIsPainted) {
    HWND parent = surfaceWindow("Red", WS_CLIPCHILDREN);
    HWND kid = child(parent, 1, RECT{10, 10, 40, 40}, 0, "Green");
    pump();
    // The pixel is checked without a pump in between, so the change of style has to be painted
    // within the call. The same holds for clearing the bit below.
    SetWindowLong(kid, GWL_STYLE, GetWindowLong(kid, GWL_STYLE) | WS_VISIBLE);
    EXPECT_EQ(pixel(parent, 20, 20), kGreen);
    SetWindowLong(kid, GWL_STYLE, GetWindowLong(kid, GWL_STYLE) & ~WS_VISIBLE);
    EXPECT_EQ(pixel(parent, 20, 20), kRed);
}

TEST_F(Painting, UpdateWindowPaintsAtOnceParentsFirst) {
    HWND parent = surfaceWindow("Red");
    HWND kid = child(parent, 1, RECT{10, 10, 40, 40}, WS_VISIBLE, "Green");
    pump();
    seen.clear();
    InvalidateRect(parent, nullptr, TRUE);
    // The order is read before any pump, so both windows must be painted inside this call. The
    // pump further down then finds nothing left to do.
    UpdateWindow(parent);
    auto order = only({WM_PAINT});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].window, parent);
    EXPECT_EQ(order[1].window, kid);
    seen.clear();
    pump();
    EXPECT_EQ(count(parent, WM_PAINT) + count(kid, WM_PAINT), 0);
}

TEST_F(Painting, RedrawOffHoldsPaintingBack) {
    HWND w = surfaceWindow("Red");
    pump();
    SendMessage(w, WM_SETREDRAW, FALSE, 0);
    seen.clear();
    InvalidateRect(w, nullptr, TRUE);
    pump();
    EXPECT_EQ(count(w, WM_PAINT), 0);
    HDC dc = GetDC(w);
    RECT all{0, 0, 200, 150};
    FillRect(dc, &all, brushes[2]);
    ReleaseDC(w, dc);
    EXPECT_EQ(pixel(w, 5, 5), kRed) << "nothing is drawn while redrawing is off";
    SendMessage(w, WM_SETREDRAW, TRUE, 0);
    pump();
    // The painting held back by the earlier InvalidateRect comes once redrawing is on again, and
    // it comes once.
    EXPECT_EQ(count(w, WM_PAINT), 1);
}

TEST_F(Painting, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
    HWND w = surfaceWindow("Red");
    pump();
    HDC dc = GetDC(w);
    SetPixel(dc, 10, 10, kBlue);
    ReleaseDC(w, dc);
    recordPaintRects();
    // The pending update moves with the contents.
    RECT pending{0, 100, 10, 110};
    InvalidateRect(w, &pending, FALSE);
    // The contents go down by 5. The pending rows 100 to 110 become 105 to 115, and the uncovered
    // strip 0 to 5 is added, so the box around both is {0, 0, 200, 115}.
    ScrollWindow(w, 0, 5, nullptr, nullptr);
    RECT update;
    GetUpdateRect(w, &update, FALSE);
    EXPECT_TRUE(sameRect(update, RECT{0, 0, 200, 115}));
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The bounding box cannot show the gap between the two parts, so the region is tested by
    // points: (5, 107) is in the moved part, (5, 102) in the gap and (100, 2) in the strip.
    EXPECT_EQ(GetUpdateRgn(w, region, FALSE), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(region, 5, 107));
    EXPECT_FALSE(PtInRegion(region, 5, 102));
    EXPECT_TRUE(PtInRegion(region, 100, 2));
    DeleteObject(region);
    // With the update dropped, the pixels checked next come from the scroll and not from a
    // repaint.
    ValidateRect(w, nullptr);
    EXPECT_EQ(pixel(w, 10, 15), kBlue);
    EXPECT_EQ(pixel(w, 10, 10), kRed);
}

TEST_F(Painting, InvalidateRgnTakesTheRegionsShape) {
    HWND w = surfaceWindow("Red");
    pump();
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(50, 50, 60, 60);
    // Two squares that do not touch. If just their bounding box had been kept, the update would be
    // one square of 60 by 60 and EqualRgn would fail.
    CombineRgn(a, a, b, RGN_OR);
    InvalidateRgn(w, a, TRUE);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(w, update, FALSE);
    EXPECT_TRUE(EqualRgn(update, a));
    for (HRGN r : {a, b, update})
        DeleteObject(r);
}

TEST_F(Painting, FramesArePaintedBeforeTheClientArea) {
    HWND w = topLevel("Framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    seen.clear();
    pump();
    auto order = only({WM_NCPAINT, WM_ERASEBKGND, WM_PAINT});
    // Further messages may follow, so the count is a lower bound and just the first three are
    // compared.
    ASSERT_GE(order.size(), 3u);
    // WM_PAINT is recorded first because the handler is entered before it begins painting; the
    // frame and then the background follow from inside it.
    EXPECT_EQ(order[0].message, WM_PAINT);
    EXPECT_EQ(order[1].message, WM_NCPAINT);
    EXPECT_EQ(order[2].message, WM_ERASEBKGND);
    EXPECT_EQ(order[0].window, w);
}

} // namespace
} // namespace platform::testing
