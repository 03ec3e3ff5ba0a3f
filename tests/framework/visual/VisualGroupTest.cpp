/*
 * Checks how a group of visual objects passes drawing and mouse input to its children, using a
 * counting leaf in place of real ones. The groups have no owner and are called directly, so no
 * window message or painting takes part. The tests go from the geometry of a single object,
 * through visibility and update areas, to the choice of the child that holds the mouse, and end
 * with the bookkeeping that tells each parent whether something below it wants the mouse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/LayoutItem.h"
#include "framework/visual/VisualGroup.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

// A leaf that records what reaches it and takes the mouse.
class Probe : public VisualObject {
public:
    Probe(VisualGroup* owner, int16_t x, int16_t y, bool handles = true)
        : VisualObject(owner, new LayoutItem(x, y, 20, 10)), handles(handles) {
        // Registering in the constructor means that creating a probe already changes the mouse
        // counts of its owner.
        takeMouseInput();
    }
    int16_t onButtonDown(POINT) override {
        ++downs;
        // This result tells the group whether the press was accepted; a probe made with false
        // counts the press but refuses it.
        return handles;
    }
    int16_t onButtonUp(POINT) override {
        ++ups;
        return 1;
    }
    void draw(const RECT*) override { ++draws; }
    bool handles;
    int downs = 0, ups = 0, draws = 0;
};

using FrameworkVisualGroup = visual_testing::VisualTest;

TEST_F(FrameworkVisualGroup, TheRightAndBottomEdgesBelongToTheObject) {
    VisualGroup group(nullptr, new LayoutItem(0, 0, 100, 100));
    auto* probe = new Probe(&group, 10, 10);
    struct Case {
        // The probe starts at (10, 10) and measures 20 by 10, so its edges lie at x = 30 and y =
        // 20. Both still count as inside, and one pixel further does not.
        POINT point;
        bool inside;
    } cases[] = {{{10, 10}, true}, {{30, 20}, true}, {{31, 20}, false}, {{30, 21}, false}, {{9, 15}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(probe->containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    // This rectangle reaches one pixel into the probe, while the next one starts exactly at the
    // corner (30, 20), a point that containsPoint accepts.
    EXPECT_TRUE(probe->intersects(RECT{29, 19, 40, 30}));
    EXPECT_FALSE(probe->intersects(RECT{30, 20, 40, 30})) << "overlapping is strict: a shared corner is not";
}

TEST_F(FrameworkVisualGroup, AnInvisibleObjectIsNeitherDrawnNorHit) {
    VisualGroup group(nullptr, new LayoutItem(0, 0, 100, 100));
    auto* shown = new Probe(&group, 0, 0);
    // Both probes cover the same area, so visibility is the one thing that can explain a
    // difference in their counts.
    auto* hidden = new Probe(&group, 0, 0);
    hidden->setVisible(false);
    RECT all{0, 0, 100, 100};
    group.draw(&all);
    // A null area stands for the whole tree, which gives the visible probe its second draw.
    group.draw(nullptr);
    EXPECT_EQ(shown->draws, 2);
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_FALSE(hidden->containsPoint(POINT{5, 5}));
    group.onButtonDown(POINT{5, 5});
    EXPECT_EQ(hidden->downs, 0);
    EXPECT_EQ(shown->downs, 1);
}

TEST_F(FrameworkVisualGroup, OnlyChildrenThatMeetTheUpdateAreaAreDrawn) {
    VisualGroup group(nullptr, new LayoutItem(0, 0, 100, 100));
    auto* left = new Probe(&group, 0, 0);
    auto* right = new Probe(&group, 60, 0);
    // The left probe spans x from 0 to 20 and meets this area; the right one begins at 60, beyond
    // its edge at 30.
    RECT update{0, 0, 30, 30};
    group.draw(&update);
    group.draw(nullptr);
    EXPECT_EQ(left->draws, 2);
    EXPECT_EQ(right->draws, 1) << "drawn only when the whole tree is";
}

TEST_F(FrameworkVisualGroup, AButtonDownNoChildAcceptsLeavesNoActiveChild) {
    VisualGroup group(nullptr, new LayoutItem(0, 0, 100, 100));
    auto* refusing = new Probe(&group, 0, 0, false);
    EXPECT_EQ(group.onButtonDown(POINT{5, 5}), 0);
    EXPECT_EQ(refusing->downs, 1);
    EXPECT_EQ(group.activeChild, nullptr);
    // With no active child the release goes nowhere, even though the point lies on the refusing
    // probe.
    EXPECT_EQ(group.onButtonUp(POINT{5, 5}), 0);
    EXPECT_EQ(refusing->ups, 0);

    // It shares its place with the refusing probe, which must not keep the press from being
    // accepted.
    auto* taking = new Probe(&group, 0, 0);
    EXPECT_EQ(group.onButtonDown(POINT{5, 5}), 1);
    EXPECT_EQ(group.activeChild, taking);
    EXPECT_EQ(group.onButtonUp(POINT{70, 70}), 1) << "the button-up goes to the active child wherever it is";
    EXPECT_EQ(taking->ups, 1);
    EXPECT_EQ(group.activeChild, nullptr);
}

TEST_F(FrameworkVisualGroup, MouseRegistrationReachesTheRootAndIsTakenBackWhenTheLastLeaves) {
    VisualGroup root(nullptr, new LayoutItem(0, 0, 100, 100));
    auto* inner = new VisualGroup(&root, new LayoutItem(0, 0, 50, 50));
    EXPECT_EQ(root.mouseFlags & VisualObject::takesMouse, 0);
    auto* first = new Probe(inner, 0, 0);
    auto* second = new Probe(inner, 20, 0);
    EXPECT_EQ(inner->mouseCount, 2);
    // The root counts the inner group once, however many probes register below it.
    EXPECT_EQ(root.mouseCount, 1);
    EXPECT_NE(root.mouseFlags & VisualObject::takesMouse, 0);
    // One probe is still registered in the inner group, so the root's flag has to survive this
    // deletion; the next one clears the flags at both levels.
    delete first;
    EXPECT_NE(root.mouseFlags & VisualObject::takesMouse, 0);
    delete second;
    EXPECT_EQ(inner->mouseFlags & VisualObject::takesMouse, 0);
    EXPECT_EQ(root.mouseFlags & VisualObject::takesMouse, 0);
    EXPECT_EQ(root.mouseCount, 0);
}

} // namespace
