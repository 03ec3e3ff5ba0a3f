#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using ViewerPlacement = ViewerRun;

// The frame dragged by its caption is saved where it was left, and the next run opens it there.
TEST_F(ViewerPlacement, AMovedFrameOpensWhereItWasLeft) {
    writeSettings("[Window]\nTopLeftx=30\nTopLefty=40\nWidth=600\nHeight=400\n");
    RunResult first =
        run("dump\npress \"Orvane Rova Varuer\"\nmove 380 80\nmove 430 102\nrelease 430 102\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.dumps().size(), 2u) << first.output;
    EXPECT_EQ(rectOf(frameLine(first.dumps()[0])), (DumpRect{30, 40, 630, 440})) << first.dumps()[0];
    std::optional<DumpRect> moved = rectOf(frameLine(first.dumps()[1]));
    ASSERT_TRUE(moved) << first.dumps()[1];
    // The caption was taken at its middle, 300 pixels right of the frame's left edge.
    EXPECT_EQ(moved->left, 130);
    EXPECT_GT(moved->top, 40);
    EXPECT_EQ(moved->width(), 600);
    EXPECT_EQ(moved->height(), 400);
    const std::string settings = readFile("tessaral.ini");
    for (const std::string& key :
         {"TopLeftx=" + std::to_string(moved->left) + "\n", "TopLefty=" + std::to_string(moved->top) + "\n",
          std::string("Width=600\n"), std::string("Height=400\n"), std::string("Maximised=0\n")})
        EXPECT_TRUE(contains(settings, key)) << key << settings;

    RunResult second = run("dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(rectOf(frameLine(second.dumps().at(0))), moved) << second.dumps()[0];
}

// A frame dragged through several places and then maximised or minimised keeps the place it was left at: the
// settings hold it with the new state, and the frame comes back to it.
TEST_F(ViewerPlacement, AFrameMovedThenMaximisedOrMinimisedKeepsThePlaceItWasMovedTo) {
    struct Case {
        const char* change;
        const char* maximised;
        const char* nextRun; // brings the frame of the next run to its normal place
    };
    const Case cases[] = {
        {"dblclick \"Orvane Rova Varuer\"\n", "Maximised=1\n", "dblclick \"Orvane Rova Varuer\"\n"},
        {"key Alt+Space\nkey N\n", "Maximised=0\n", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        writeSettings("[Window]\nTopLeftx=30\nTopLefty=40\nWidth=600\nHeight=400\n");
        RunResult first = run("press \"Orvane Rova Varuer\"\nmove 380 80\nmove 400 90\nmove 430 102\n"
                              "release 430 102\ndump\n" +
                              std::string(c.change));
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        ASSERT_EQ(first.dumps().size(), 1u) << first.output;
        std::optional<DumpRect> moved = rectOf(frameLine(first.dumps()[0]));
        ASSERT_TRUE(moved) << first.dumps()[0];
        ASSERT_EQ(moved->left, 130);
        const std::string settings = readFile("tessaral.ini");
        for (const std::string& key :
             {std::string("TopLeftx=130\n"), "TopLefty=" + std::to_string(moved->top) + "\n",
              std::string(c.maximised)})
            EXPECT_TRUE(contains(settings, key)) << key << settings;

        RunResult second = run(std::string(c.nextRun) + "dump\n");
        ASSERT_EQ(second.exitCode, 0) << second.errors;
        EXPECT_EQ(rectOf(frameLine(second.dumps().at(0))), moved) << second.dumps()[0];
    }
}

// A minimised frame is an icon at the bottom of the screen, whether the desktop has a window manager or not;
// a double click on it brings the frame back as it was: maximised, when it was minimised from maximised,
// which the settings keep. Started minimised, it comes back to its normal place.
TEST_F(ViewerPlacement, AMinimisedFrameComesBackAsItWasFromItsIcon) {
    struct Case {
        std::vector<std::string> arguments;
        const char* minimise;
        const char* state;
        const char* maximised;
    };
    const Case cases[] = {{{}, "key Alt+Space\nkey N\n", " maximised", "Maximised=1\n"},
                          {{"--iconic"}, "", " active", "Maximised=0\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        writeSettings(std::string("[Window]\nTopLeftx=30\nTopLefty=40\nWidth=600\nHeight=400\n") +
                      c.maximised);
        RunResult result =
            run(std::string(c.minimise) + "dump\ndblclick \"Orvane Rova Varuer\"\ndump\n", c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        ASSERT_EQ(result.dumps().size(), 2u) << result.output;
        const std::string icon = frameLine(result.dumps()[0]);
        ASSERT_TRUE(icon.ends_with(" minimised")) << icon;
        std::optional<DumpRect> place = rectOf(icon);
        ASSERT_TRUE(place);
        EXPECT_GT(place->bottom, 700) << icon;
        EXPECT_LT(place->left, 40) << icon;
        const std::string back = frameLine(result.dumps()[1]);
        EXPECT_TRUE(back.ends_with(c.state)) << back;
        if (!c.arguments.empty()) {
            EXPECT_EQ(rectOf(back), (DumpRect{30, 40, 630, 440})) << back;
        }
        const std::string settings = readFile("tessaral.ini");
        for (const char* key : {"TopLeftx=30\n", "TopLefty=40\n", c.maximised})
            EXPECT_TRUE(contains(settings, key)) << key << settings;
    }
}

// Children are placed by the MDI client and the user: maximising the frame leaves each where it was in the
// client, with its size, rather than stretching it over the frame and its bars.
TEST_F(ViewerPlacement, ResizingTheFrameKeepsTheChildrenWhereTheyAre) {
    writeFile("a.txt", "alpha\n");
    writeFile("b.txt", "beta\n");
    RunResult result = run("dump\ndblclick \"Orvane Rova Varuer\"\ndump\n", {"a.txt", "b.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ASSERT_EQ(result.dumps().size(), 2u) << result.output;
    // Each child's rectangle relative to the MDI client's.
    auto placesInClient = [](const std::string& dump) {
        std::vector<DumpRect> places;
        std::vector<std::string> clients = linesStartingWith(dump, "  child MDICLIENT ");
        if (clients.size() != 1) return places;
        DumpRect client = rectOf(clients[0]).value_or(DumpRect{});
        for (const std::string& line : linesStartingWith(dump, "    child MDIchildCL")) {
            DumpRect child = rectOf(line).value_or(DumpRect{});
            places.push_back({child.left - client.left, child.top - client.top, child.right - client.left,
                              child.bottom - client.top});
        }
        return places;
    };
    ASSERT_TRUE(frameLine(result.dumps()[1]).ends_with(" maximised")) << result.dumps()[1];
    std::vector<DumpRect> before = placesInClient(result.dumps()[0]);
    ASSERT_EQ(before.size(), 2u) << result.dumps()[0];
    EXPECT_EQ(placesInClient(result.dumps()[1]), before) << result.dumps()[1];
}

} // namespace
} // namespace integration
