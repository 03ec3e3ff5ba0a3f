#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/kernel/resource_table.h"

namespace {

using platform::kernel::ResourceEntry;
using platform::kernel::ResourceTable;

// 3 x 2 at 4 bits a pixel: top row red, green, blue; bottom row white, red, red.
const uint8_t bitmap[] = {
    40,   0,    0,    0, 3, 0,    0, 0, 2,    0, 0, 0, 1,    0,    4,    0, 0, 0, 0, 0,
    8,    0,    0,    0, 0, 0,    0, 0, 0,    0, 0, 0, 4,    0,    0,    0, 0, 0, 0, 0, // four colours used
    0,    0,    0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, // red, green, blue, white
    0x30, 0x00, 0,    0,                                                    // bottom row: white, red, red
    0x01, 0x20, 0,    0,                                                    // top row: red, green, blue
};

// 2 x 2 icon at 1 bit a pixel: white at the top right and bottom left, transparent elsewhere.
const uint8_t iconImage[] = {
    40,   0, 0, 0, 2,    0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 0,    0,    0,    0, 16, 0, 0, 0,
    0,    0, 0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,  0, 0, 0, // white, black
    0x40, 0, 0, 0, 0x80, 0, 0, 0, // colours, bottom row first
    0x40, 0, 0, 0, 0x80, 0, 0, 0, // mask
};
const uint8_t iconDirectory[] = {0, 0, 1, 0, 1, 0, 2, 2, 2, 0, 1, 0, 1, 0, sizeof iconImage, 0, 0, 0, 7, 0};

const ResourceEntry entries[] = {
    {{2, nullptr}, {0, "Colours"}, bitmap, sizeof bitmap},
    {{2, nullptr}, {0, "Short"}, bitmap, sizeof bitmap - 4}, // its top row cut off
    {{3, nullptr}, {7, nullptr}, iconImage, sizeof iconImage},
    {{14, nullptr}, {506, nullptr}, iconDirectory, sizeof iconDirectory},
};
const ResourceTable table{entries, sizeof entries / sizeof entries[0]};

class ResourcePicturesTest : public ::testing::Test {
protected:
    void SetUp() override { previous = platform::kernel::useResourceTable(&table); }
    void TearDown() override { platform::kernel::useResourceTable(previous); }
    const ResourceTable* previous = nullptr;
};

COLORREF pixelOf(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

TEST_F(ResourcePicturesTest, LoadBitmapDecodesThePackedDib) {
    HBITMAP loaded = LoadBitmap(0, "colours");
    ASSERT_NE(loaded, 0);
    BITMAP info{};
    ASSERT_NE(GetObject(loaded, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(pixelOf(loaded, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(loaded, 1, 0), RGB(0, 255, 0));
    EXPECT_EQ(pixelOf(loaded, 2, 0), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(loaded, 0, 1), RGB(255, 255, 255));
    EXPECT_EQ(pixelOf(loaded, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(loaded, 2, 1), RGB(255, 0, 0));
    DeleteObject(loaded);
    EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(99)), 0);
    EXPECT_EQ(LoadBitmap(0, "short"), 0) << "a bitmap resource shorter than its rows gives no bitmap";
}

TEST_F(ResourcePicturesTest, LoadIconKeepsTheScreenWhereTransparent) {
    HICON icon = LoadIcon(0, MAKEINTRESOURCE(506));
    ASSERT_NE(icon, 0);
    HDC dc = CreateCompatibleDC(0);
    HBITMAP canvas = CreateBitmap(2, 2, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            SetPixel(dc, x, y, RGB(10, 20, 30));
    ASSERT_TRUE(DrawIcon(dc, 0, 0, icon));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(10, 20, 30));
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    DestroyIcon(icon);
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(507)), 0);
}

// An icon resource is made once: each window class that loads it (as every document window's class does)
// shares the handle, and destroying it, as the framework's icon objects do, leaves it for the others. A
// run of classes opened and closed adds no object to the GDI's table: handles are handed out in increasing
// order, so the next new object takes the value right after the one made before the run.
TEST_F(ResourcePicturesTest, AnIconResourceIsLoadedOnceAndShared) {
    HICON icon = LoadIcon(0, MAKEINTRESOURCE(506));
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(1234, "#506"), icon);
    HBRUSH before = CreateSolidBrush(RGB(1, 2, 3));
    DeleteObject(before);
    for (int i = 0; i < 50; ++i) {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.hIcon = LoadIcon(0, MAKEINTRESOURCE(506));
        windowClass.lpszClassName = "SharedIconClass";
        ASSERT_NE(RegisterClass(&windowClass), 0);
        ASSERT_TRUE(UnregisterClass("SharedIconClass", 0));
        EXPECT_EQ(windowClass.hIcon, icon);
        EXPECT_TRUE(DestroyIcon(windowClass.hIcon));
    }
    HBRUSH after = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(after, before + 1);
    DeleteObject(after);

    HDC dc = CreateCompatibleDC(0);
    HBITMAP canvas = CreateBitmap(2, 2, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, icon)) << "the shared icon outlives DestroyIcon";
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
}

// The system icons are shared: every load gives the same handle, whatever the instance, and DestroyIcon
// leaves them.
TEST_F(ResourcePicturesTest, SystemIconsAreDrawnAndShared) {
    struct Probe {
        LPCSTR name;
        int x, y;
        COLORREF colour;
    };
    HDC dc = CreateCompatibleDC(0);
    HBITMAP canvas = CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    for (Probe p :
         {Probe{IDI_APPLICATION, 12, 5, RGB(0, 0, 128)}, Probe{IDI_HAND, 5, 16, RGB(255, 0, 0)},
          Probe{IDI_QUESTION, 17, 7, RGB(0, 0, 255)}, Probe{IDI_EXCLAMATION, 13, 20, RGB(255, 255, 0)},
          Probe{IDI_ASTERISK, 15, 5, RGB(0, 0, 255)}}) {
        HICON icon = LoadIcon(0, p.name);
        ASSERT_NE(icon, 0);
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_EQ(LoadIcon(1234, p.name), icon);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                SetPixel(dc, x, y, RGB(10, 20, 30));
        ASSERT_TRUE(DrawIcon(dc, 0, 0, icon));
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(10, 20, 30)) << "transparent corner";
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << reinterpret_cast<uintptr_t>(p.name);
    }
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(32517)), 0);
}

} // namespace
