/*
 * Checks how layout items are measured and placed inside boxes. An item joins a box through its
 * constructor or joinAtFront, and the order of joining decides the order in which EdgeStrategy
 * serves the children. Measuring gathers the children's size requests into one, while arranging
 * gives each child a rectangle and leaves the used area in the rectangle passed in. Probe items
 * record what they were given, so the strategy can be tested without windows; the later tests use
 * the real box types.
 */
#include <gtest/gtest.h>

#include "framework/core/EdgeBox.h"
#include "framework/core/EdgeStrategy.h"
#include "framework/core/FillBox.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/ObjectList.h"

// Found by argument lookup from GoogleTest: RECT lives in the global namespace.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// GoogleTest prints rectangles through this when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// An item that asks for a fixed request and remembers where it was placed.
class Probe : public LayoutItem {
public:
    // The placement is set both on the item and in its request, since measure overwrites the
    // caller's whole request. Minimum, preferred and maximum are equal, so the item asks for
    // exactly one size. A null box leaves it unjoined, for joinAtFront later.
    Probe(Placement where, int16_t w, int16_t h, LayoutBox* box, POINT at = POINT{0, 0}) : LayoutItem(box) {
        placement = where;
        request.placement = where;
        request.point = at;
        request.minimum = request.preferred = request.maximum = SIZE{w, h};
    }
    void measure(SizeRequest& q) override { q = request; }
    void place(const RECT& r, bool) override { placed = r; }

    SizeRequest request;
    // Starts at a value no case expects, so an item that was never placed is told apart from one
    // placed at all zeros.
    RECT placed{-1, -1, -1, -1};
};

constexpr RECT area{10, 20, 310, 170}; // 300 x 150

