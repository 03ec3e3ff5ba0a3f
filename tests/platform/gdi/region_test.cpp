// Regions: the set operations, the canonical form that makes equal pixel sets compare equal, moves held
// to the 16-bit range, and the HRGN calls over them.
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include "platform/api/gdi.h"

using platform::gdi::Region;

namespace {

// The region's pixels inside a 6 x 4 grid, as text.
std::string picture(const Region& r) {
    std::string out;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            out += r.contains(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

Region rect(int l, int t, int r, int b) {
    // RECT has 16-bit fields, so the arguments must fit that range. The corners are passed on as
    // given, without putting them in order.
    return Region(RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
                       static_cast<int16_t>(b)});
}

TEST(Region, SetOperations) {
    struct Case {
        const char* name;
        // Each operation changes the region it is called on, which is why the loop builds a new
        // one for every case.
        void (Region::*op)(const Region&);
        const char* expected;
    };
    // The two 3 x 3 squares share column 2 in rows 1 and 2. Those two pixels are what intersect
    // keeps and what subtract and xor remove.
    const Case cases[] = {
        {"unite", &Region::unite, "###...\n#####.\n#####.\n..###.\n"},
        {"intersect", &Region::intersect, "......\n..#...\n..#...\n......\n"},
        {"subtract", &Region::subtract, "###...\n##....\n##....\n......\n"},
        {"xor", &Region::exclusiveOr, "###...\n##.##.\n##.##.\n..###.\n"},
    };
    for (const Case& k : cases) {
        Region a = rect(0, 0, 3, 3);
        (a.*k.op)(rect(2, 1, 5, 4));
        EXPECT_EQ(picture(a), k.expected) << k.name;
        for (const RECT& r : a.rects())
            EXPECT_TRUE(r.left < r.right && r.top < r.bottom) << k.name;
    }
}

TEST(Region, EqualPixelSetsHaveEqualRectangles) {
    Region stacked = rect(0, 0, 4, 2);
    stacked.unite(rect(0, 2, 4, 4));
    Region sideBySide = rect(0, 0, 2, 4);
    sideBySide.unite(rect(2, 0, 4, 4));
    // Both are the same 4 x 4 square, cut once across and once down. Comparison works on the
    // rectangles, so these must merge into one whatever the order of building.
    EXPECT_EQ(stacked, sideBySide);
    EXPECT_EQ(stacked.rects().size(), 1u);
    Region hole = rect(0, 0, 6, 4);
    hole.subtract(rect(2, 1, 4, 3));
    Region refilled = hole;
    refilled.unite(rect(2, 1, 4, 3));
    EXPECT_EQ(refilled, rect(0, 0, 6, 4));
    EXPECT_EQ(hole.bounds().right, 6);
    // This probe touches the ring at (1, 1). The next one lies wholly in the hole and must miss,
    // although it is inside the bounds.
    EXPECT_TRUE(hole.intersects(RECT{1, 1, 3, 2}));
    EXPECT_FALSE(hole.intersects(RECT{2, 1, 4, 3}));
    EXPECT_TRUE(Region(RECT{5, 5, 5, 9}).isEmpty());
    // A region made from a RECT treats inverted corners as empty; CreateRectRgn below orders them
    // instead.
    EXPECT_TRUE(Region(RECT{5, 5, 2, 9}).isEmpty());
}

TEST(Region, OffsetIsHeldToTheSixteenBitRange) {
    Region r = rect(0, 0, 10, 10);
    r.offset(32760, 0);
    EXPECT_EQ(r.bounds().left, 32760);
    // The right edge would be 10 + 32760 = 32770 and is held at 32767, so 7 of the 10 columns
    // remain.
    EXPECT_EQ(r.bounds().right, 32767);
    r.offset(40000, 0); // pushed wholly past the limit
    // Both edges end up at 32767, which leaves no width.
    EXPECT_TRUE(r.isEmpty());
}

TEST(RegionObjects, CombineAndQuery) {
    HRGN a = CreateRectRgn(0, 0, 3, 3);
    HRGN b = CreateRectRgn(5, 4, 2, 1); // corners in any order
    // CombineRgn writes into an existing region, so the destination has to be created first, here
    // as an empty one.
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(both, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(both, both, b, RGN_DIFF), COMPLEXREGION); // the destination may be a source
    // Taking b away again also removes the pixels a shared with it, so (2, 1) is gone while (2,
    // 0), above b, stays.
    EXPECT_FALSE(PtInRegion(both, 2, 1));
    EXPECT_TRUE(PtInRegion(both, 2, 0));
    RECT box{};
    EXPECT_EQ(GetRgnBox(both, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.bottom, 3);
    EXPECT_TRUE(PtInRegion(b, 4, 3));
    EXPECT_FALSE(PtInRegion(b, 5, 3));
    RECT probe{4, 0, 9, 2};
    // The probe and b share only the pixel (4, 1), which is enough.
    EXPECT_TRUE(RectInRegion(b, &probe));
    EXPECT_EQ(CombineRgn(both, a, 0, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(both, a, b, 99), ERROR);
    // RGN_COPY reads only the first source, so a second one of 0 is accepted here, while RGN_AND
    // above fails with it.
    EXPECT_EQ(CombineRgn(both, a, 0, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(both, a));
    for (HRGN h : {a, b, both})
        EXPECT_TRUE(DeleteObject(h));
}

} // namespace
