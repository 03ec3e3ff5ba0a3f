// The cache of realized fonts: fonts made and deleted by the hundred leave it as small as it was, fonts
// still in use keep their realization while others come and go, and a font made again is found again.
#include <cstring>
#include <vector>

#include "platform/api/check.h"
#include "platform/gdi/realized_font.h"
#include "tests/platform/gdi/gdi_fixture.h"

using platform::gdi::realizedFontCount;
using platform::testing::MemoryCanvas;

namespace {

// More than the cache keeps of the fonts nothing holds.
constexpr size_t kMaxUnheld = 8;

HFONT sansOfHeight(int height) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "DejaVu Sans");
}

// Draws a line with the font, as a window's painting does; returns the height the DC's metrics give.
int drawWith(HDC dc, HFONT font) {
    HGDIOBJ old = SelectObject(dc, font);
    TextOut(dc, 0, 0, "Sample AaBbYyZz", 15);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    return tm.tmHeight;
}

TEST(FontCache, FontsMadeDrawnAndDeletedAreReleased) {
    MemoryCanvas canvas(200, 120);
    size_t before = realizedFontCount();
    for (int height = 8; height < 108; ++height) {
        HFONT font = sansOfHeight(height);
        EXPECT_EQ(drawWith(canvas.dc(), font), height);
        EXPECT_TRUE(DeleteObject(font));
    }
    EXPECT_LE(realizedFontCount(), before + kMaxUnheld);

    auto count = [](const LOGFONT*, const TEXTMETRIC*, int, LPARAM data) -> int {
        ++*reinterpret_cast<int*>(data);
        return 1;
    };
    int families = 0;
    EnumFontFamilies(canvas.dc(), nullptr, count, reinterpret_cast<LPARAM>(&families));
    EXPECT_GT(families, 0);
    EXPECT_LE(realizedFontCount(), before + kMaxUnheld) << "enumeration realizes fonts only for the moment";
}

// Fonts let go are kept within a memory bound as well: a few large ones take the place of many small ones.
TEST(FontCache, LargeFontsLetGoTakeTheRoomOfSeveral) {
    MemoryCanvas canvas(200, 120);
    for (int height = 10; height < 10 + static_cast<int>(kMaxUnheld); ++height) {
        HFONT small = sansOfHeight(height);
        drawWith(canvas.dc(), small);
        DeleteObject(small);
    }
    size_t withSmallOnes = realizedFontCount();
    for (int height = 300; height < 305; ++height) {
        HFONT large = sansOfHeight(height);
        EXPECT_EQ(drawWith(canvas.dc(), large), height);
        DeleteObject(large);
    }
    EXPECT_LT(realizedFontCount(), withSmallOnes);
}

// Fonts still alive keep drawing with their own metrics while many others are made and released, and a
// second object of the same font keeps the realization when the first goes.
TEST(FontCache, FontsInUseKeepTheirRealization) {
    MemoryCanvas canvas(200, 120);
    size_t before = realizedFontCount();
    std::vector<HFONT> kept;
    for (int height = 10; height < 30; ++height) {
        kept.push_back(sansOfHeight(height));
        drawWith(canvas.dc(), kept.back());
    }
    EXPECT_GE(realizedFontCount(), kept.size());
    for (int height = 40; height < 90; ++height) {
        HFONT passing = sansOfHeight(height);
        drawWith(canvas.dc(), passing);
        DeleteObject(passing);
    }
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(drawWith(canvas.dc(), kept[i]), static_cast<int>(10 + i));

    HFONT twin = sansOfHeight(10);
    drawWith(canvas.dc(), twin);
    EXPECT_TRUE(DeleteObject(kept.front()));
    EXPECT_EQ(drawWith(canvas.dc(), twin), 10);
    EXPECT_TRUE(DeleteObject(twin));
    for (size_t i = 1; i < kept.size(); ++i)
        EXPECT_TRUE(DeleteObject(kept[i]));
    EXPECT_LE(realizedFontCount(), before + kMaxUnheld);
}

// A window that makes its font each time it paints and deletes it after finds the same realization again.
TEST(FontCache, AFontMadeAgainIsFoundInTheCache) {
    MemoryCanvas canvas(200, 120);
    HFONT first = sansOfHeight(17);
    drawWith(canvas.dc(), first);
    DeleteObject(first);
    size_t count = realizedFontCount();
    for (int paint = 0; paint < 5; ++paint) {
        HFONT again = sansOfHeight(17);
        EXPECT_EQ(drawWith(canvas.dc(), again), 17);
        DeleteObject(again);
        EXPECT_EQ(realizedFontCount(), count);
    }
}

// Dropping a font that nothing holds is a programming error of the font objects, stopped where checks are on.
TEST(FontCache, ADropWithoutItsHoldStopsTheProgramWhereChecksAreOn) {
    if (!TESSARAL_CHECKS_ON) GTEST_SKIP() << "checks are compiled out in this configuration";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LOGFONT log{};
    log.lfHeight = 23;
    std::strcpy(log.lfFaceName, "DejaVu Sans");
    platform::gdi::holdFont(log);
    platform::gdi::dropFont(log);
    EXPECT_DEATH(platform::gdi::dropFont(log),
                 "font_cache\\.cpp:[0-9]+: check failed: a font dropped without its hold");
}

} // namespace