TEST(EdgeStrategy, EdgeFillCentreAndFreePlacements) {
    struct Case {
        const char* name;
        Placement placement;
        int16_t w, h;
        POINT at;
        RECT expected;
    };
    // A size of 0 takes the full extent of the area, except for an unknown placement, which gets
    // an empty rectangle. Right starts at 310 - 40 = 270, and centre at 10 + (300 - 100) / 2 = 110
    // and 20 + (150 - 50) / 2 = 70. Free uses its own point without adding the area's origin, and
    // useDefault stretches it to the area's right edge.
    const Case cases[] = {
        {"left, full height", Placement::Left, 40, 0, {}, {10, 20, 50, 170}},
        {"left, own height", Placement::Left, 40, 30, {}, {10, 20, 50, 50}},
        {"right", Placement::Right, 40, 0, {}, {270, 20, 310, 170}},
        {"top spans left to right", Placement::Top, 0, 26, {}, {10, 20, 310, 46}},
        {"top with width 40", Placement::Top, 40, 26, {}, {10, 20, 50, 46}},
        {"bottom", Placement::Bottom, 0, 20, {}, {10, 150, 310, 170}},
        {"centre", Placement::Centre, 100, 50, {}, {110, 70, 210, 120}},
        {"centre of no size fills", Placement::Centre, 0, 0, {}, {10, 20, 310, 170}},
        {"fill", Placement::Fill, 0, 0, {}, {10, 20, 310, 170}},
        {"free", Placement::Free, 30, 40, {5, 6}, {5, 6, 35, 46}},
        {"free to the right edge", Placement::Free, LayoutItem::useDefault, 40, {5, 6}, {5, 6, 310, 46}},
        {"unknown placement", static_cast<Placement>(9), 30, 40, {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case has its own box, declared before the item, so the item is destroyed first and
        // leaves a box that still exists.
        LayoutBox box;
        Probe item(c.placement, c.w, c.h, &box, c.at);
        // arrange writes to the rectangle it is given, so it gets a copy.
        RECT r = area;
        EdgeStrategy::shared()->arrange(r, *box.children, box.childCount);
        EXPECT_EQ(item.placed, c.expected) << c.name;
    }
}

TEST(EdgeStrategy, EdgesAreTakenInJoinOrderAndFillTakesTheRest) {
    LayoutBox box;
    Probe client(Placement::Fill, 0, 0, &box);
    Probe toolBar(Placement::Top, 0, 26, nullptr);
    toolBar.joinAtFront(&box); // margins join at the front, before the client that joined earlier
    // Joined last but at the front, the status bar is served first and takes 150 to 170. The tool
    // bar then takes 20 to 46, and the client gets the 46 to 150 in between.
    Probe status(Placement::Bottom, 0, 20, nullptr);
    status.joinAtFront(&box);
    RECT r = area;
    EdgeStrategy::shared()->arrange(r, *box.children, box.childCount);
    EXPECT_EQ(status.placed, (RECT{10, 150, 310, 170}));
    EXPECT_EQ(toolBar.placed, (RECT{10, 20, 310, 46}));
    EXPECT_EQ(client.placed, (RECT{10, 46, 310, 150}));
    EXPECT_EQ(r, area) << "a Fill child keeps the area";

    LayoutBox late;
    Probe fillFirst(Placement::Fill, 0, 0, &late);
    Probe edgeLater(Placement::Left, 40, 0, &late);
    RECT r2 = area;
    EdgeStrategy::shared()->arrange(r2, *late.children, late.childCount);
    EXPECT_EQ(fillFirst.placed, area) << "a Fill that joined first gets the whole area";
    EXPECT_EQ(edgeLater.placed, (RECT{10, 20, 50, 170})) << "and the later edge lies over it";
}

TEST(EdgeStrategy, EdgesOnlyShrinkTheArea) {
    LayoutBox box;
    Probe a(Placement::Top, 0, 26, &box);
    Probe b(Placement::Bottom, 0, 20, &box);
    RECT r = area;
    EdgeStrategy::shared()->arrange(r, *box.children, box.childCount);
    // What comes back is the used extent from the area's corner: neither child asks for a width,
    // so it is 0, and the heights add up to 26 + 20 = 46, which puts the bottom at 66.
    EXPECT_EQ(r, (RECT{10, 20, 10, 66}));
}

TEST(EdgeStrategy, MeasureAddsTopHeightsAndTakesTheLargestOfTheRest) {
    struct Case {
        const char* name;
        Placement first;
        int16_t firstHeight;
        Placement second;
        int16_t secondHeight;
        int16_t preferredHeight;
    };
    // The order matters because a Top child adds its height to the total so far, while a Bottom
    // child only raises the total to its own height. Top 26 then Bottom 20 gives max(26, 20) = 26;
    // Bottom 20 then Top 26 gives 20 + 26 = 46.
    const Case cases[] = {
        {"top then bottom", Placement::Top, 26, Placement::Bottom, 20, 26},
        {"bottom then top", Placement::Bottom, 20, Placement::Top, 26, 46},
        {"two tops", Placement::Top, 26, Placement::Top, 20, 46},
    };
    for (const Case& c : cases) {
        LayoutBox box;
        Probe one(c.first, 0, c.firstHeight, &box);
        Probe two(c.second, 0, c.secondHeight, &box);
        SizeRequest q;
        EdgeStrategy::shared()->measure(q, *box.children, box.childCount);
        EXPECT_EQ(q.preferred.cy, c.preferredHeight) << c.name;
    }

    LayoutBox box;
    // The extent counts from the origin: 50 + 30 = 80 across and 60 + 40 = 100 down. The Left
    // child of 10 by 5 is smaller both ways and changes nothing.
    Probe free(Placement::Free, 30, 40, &box, POINT{50, 60});
    Probe narrow(Placement::Left, 10, 5, &box);
    SizeRequest q;
    EdgeStrategy::shared()->measure(q, *box.children, box.childCount);
    EXPECT_EQ(q.preferred.cx, 80) << "free children raise the request to their extent";
    EXPECT_EQ(q.preferred.cy, 100);
    EXPECT_EQ(q.maximum.cx, 80);
}

TEST(LayoutBox, MarginStripTakesTheSizeOfItsContents) {
    LayoutBox frame(0, 0, 640, 480);
    MarginBox strip(Placement::Top, &frame);
    EdgeBox toolBar(Placement::Top, 26, &strip);
    frame.arrange(nullptr);
    EXPECT_EQ(strip.rect(), (RECT{0, 0, 0, 26})) << "used width 0, height of the tool bar";
    SizeRequest q;
    strip.measure(q);
    EXPECT_EQ(q.preferred.cy, 26);
    EXPECT_EQ(q.placement, Placement::Top);
    // The tool bar was laid out across the frame's full 640 before the strip shrank to its used
    // area, so the child is wider than the strip's own rectangle.
    EXPECT_EQ(toolBar.rect(), (RECT{0, 0, 640, 26}));
}

TEST(LayoutBox, BoxesReportTheirOwnRequest) {
    EdgeBox left(Placement::Left, 30);
    EdgeBox centre(Placement::Centre, 30);
    FillBox fill;
    LayoutBox plain(1, 2, 3, 4);
    struct Case {
        const char* name;
        LayoutItem& item;
        SIZE preferred;
        Placement placement;
    };
    // On an edge the thickness counts in one direction only and the other is 0, meaning the full
    // extent; elsewhere it counts in both. The fill box asks for a centre placement of no size,
    // which EdgeStrategy turns into the whole area. A box without children falls back on its own
    // size, not its position.
    const Case cases[] = {
        {"edge box on the left", left, {30, 0}, Placement::Left},
        {"edge box elsewhere", centre, {30, 30}, Placement::Centre},
        {"fill box", fill, {0, 0}, Placement::Centre},
        {"box without children", plain, {3, 4}, Placement::Free},
    };
    for (const Case& c : cases) {
        SizeRequest q;
        c.item.measure(q);
        EXPECT_EQ(q.preferred.cx, c.preferred.cx) << c.name;
        EXPECT_EQ(q.preferred.cy, c.preferred.cy) << c.name;
        EXPECT_EQ(q.placement, c.placement) << c.name;
    }
}

TEST(LayoutBox, JoiningLeavingAndDeletingKeepParentsAndCountsRight) {
    // On the free store so that it can be deleted while a is still alive. Clearing a's parent then
    // matters, because a leaves its parent when it is destroyed at the end of the test.
    auto* box = new LayoutBox;
    LayoutItem a(box);
    LayoutItem b(box);
    EXPECT_EQ(box->childCount, 2);
    EXPECT_EQ(a.parent, box);
    b.leaveParent();
    EXPECT_EQ(box->childCount, 1);
    EXPECT_EQ(b.parent, nullptr);
    {
        LayoutItem c(box);
        EXPECT_EQ(box->childCount, 2);
    }
    EXPECT_EQ(box->childCount, 1) << "a deleted child leaves its parent";
    delete box;
    EXPECT_EQ(a.parent, nullptr) << "a deleted box cuts its children loose";

    LayoutItem defaults;
    EXPECT_EQ(defaults.position.x, LayoutItem::useDefault);
    EXPECT_EQ(defaults.size.cy, LayoutItem::useDefault);
    EXPECT_EQ(defaults.placement, Placement::Free);
}

TEST(LayoutBox, AnEmptyBoxArrangesNothingAndTakesItsRectangle) {
    LayoutBox box;
    RECT r{5, 6, 105, 56};
    box.arrange(&r);
    EXPECT_EQ(box.rect(), r);
    // The child list does not exist until something joins, so children may be dereferenced only
    // after that.
    EXPECT_EQ(box.children, nullptr);
}

} // namespace
