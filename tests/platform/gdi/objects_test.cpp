// GDI objects and handles: stock objects, selection and deletion, stale handles, GetObject, and bad
// input that must neither crash nor change state.
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;

namespace {

TEST(Objects, StockObjectsAreSharedAndNeverDeleted) {
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_EQ(white, GetStockObject(WHITE_BRUSH));
    // DeleteObject answers TRUE for a stock object without removing it, so the result alone proves
    // little; the IsGDIObject check after it shows that the shared brush is still alive.
    EXPECT_TRUE(DeleteObject(white));
    EXPECT_TRUE(IsGDIObject(white));
    LOGBRUSH log{};
    EXPECT_EQ(GetObject(white, sizeof log, &log), static_cast<int>(sizeof log));
    EXPECT_EQ(log.lbColor, RGB(255, 255, 255));
    EXPECT_EQ(GetStockObject(9), 0); // there is no stock object 9
    EXPECT_EQ(GetStockObject(-1), 0);
    // Values that stand for system colours are never handed out as handles.
    for (int i = 0; i < 5; ++i) {
        // FillRect takes a system colour index plus one in place of a brush handle, so a real
        // handle has to lie above COLOR_COUNT or the two meanings would collide.
        HPEN pen = CreatePen(PS_SOLID, 1, 0);
        EXPECT_GT(pen, COLOR_COUNT);
        DeleteObject(pen);
    }
}

TEST(Objects, SelectedObjectsCannotBeDeletedUntilDeselected) {
    MemoryCanvas c(2, 2);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // SelectObject returns the object it replaces. On this DC that is the stock black pen, which
    // has to be kept in order to deselect the new one later.
    HGDIOBJ old = SelectObject(c.dc(), pen);
    EXPECT_EQ(old, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    MoveTo(c.dc(), 0, 0);
    // The end point is not drawn, so the line colours x = 0 and x = 1, and (1, 0) is its last
    // pixel.
    LineTo(c.dc(), 2, 0);
    EXPECT_EQ(c.at(1, 0), RGB(255, 0, 0)); // still the pen it was
    // Putting the old pen back ends the DC's hold, so the deletion that failed before now
    // succeeds. The one after it fails because the handle no longer names an object.
    SelectObject(c.dc(), old);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
}

TEST(Objects, AnObjectKeptBySaveDCStaysAliveUntilRestored) {
    MemoryCanvas c(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(c.dc(), brush);
    int level = SaveDC(c.dc());
    // From here only the saved state refers to the blue brush, since the current selection is the
    // old one again.
    SelectObject(c.dc(), old);
    EXPECT_FALSE(DeleteObject(brush)); // the saved state still holds it
    RestoreDC(c.dc(), level);
    // A single filled pixel shows that RestoreDC made the blue brush current again and that it
    // survived the refused deletion.
    PatBlt(c.dc(), 0, 0, 1, 1, PATCOPY);
    EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255));
    // The restore selected the brush once more, so it needs a second deselection before it can be
    // deleted.
    SelectObject(c.dc(), old);
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(Objects, ABitmapLivesInOneMemoryDCAtATime) {
    HDC a = CreateCompatibleDC(0);
    HDC b = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    HGDIOBJ first = SelectObject(a, bitmap);
    EXPECT_NE(first, 0);
    // A result of 0 is a refusal: DC a still holds the bitmap, and for the same reason the
    // deletion below fails.
    EXPECT_EQ(SelectObject(b, bitmap), 0);
    EXPECT_FALSE(DeleteObject(bitmap));
    DeleteDC(a); // deleting the DC lets the bitmap go
    EXPECT_NE(SelectObject(b, bitmap), 0);
    // DC b now holds the bitmap and has to go first, or the last deletion would fail too.
    DeleteDC(b);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Objects, StaleHandlesAreRecognisedAndNotReusedSoon) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    DeleteObject(brush);
    EXPECT_FALSE(IsGDIObject(brush));
    EXPECT_EQ(GetObject(brush, 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(brush));
    MemoryCanvas c(2, 2);
    EXPECT_EQ(SelectObject(c.dc(), brush), 0);
    // All 1000 brushes stay alive together, so a table that soon gave a freed handle out again
    // would show it here. A caller still holding the old value would then reach an unrelated
    // object.
    std::vector<HGDIOBJ> made;
    for (int i = 0; i < 1000; ++i)
        made.push_back(CreateSolidBrush(RGB(0, 0, 0)));
    EXPECT_EQ(std::count(made.begin(), made.end(), brush), 0);
    for (HGDIOBJ h : made)
        DeleteObject(h);
}

TEST(Objects, GetObjectDescribesPensFontsAndBitmaps) {
    HPEN pen = CreatePen(PS_DASH, 3, RGB(9, 8, 7));
    LOGPEN lp{};
    GetObject(pen, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
    DeleteObject(pen);
    HFONT font = CreateFont(-16, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH,
                            "Some face name that is far too long for the field");
    LOGFONT lf{};
    EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof(LOGFONT)));
    // Five 2-byte numbers, eight single bytes and a 32-byte face name make 10 + 8 + 32 = 50, so
    // the structure has to stay free of padding.
    EXPECT_EQ(sizeof(LOGFONT), 50u);
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_EQ(lf.lfItalic, 1);
    // The long name is cut to leave room for the terminating zero, without which building the
    // string would read past the field.
    EXPECT_EQ(std::string(lf.lfFaceName).size(), static_cast<size_t>(LF_FACESIZE - 1));
    DeleteObject(font);
    HBITMAP bitmap = CreateBitmap(17, 3, 1, 1, nullptr);
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 17);
    EXPECT_EQ(bm.bmHeight, 3);
    // Seventeen one-bit pixels need 3 bytes, and a row is padded to an even number of bytes, which
    // gives 4.
    EXPECT_EQ(bm.bmWidthBytes, 4);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(bitmap);
}

