// The static control: aligned texts, filled and framed rectangles, icons, and the mouse passing through.
#include "tests/platform/controls/controls_fixture.h"

namespace platform::testing {
namespace {

using StaticTest = ControlsTest;

TEST_F(StaticTest, TextsAreAlignedAsTheStyleSays) {
    HWND left = control("static", "Label", SS_LEFT, RECT{10, 10, 210, 30}, 1);
    HWND centre = control("static", "Label2", SS_CENTER, RECT{10, 40, 210, 60}, 2);
    HWND right = control("static", "Label3", SS_RIGHT, RECT{10, 70, 210, 90}, 3);
    settle();
    auto l = findRun("Label");
    auto c = findRun("Label2");
    auto r = findRun("Label3");
    ASSERT_TRUE(l && c && r);
    RECT lw, cw, rw;
    GetWindowRect(left, &lw);
    GetWindowRect(centre, &cw);
    GetWindowRect(right, &rw);
    EXPECT_EQ(l->rect.left, lw.left);
    EXPECT_LE(std::abs((c->rect.left - cw.left) - (cw.right - c->rect.right)), 1);
    EXPECT_EQ(r->rect.right, rw.right);
    // A mnemonic's ampersand is not shown, unless the static asks for the text as it is.
    control("static", "&Find:", SS_LEFT, RECT{10, 100, 210, 120}, 4);
    control("static", "A&B", SS_LEFT | SS_NOPREFIX, RECT{10, 130, 210, 150}, 5);
    settle();
    EXPECT_TRUE(findRun("Find:"));
    EXPECT_TRUE(findRun("A&B"));
}

TEST_F(StaticTest, RectanglesAreFilledAndFramesLeaveTheirInsideAlone) {
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    ctlColor = [&](HDC, HWND, UINT) { return green; };
    HWND black = control("static", "", SS_BLACKRECT, RECT{10, 10, 50, 50}, 1);
    HWND white = control("static", "", SS_WHITEFRAME, RECT{60, 10, 100, 50}, 2);
    HWND gray = control("static", "", SS_GRAYRECT, RECT{110, 10, 150, 50}, 3);
    settle();
    EXPECT_EQ(colorAt(black, 20, 20), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colorAt(gray, 20, 20), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(colorAt(white, 0, 20), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(colorAt(white, 39, 39), GetSysColor(COLOR_WINDOW));
    // The inside of a frame shows the parent (whose background is the window colour, set apart here by
    // a black square drawn on the parent first).
    HDC dc = GetDC(parent);
    RECT square{65, 15, 95, 45};
    FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(parent, dc);
    InvalidateRect(white, nullptr, TRUE);
    settle();
    EXPECT_EQ(colorAt(white, 20, 20), RGB(0, 0, 0));
    DestroyWindow(black);
    DestroyWindow(white);
    DestroyWindow(gray);
    DeleteObject(green);
}

TEST_F(StaticTest, AnIconStaticTakesTheIconsSizeAndTheMousePassesThrough) {
    HWND icon = control("static", "", SS_ICON, RECT{10, 10, 200, 200}, 1);
    HICON application = LoadIcon(0, IDI_APPLICATION);
    ASSERT_NE(application, 0);
    SendMessage(icon, STM_SETICON, application, 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), application);
    RECT r;
    GetWindowRect(icon, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(SendMessage(icon, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    // Texts that name no icon leave the icon as it is, an integer in the place of the text too.
    SetWindowText(icon, "no such icon");
    SendMessage(icon, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCE(9999)));
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), application);
    EXPECT_EQ(SendMessage(icon, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

} // namespace
} // namespace platform::testing
