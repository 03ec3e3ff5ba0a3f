#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/mdi/MdiFixture.h"

namespace mdi_testing {
namespace {

// One MDI child as a dump lists it: `child MDIchildCL ID "TITLE" L T R B STATE...`, topmost first.
struct ListedChild {
    int id;
    std::string title;
    int left, top, right, bottom;
    std::string state;
};

std::vector<ListedChild> childrenIn(const std::string& dump) {
    std::vector<ListedChild> children;
    std::istringstream lines(dump);
    std::string line;
    const std::string prefix = "    child MDIchildCL";
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        // The class name ends in the object's address as a signed number, whose digits the dump leaves
        // out; a minus sign may stay.
        std::istringstream fields(line.substr(line.find(' ', prefix.size())));
        ListedChild c;
        fields >> c.id >> c.title >> c.left >> c.top >> c.right >> c.bottom;
        std::getline(fields, c.state);
        c.title = c.title.substr(1, c.title.size() - 2);
        children.push_back(c);
    }
    return children;
}

// The lines of the window menu's list of children.
std::vector<std::string> windowList(const std::string& dump) {
    std::vector<std::string> items;
    std::istringstream lines(dump);
    std::string line;
    bool inWindowMenu = false;
    while (std::getline(lines, line)) {
        if (line.rfind("  menu ", 0) == 0) inWindowMenu = line == "  menu \"Window\" enabled";
        if (inWindowMenu && line.rfind("    item 10", 0) == 0) items.push_back(line.substr(4));
    }
    return items;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using FrameworkMdiScript = MdiTest;

// The frame with three children, driven as a user drives it: Cascade and Tile from the Window menu, a
// double click that maximises a child, Ctrl+F4 that closes it.
TEST_F(FrameworkMdiScript, CascadeTileMaximiseAndCloseThroughTheWindowMenu) {
    for (const char* title : {"Alpha", "Beta", "Gamma"})
        shownChild(title)->flags |= Window::autoDelete;
    host.feed("menu Window > Cascade\n"
              "dump\n"
              "menu Window > Tile\n"
              "dump\n"
              "dblclick \"Beta\"\n"
              "dump\n"
              "key Ctrl+F4\n"
              "dump\n");
    application->run(); // the loop with TranslateMDISysAccel, which makes Ctrl+F4 a close
    ASSERT_FALSE(host.failed());
    ASSERT_EQ(host.dumps().size(), 4u);

    // Cascade: the active child on top, each one a step further down and to the right.
    std::vector<ListedChild> cascaded = childrenIn(host.dumps()[0]);
    ASSERT_EQ(cascaded.size(), 3u);
    EXPECT_EQ(cascaded[0].title, "Gamma");
    EXPECT_TRUE(contains(cascaded[0].state, "focused"));
    int step = cascaded[0].left - cascaded[1].left;
    EXPECT_GT(step, 0);
    for (size_t i = 0; i + 1 < cascaded.size(); ++i) {
        EXPECT_EQ(cascaded[i].left - cascaded[i + 1].left, step) << i;
        EXPECT_EQ(cascaded[i].top - cascaded[i + 1].top, step) << i;
    }
    EXPECT_EQ(windowList(host.dumps()[0]),
              (std::vector<std::string>{"item 1000 \"1 Alpha\" enabled", "item 1001 \"2 Beta\" enabled",
                                        "item 1002 \"3 Gamma\" enabled checked"}));

    // Tile: side by side, without overlapping, across the whole client.
    std::vector<ListedChild> tiled = childrenIn(host.dumps()[1]);
    ASSERT_EQ(tiled.size(), 3u);
    std::sort(tiled.begin(), tiled.end(), [](auto& a, auto& b) { return a.left < b.left; });
    EXPECT_EQ(tiled[0].left, cascaded[2].left) << "from the client's left edge";
    for (size_t i = 0; i + 1 < tiled.size(); ++i) {
        EXPECT_EQ(tiled[i].right, tiled[i + 1].left) << i;
        EXPECT_EQ(tiled[i].top, tiled[i + 1].top) << i;
        EXPECT_EQ(tiled[i].bottom, tiled[i + 1].bottom) << i;
    }

    // Maximise: the child fills the client and its caption joins the frame's.
    const std::string& maximised = host.dumps()[2];
    EXPECT_TRUE(contains(maximised, "window \"Frame - [Beta]\""));
    std::vector<ListedChild> children = childrenIn(maximised);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].title, "Beta");
    EXPECT_TRUE(contains(children[0].state, "maximised"));
    EXPECT_EQ(windowList(maximised)[1], "item 1001 \"2 Beta\" enabled checked");

    // Close: the next child takes the activation and the maximised state, the list closes its gap, and the
    // object went one step after its window.
    const std::string& closed = host.dumps()[3];
    children = childrenIn(closed);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].title, "Gamma");
    EXPECT_TRUE(contains(children[0].state, "maximised"));
    EXPECT_TRUE(contains(closed, "window \"Frame - [Gamma]\""));
    EXPECT_EQ(windowList(closed), (std::vector<std::string>{"item 1000 \"1 Alpha\" enabled",
                                                            "item 1001 \"2 Gamma\" enabled checked"}));
    EXPECT_EQ(log, (std::vector<std::string>{"~Beta"}));
}

} // namespace
} // namespace mdi_testing