TEST(BadInput, InvalidHandlesAndArgumentsFailQuietly) {
    HDC bogus = 0xFFF0;
    RECT r{0, 0, 10, 10};
    // Each call reports failure in its own way: FALSE, 0, or CLR_INVALID where 0 would be the
    // valid colour black.
    EXPECT_FALSE(LineTo(bogus, 1, 1));
    EXPECT_FALSE(Rectangle(bogus, 0, 0, 1, 1));
    EXPECT_EQ(FillRect(bogus, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_FALSE(TextOut(bogus, 0, 0, "x", 1));
    EXPECT_EQ(GetTextExtent(bogus, "x", 1), 0u);
    EXPECT_EQ(GetPixel(bogus, 0, 0), CLR_INVALID);
    EXPECT_EQ(SelectObject(bogus, GetStockObject(BLACK_PEN)), 0);
    EXPECT_FALSE(DeleteDC(bogus));
    EXPECT_EQ(GetDeviceCaps(bogus, HORZRES), 0);
    MemoryCanvas c(3, 3);
    EXPECT_EQ(SelectObject(c.dc(), c.dc()), 0); // a DC is not selectable
    EXPECT_FALSE(DeleteObject(c.dc()));         // nor an object
    EXPECT_FALSE(TextOut(c.dc(), 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOut(c.dc(), 0, 0, "abc", -1));
    EXPECT_EQ(FillRect(c.dc(), nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(CreateBitmap(-1, 5, 1, 32, nullptr), 0);
    // At 4 bytes a pixel this would need 6,400,000,000 bytes, more than a 32-bit size can express.
    EXPECT_EQ(CreateBitmap(40000, 40000, 1, 32, nullptr), 0);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 7, nullptr), 0);
    EXPECT_EQ(CreatePen(99, 1, 0), 0);
    // All 9 pixels of the 3 x 3 canvas are still white, so the refused calls on this DC drew
    // nothing.
    EXPECT_EQ(c.countOf(RGB(255, 255, 255)), 9);
}

TEST(BadInput, CoordinatesFarOutsideTheSixteenBitRangeAreClipped) {
    MemoryCanvas c(4, 4);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    // The bottom edge at 2 is excluded, so rows 0 and 1 turn black over the whole width.
    EXPECT_TRUE(Rectangle(c.dc(), -100000, -100000, 2000000000, 2));
    // The height carries the fill from -2000000000 down to 100000000, so column 3 is painted in
    // all four rows, which accounts for the lone pixel in the last two.
    EXPECT_TRUE(PatBlt(c.dc(), 3, -2000000000, 2000000000, 2100000000, PATCOPY));
    // Here x plus width is 4000000000, beyond a signed 32-bit integer; the sum must not wrap round
    // to a position on the left.
    EXPECT_TRUE(PatBlt(c.dc(), 2000000000, 0, 2000000000, 1, PATCOPY));
    EXPECT_TRUE(TextOut(c.dc(), 2000000000, 2000000000, "far", 3));
    EXPECT_EQ(c.picture(), platform::testing::rows("####", "####", "...#", "...#"));
    SetWindowOrg(c.dc(), -70000, 0); // held to the 16-bit range
    // SetWindowOrg returns the previous origin, so this second call reads back what the first one
    // stored: -70000 became -32768.
    EXPECT_EQ(SetWindowOrg(c.dc(), 0, 0), MAKELONG(static_cast<WORD>(-32768), 0));
}

TEST(BadInput, DeletingADCReleasesItsSelections) {
    HDC dc = CreateCompatibleDC(0);
    HFONT font = CreateFont(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    SelectObject(dc, font);
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(font));
    // CLR_INVALID shows that the DC's own handle is dead as well; the font could be deleted only
    // because the DC had let it go.
    EXPECT_EQ(GetBkColor(dc), CLR_INVALID);
}

} // namespace
