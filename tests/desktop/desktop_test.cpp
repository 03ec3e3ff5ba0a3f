// The desktop host end to end: the probe program runs on a virtual X display of its own (Xvfb), gets its
// keys and clicks from xdotool as from a user, and the screen is read back with xwd.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "tests/desktop/process.h"
#include "tests/desktop/xwd_image.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

namespace {

using desktop::Image;
using desktop::Process;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// How long a test waits for what it needs to happen: generous, for a loaded machine of two slow cores. A
// passing test waits only as long as the condition takes.
constexpr std::chrono::seconds kPatience(30);

// Asks whether the condition holds every tenth of a second until it does or the patience runs out; whether
// it held.
bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        usleep(100 * 1000);
    }
    return true;
}

bool equals(const std::string& line, const std::string& wanted) {
    return line == wanted;
}

// A new folder for a run of the viewer, with a settings file that puts the frame at 40,30 in 500 by 300
// pixels.
struct ViewerFolder : test_support::TempFolder {
    ViewerFolder() : TempFolder("tessaral-desktop") {
        write("tessaral.ini", "[Window]\nTopLeftx=40\nTopLefty=30\nWidth=500\nHeight=300\n");
    }
};

class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"Xvfb", "xdotool", "xwd", "xwininfo", "xprop"}) {
            if (!onPath(tool)) {
                missing_ = std::string(tool) + " is not installed";
                return;
            }
        }
        // Xvfb chooses a free display itself and names it on the descriptor given.
        server_ =
            new Process({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"}, {});
        auto number = server_->waitFor([](const std::string& line) { return !line.empty(); });
        if (number) display_ = ":" + *number;
    }

    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        if (!missing_.empty()) GTEST_SKIP() << missing_;
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    }

    // The X libraries that SDL loads and unloads itself keep blocks that leak checking of the sanitizer
    // build cannot name once they are unloaded; the probe's own paths are leak-checked on the dummy
    // backend of the unit tests.
    static std::map<std::string, std::string> environment() {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string options = asan && *asan ? std::string(asan) + ":detect_leaks=0" : "detect_leaks=0";
        return {{"DISPLAY", display_}, {"ASAN_OPTIONS", options}, {"SDL_VIDEODRIVER", ""}};
    }

    std::unique_ptr<Process> startProbe() {
        auto probe =
            std::make_unique<Process>(std::vector<std::string>{TESSARAL_DESKTOP_PROBE}, environment());
        EXPECT_TRUE(probe->waitForPrefix("screen ")) << "the probe did not start";
        return probe;
    }

    // A window of one colour at the rectangle, shown and given the keyboard; its id.
    std::string openWindow(Process& probe, const std::string& rect, const std::string& color) {
        probe.send("window " + rect + " " + color);
        auto line = probe.waitForPrefix("window ");
        EXPECT_TRUE(line);
        std::string id = line ? line->substr(7) : "0";
        EXPECT_TRUE(probe.waitFor([&](const std::string& l) { return l == "Activated w=" + id; }));
        return id;
    }

    void xdotool(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ASSERT_TRUE(desktop::runForOutput(command, environment())) << "xdotool failed";
    }

    // The environment of a viewer that keeps its settings in the folder.
    static std::map<std::string, std::string> viewerEnvironment(const test_support::TempFolder& folder) {
        auto env = environment();
        env["TESSARAL_SYSDIR"] = folder.path();
        return env;
    }

    // The id of the first window with the title, once it has appeared; empty when it does not.
    std::string windowNamed(const std::string& title) {
        std::string id;
        eventually([&] {
            auto found =
                desktop::runForOutput({"xdotool", "search", "--name", "^" + title + "$"}, environment());
            if (found) id = found->substr(0, found->find('\n'));
            return found.has_value();
        });
        return id;
    }

    // The window that has the keyboard focus, 0 for none.
    unsigned long focusedWindow() {
        auto id = desktop::runForOutput({"xdotool", "getwindowfocus"}, environment());
        return id ? std::stoul(*id) : 0;
    }

    // Whether the window gets the keyboard focus, which keys typed with xdotool go to.
    bool getsTheFocus(const std::string& window) {
        return eventually([&] { return focusedWindow() == std::stoul(window); });
    }

    // What xprop says of a property of the window, such as "_NET_WM_WINDOW_TYPE(ATOM) = ...".
    std::string property(const std::string& window, const std::string& name) {
        auto said = desktop::runForOutput({"xprop", "-id", window, name}, environment());
        return said ? *said : "";
    }

    // The mapped windows right under the root that bypass the window manager, as "x,y" of each.
    std::vector<std::string> overrideRedirectWindows() {
        std::vector<std::string> found;
        auto tree = desktop::runForOutput({"xwininfo", "-root", "-children"}, environment());
        std::istringstream lines(tree ? *tree : "");
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string id;
            if (!(words >> id) || id.rfind("0x", 0) != 0) continue;
            auto info = desktop::runForOutput({"xwininfo", "-id", id}, environment());
            if (!info || info->find("IsViewable") == std::string::npos ||
                info->find("Override Redirect State: yes") == std::string::npos)
                continue;
            int x = 0, y = 0;
            std::sscanf(info->c_str() + info->find("Absolute upper-left X:"), "Absolute upper-left X: %d",
                        &x);
            std::sscanf(info->c_str() + info->find("Absolute upper-left Y:"), "Absolute upper-left Y: %d",
                        &y);
            found.push_back(std::to_string(x) + "," + std::to_string(y) + " " + id);
        }
        return found;
    }

    // The first screenshot that shows the colour at the point, or the last one taken: the program paints
    // when it has handled what came before.
    Image screenshotShowing(int x, int y, uint32_t color) {
        Image shot;
        eventually([&] {
            shot = screenshot();
            return x < shot.width && y < shot.height && shot.at(x, y) == color;
        });
        return shot;
    }

    Image screenshot() {
        auto dump = desktop::runForOutput({"xwd", "-root", "-silent"}, environment());
        std::string error;
        auto image = dump ? desktop::decodeXwd(*dump, error) : std::nullopt;
        EXPECT_TRUE(image) << (dump ? error : "xwd failed");
        return image ? *image : Image{};
    }

    // What the program wrote within a short while, for the message of a failure.
    static std::string written(Process& program) {
        program.waitFor([](const std::string&) { return false; }, std::chrono::milliseconds(200));
        return transcript(program);
    }

    static std::string transcript(const Process& probe) {
        std::string text;
        for (const std::string& line : probe.transcript())
            text += "  " + line + "\n";
        return text;
    }

    static inline Process* server_ = nullptr;
    static inline std::string display_;
    static inline std::string missing_;
};

struct Sample {
    int x, y;
    uint32_t color;
};

void expectPixels(const Image& shot, std::initializer_list<Sample> samples) {
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    for (const Sample& s : samples)
        EXPECT_EQ(shot.at(s.x, s.y), s.color) << "at " << s.x << "," << s.y;
}

TEST_F(DesktopTest, WindowsShowTheirPixelsAtTheirScreenPlaceAndFollowTheLayer) {
    auto probe = startProbe();
    EXPECT_EQ(probe->transcript().front(), "screen 800 600");
    std::string id = openWindow(*probe, "100 80 400 310", "FF0000");
    probe->send("fill " + id + " 10 10 60 40 00FF00");
    ASSERT_TRUE(probe->waitFor([](const std::string& l) { return l == "ok fill"; }));
    expectPixels(screenshot(), {{100, 80, kRed},
                                {399, 309, kRed},
                                {99, 80, 0},
                                {400, 309, 0},
                                {100, 310, 0},
                                {110, 90, kGreen},
                                {159, 119, kGreen},
                                {160, 119, kRed},
                                {159, 120, kRed}});

    // The layer moves and sizes its window; the desktop's reports of that are not handed back to it.
    probe->send("rect " + id + " 300 200 500 260");
    probe->send("window 20 400 120 500 0000FF");
    ASSERT_TRUE(probe->waitForPrefix("window "));
    expectPixels(screenshot(), {{300, 200, kRed},
                                {499, 259, kRed},
                                {500, 259, 0},
                                {299, 200, 0},
                                {120, 100, 0},
                                {20, 400, kBlue},
                                {119, 499, kBlue}});
    for (const std::string& line : probe->transcript())
        EXPECT_TRUE(line.rfind("Moved", 0) != 0 && line.rfind("Resized", 0) != 0) << line;
}

TEST_F(DesktopTest, KeysArriveAsVirtualKeysWithTheCharactersTyped) {
    auto probe = startProbe();
    std::string id = openWindow(*probe, "0 0 200 200", "808080");
    std::string w = " w=" + id;
    struct Case {
        std::vector<std::string> xdotool;
        std::vector<std::string> lines; // in this order, other lines between them allowed
    } cases[] = {
        {{"key", "ctrl+f"}, {"KeyDown" + w + " vk=0x11 mod=2 rep=0", "KeyDown" + w + " vk=0x46 mod=2 rep=0"}},
        {{"key", "F3"}, {"KeyDown" + w + " vk=0x72 mod=0 rep=0", "KeyUp" + w + " vk=0x72 mod=0 rep=0"}},
        {{"key", "shift+a"}, {"KeyDown" + w + " vk=0x41 mod=1 rep=0", "Char" + w + " ch=0x41 mod=1"}},
        {{"key", "Next"}, {"KeyDown" + w + " vk=0x22 mod=0 rep=0"}},
        {{"key", "KP_Subtract"}, {"KeyDown" + w + " vk=0x6D mod=0 rep=0", "Char" + w + " ch=0x2D mod=0"}},
        // Characters beyond ASCII come as their Windows-1252 bytes. xdotool types them on a key it maps
        // for the moment, and the delay leaves the program the time to read that mapping.
        {{"type", "--delay", "400", "\u00E9\u20AC"},
         {"Char" + w + " ch=0xE9 mod=0", "Char" + w + " ch=0x80 mod=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdotool.back());
        xdotool(c.xdotool);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(probe->waitFor([&](const std::string& l) { return equals(l, line); }))
                << transcript(*probe);
    }

    // An Alt chord types no character (the layer makes its WM_SYSCHAR); the x after it does.
    xdotool({"key", "alt+f", "x"});
    auto typed = probe->waitForPrefix("Char");
    ASSERT_TRUE(typed) << transcript(*probe);
    EXPECT_EQ(*typed, "Char" + w + " ch=0x78 mod=0");
}

TEST_F(DesktopTest, MouseButtonsDoubleClicksAndTheWheelArriveAtScreenPoints) {
    auto probe = startProbe();
    std::string id = openWindow(*probe, "100 100 300 300", "808080");
    std::string w = " w=" + id;
    // Every second click of a quick series is a double click; the third starts again.
    xdotool({"mousemove", "150", "120", "click", "--repeat", "3", "--delay", "60", "1"});
    xdotool({"click", "3", "click", "4", "click", "5"});
    for (const std::string& line : {
             "MouseDown" + w + " x=150 y=120 b=1 clicks=1 mod=0",
             "MouseUp" + w + " x=150 y=120 b=1 clicks=1 mod=0",
             "MouseDown" + w + " x=150 y=120 b=1 clicks=2 mod=0",
             "MouseDown" + w + " x=150 y=120 b=1 clicks=1 mod=0",
             "MouseDown" + w + " x=150 y=120 b=2 clicks=1 mod=0",
             "MouseWheel" + w + " x=150 y=120 delta=120",
             "MouseWheel" + w + " x=150 y=120 delta=-120",
         })
        EXPECT_TRUE(probe->waitFor([&](const std::string& l) { return l == line; })) << line << "\n"
                                                                                     << transcript(*probe);
}

TEST_F(DesktopTest, FocusMovesBetweenTheProgramsWindowsWithoutDeactivatingIt) {
    auto probe = startProbe();
    std::string first = openWindow(*probe, "0 0 200 200", "FF0000");
    std::string second = openWindow(*probe, "300 0 500 200", "0000FF");
    probe->send("raise " + first);
    EXPECT_TRUE(probe->waitFor([&](const std::string& l) { return l == "Activated w=" + first; }));
    xdotool({"key", "a"});
    EXPECT_TRUE(
        probe->waitFor([&](const std::string& l) { return l == "Char w=" + first + " ch=0x61 mod=0"; }));
    for (const std::string& line : probe->transcript())
        EXPECT_NE(line.rfind("Deactivated", 0), 0u) << transcript(*probe);
}

TEST_F(DesktopTest, ClipboardTextGoesToAnotherProgramAndBack) {
    auto owner = startProbe();
    openWindow(*owner, "0 0 100 100", "FFFFFF");
    // "Line" CR LF, the euro sign, e acute, curly quotes: Windows-1252 bytes.
    const std::string text = "4C696E650D0A80E99394";
    owner->send("copy " + text);
    ASSERT_TRUE(owner->waitFor([](const std::string& l) { return l == "ok copy"; }));

    auto other = startProbe();
    other->send("paste");
    EXPECT_EQ(other->waitForPrefix("paste "), "paste " + text);
    other->send("copy 4261636B");
    ASSERT_TRUE(other->waitFor([](const std::string& l) { return l == "ok copy"; }));
    owner->send("paste");
    EXPECT_EQ(owner->waitForPrefix("paste "), std::string("paste 4261636B"));
}

TEST_F(DesktopTest, TerminationSignalsEndAWaitWithoutLimitAsQuit) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        auto probe = startProbe();
        probe->send("block");
        ASSERT_TRUE(probe->waitFor([](const std::string& l) { return l == "ok block"; }));
        kill(probe->pid(), signal);
        EXPECT_TRUE(probe->waitFor([](const std::string& l) { return l == "Quit w=0"; }));
        EXPECT_EQ(probe->wait(), 0);
    }
}

TEST_F(DesktopTest, AWindowOfTheWindowManagerTakesTheUsersInputAndEndsWithTheSession) {
    Process program({TESSARAL_DESKTOP_WINDOW}, environment());
    auto client = program.waitForPrefix("client ");
    ASSERT_TRUE(client) << "the program did not start";
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(client->c_str(), "client %d %d", &x, &y), 2);
    auto shot = screenshotShowing(x + 10, y + 10, 0x00A000u);
    ASSERT_GT(shot.width, x + 10);
    ASSERT_GT(shot.height, y + 10);
    EXPECT_EQ(shot.at(x, y), 0x00A000u);
    EXPECT_EQ(shot.at(x + 10, y + 10), 0x00A000u);

    xdotool({"mousemove", std::to_string(x + 20), std::to_string(y + 30), "click", "1"});
    xdotool({"key", "a", "ctrl+f"});
    xdotool({"type", "--delay", "400", "\u00E9"});
    for (const char* line : {"WM_LBUTTONDOWN 20 30", "WM_KEYDOWN 0x41", "WM_CHAR 0x61", "WM_KEYDOWN 0x46",
                             "WM_CHAR 0x06", "WM_CHAR 0xE9"})
        EXPECT_TRUE(program.waitFor([&](const std::string& l) { return l == line; })) << line << "\n"
                                                                                      << transcript(program);

    // Dragged by its caption in steps of a hand's pace, the window follows the pointer to within a step
    // (see the FIXME of the driver's motion translation).
    std::vector<std::string> drag{"mousemove", std::to_string(x + 100), std::to_string(y - 10), "mousedown",
                                  "1"};
    for (int step = 1; step <= 50; ++step)
        drag.insert(drag.end(), {"mousemove", std::to_string(x + 100 + 3 * step),
                                 std::to_string(y - 10 + 2 * step), "sleep", "0.01"});
    drag.insert(drag.end(), {"sleep", "0.3", "mouseup", "1"});
    xdotool(drag);
    auto nearEnd = [&](const std::string& l) {
        int movedX = 0, movedY = 0;
        return std::sscanf(l.c_str(), "WM_MOVE %d %d", &movedX, &movedY) == 2 &&
               std::abs(movedX - (x + 150)) <= 3 && std::abs(movedY - (y + 100)) <= 2;
    };
    EXPECT_TRUE(program.waitFor(nearEnd)) << transcript(program);
    shot = screenshotShowing(x + 155, y + 105, 0x00A000u);
    EXPECT_EQ(shot.at(x + 155, y + 105), 0x00A000u);
    EXPECT_EQ(shot.at(x, y), 0u);

    kill(program.pid(), SIGTERM);
    EXPECT_TRUE(program.waitFor([](const std::string& l) { return l == "WM_DESTROY"; }));
    EXPECT_EQ(program.wait(), 0);
}

// The viewer itself on the desktop host: its frame comes up where its settings put it, with its caption,
// keys reach the active document, and Alt+F4 ends it with its settings written.
TEST_F(DesktopTest, TheViewerShowsItsFilesFollowsTheKeysAndQuits) {
    const ViewerFolder folder;
    std::string lines;
    for (int i = 1; i <= 200; ++i)
        lines += "line " + std::to_string(i) + "\n";
    folder.write("long.txt", lines);
    folder.write("a.txt", "alpha\n");
    auto env = viewerEnvironment(folder);
    Process viewer({TESSARAL_VIEWER, folder.file("a.txt"), folder.file("long.txt")}, env, true);
    ASSERT_TRUE(viewer.started());

    const std::string window = windowNamed("Orvane Rova Varuer");
    ASSERT_FALSE(window.empty()) << "the viewer's window did not appear\n" << written(viewer);
    EXPECT_EQ(desktop::runForOutput({"xdotool", "getwindowname", window}, environment()),
              std::string("Orvane Rova Varuer\n"));
    auto geometry = desktop::runForOutput({"xdotool", "getwindowgeometry", window}, environment());
    ASSERT_TRUE(geometry);
    EXPECT_NE(geometry->find("Position: 40,30"), std::string::npos) << *geometry;
    EXPECT_NE(geometry->find("Geometry: 500x300"), std::string::npos) << *geometry;

    // The active caption's dark blue once the frame has painted.
    constexpr uint32_t activeCaption = 0x000080;
    Image shot = screenshotShowing(40 + 60, 30 + 12, activeCaption);
    ASSERT_EQ(shot.at(40 + 60, 30 + 12), activeCaption);

    // The area of the documents, above the status bar, once two screenshots in a row show the same there.
    auto documentArea = [](const Image& image) {
        std::vector<uint32_t> pixels;
        for (int y = 30 + 60; y < 30 + 220; ++y)
            for (int x = 40; x < 40 + 400; ++x)
                pixels.push_back(image.at(x, y));
        return pixels;
    };
    std::vector<uint32_t> before = documentArea(shot);
    eventually([&] {
        std::vector<uint32_t> now = documentArea(screenshot());
        bool same = now == before;
        before = now;
        return same;
    });
    // Ctrl+End shows the last page of the active file.
    ASSERT_TRUE(getsTheFocus(window)) << "the frame did not get the focus";
    xdotool({"key", "ctrl+End"});
    bool changed = eventually([&] { return documentArea(screenshot()) != before; });
    EXPECT_TRUE(changed) << "Ctrl+End changed nothing on the screen";

    xdotool({"key", "alt+F4"});
    std::optional<int> status = viewer.wait();
    EXPECT_EQ(status, 0) << written(viewer);
    std::string text = test_support::readFile(folder.file("tessaral.ini"));
    EXPECT_NE(text.find("[Editor]\nName=Notepad\n"), std::string::npos) << text;
}

// Menus pop up as windows the window manager leaves alone, without the focus; dialogs are dialogs of their
// frame, so that a window manager keeps them above it.
TEST_F(DesktopTest, MenusPopUpBesideTheWindowManagerAndDialogsBelongToTheirFrame) {
    const ViewerFolder folder;
    folder.write("a.txt", "alpha\n");
    auto env = viewerEnvironment(folder);
    Process viewer({TESSARAL_VIEWER, folder.file("a.txt")}, env, true);
    const std::string frame = windowNamed("Orvane Rova Varuer");
    ASSERT_FALSE(frame.empty()) << "the viewer's window did not appear\n" << written(viewer);
    const unsigned long frameId = std::stoul(frame);
    ASSERT_TRUE(getsTheFocus(frame)) << "the frame did not get the focus";

    xdotool({"key", "alt+f"});
    std::vector<std::string> popups;
    eventually([&] {
        popups = overrideRedirectWindows();
        return !popups.empty();
    });
    ASSERT_EQ(popups.size(), 1u) << "the File menu is no window of its own\n" << written(viewer);
    // Below the File title of the menu bar, inside the frame's left edge.
    int x = 0, y = 0;
    std::sscanf(popups[0].c_str(), "%d,%d", &x, &y);
    EXPECT_GE(x, 40);
    EXPECT_LT(x, 60);
    EXPECT_GT(y, 30 + 20);
    EXPECT_LT(y, 30 + 60);
    const std::string popup = popups[0].substr(popups[0].find(' ') + 1);
    EXPECT_NE(property(popup, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_POPUP_MENU"),
              std::string::npos);
    EXPECT_EQ(focusedWindow(), frameId) << "the menu took the focus";

    xdotool({"key", "Escape", "Escape", "ctrl+f"});
    const std::string find = windowNamed("Find");
    ASSERT_FALSE(find.empty()) << "the Find dialog did not appear\n" << written(viewer);
    EXPECT_TRUE(overrideRedirectWindows().empty()) << "the menu stayed";
    EXPECT_NE(property(find, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos);
    std::string owner = property(find, "WM_TRANSIENT_FOR");
    EXPECT_NE(owner.find("window id # 0x"), std::string::npos) << owner;
    EXPECT_EQ(std::stoul(owner.substr(owner.find("0x")), nullptr, 16), frameId) << owner;

    xdotool({"key", "Escape", "alt+F4"});
    EXPECT_EQ(viewer.wait(), 0) << written(viewer);
}

// Dragging the frame by its caption writes its new place into the settings at once, while the viewer runs,
// so that a session that ends without a proper exit still keeps it.
TEST_F(DesktopTest, MovingTheFrameWritesItsPlaceAtOnce) {
    const ViewerFolder folder;
    auto env = viewerEnvironment(folder);
    Process viewer({TESSARAL_VIEWER}, env, true);
    const std::string frame = windowNamed("Orvane Rova Varuer");
    ASSERT_FALSE(frame.empty()) << "the viewer's window did not appear\n" << written(viewer);
    screenshotShowing(40 + 60, 30 + 12, 0x000080); // the active caption, once the frame has painted

    std::vector<std::string> drag{"mousemove", "240", "40", "mousedown", "1"};
    for (int step = 1; step <= 30; ++step)
        drag.insert(drag.end(), {"mousemove", std::to_string(240 + 2 * step), std::to_string(40 + 3 * step),
                                 "sleep", "0.01"});
    drag.insert(drag.end(), {"sleep", "0.3", "mouseup", "1"});
    xdotool(drag);

    // The settings file, read while the frame still stands where the drag left it, says where that is.
    std::string place, text;
    eventually([&] {
        text = test_support::readFile(folder.file("tessaral.ini"));
        auto geometry = desktop::runForOutput({"xdotool", "getwindowgeometry", frame}, environment());
        int x = 0, y = 0;
        size_t at = geometry ? geometry->find("Position: ") : std::string::npos;
        if (at != std::string::npos && std::sscanf(geometry->c_str() + at, "Position: %d,%d", &x, &y) == 2)
            place = "TopLeftx=" + std::to_string(x) + "\nTopLefty=" + std::to_string(y) + "\n";
        return x > 40 && text.find(place) != std::string::npos;
    });
    EXPECT_NE(place, "TopLeftx=40\nTopLefty=30\n") << "the drag did not move the frame";
    EXPECT_NE(text.find(place), std::string::npos) << "wanted " << place << "in\n" << text;

    xdotool({"key", "alt+F4"});
    EXPECT_EQ(viewer.wait(), 0) << written(viewer);
}

// Started minimised on a display without a window manager, the frame is its icon at the bottom left of the
// screen, and a double click on the icon brings it back to its place, painted.
TEST_F(DesktopTest, TheMinimisedFrameComesBackFromItsIconWithoutAWindowManager) {
    const ViewerFolder folder;
    auto env = viewerEnvironment(folder);
    Process viewer({TESSARAL_VIEWER, "--iconic"}, env, true);
    const std::string frame = windowNamed("Orvane Rova Varuer");
    ASSERT_FALSE(frame.empty()) << "the viewer's window did not appear\n" << written(viewer);
    auto place = [&] {
        auto geometry = desktop::runForOutput({"xdotool", "getwindowgeometry", frame}, environment());
        int x = 0, y = 0, width = 0, height = 0;
        size_t at = geometry ? geometry->find("Position: ") : std::string::npos;
        if (at != std::string::npos)
            std::sscanf(geometry->c_str() + at, "Position: %d,%d (screen: %*d) Geometry: %dx%d", &x, &y,
                        &width, &height);
        return std::vector<int>{x, y, width, height};
    };
    std::vector<int> icon;
    eventually([&] {
        icon = place();
        return icon[1] >= 500;
    });
    ASSERT_LT(icon[0], 40) << "the icon is not at the bottom left";
    ASSERT_GT(icon[1], 500) << "the icon is not at the bottom left";
    ASSERT_LT(icon[2], 100);
    // The icon lies on the desktop's colour once it is on the screen.
    constexpr uint32_t desktopColour = 0xC0C0C0;
    Image drawn = screenshotShowing(icon[0] + 1, icon[1] + 1, desktopColour);
    ASSERT_EQ(drawn.at(icon[0] + 1, icon[1] + 1), desktopColour) << "the icon is not shown";

    xdotool({"mousemove", std::to_string(icon[0] + icon[2] / 2), std::to_string(icon[1] + icon[3] / 2),
             "click", "--repeat", "2", "--delay", "80", "1"});
    Image shot = screenshotShowing(40 + 60, 30 + 12, 0x000080); // the active caption
    EXPECT_EQ(shot.at(40 + 60, 30 + 12), 0x000080u) << "the frame did not come back painted\n"
                                                    << written(viewer);
    EXPECT_EQ(place(), (std::vector<int>{40, 30, 500, 300}));

    xdotool({"key", "alt+F4"});
    EXPECT_EQ(viewer.wait(), 0) << written(viewer);
}

// A display server that goes away under the viewer, as when the session's X server ends abruptly, ends the
// viewer instead of leaving it behind, busy; also while a message box is shown, whose window SDL would wait
// for to unmap.
TEST_F(DesktopTest, LosingTheDisplayEndsTheViewer) {
    auto server = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        std::map<std::string, std::string>{});
    auto number = server->waitFor([](const std::string& line) { return !line.empty(); });
    ASSERT_TRUE(number) << "the second Xvfb did not start";
    const ViewerFolder folder;
    folder.write("a.txt", "alpha\n");
    auto env = viewerEnvironment(folder);
    env["DISPLAY"] = ":" + *number;
    Process viewer({TESSARAL_VIEWER, folder.file("a.txt")}, env, true);
    // The ids of the windows with the title on that display, once there are more than given.
    auto windowsNamed = [&](const std::string& title, size_t more) {
        std::vector<std::string> ids;
        eventually([&] {
            ids.clear();
            auto found = desktop::runForOutput({"xdotool", "search", "--name", "^" + title + "$"}, env);
            std::istringstream lines(found ? *found : "");
            for (std::string id; std::getline(lines, id);)
                ids.push_back(id);
            return ids.size() > more;
        });
        return ids;
    };
    ASSERT_FALSE(windowsNamed("Orvane Rova Varuer", 0).empty()) << "no viewer\n" << written(viewer);
    ASSERT_TRUE(desktop::runForOutput({"xdotool", "key", "ctrl+f"}, env));
    const std::vector<std::string> dialog = windowsNamed("Find", 0);
    ASSERT_FALSE(dialog.empty()) << "no Find dialog\n" << written(viewer);
    ASSERT_TRUE(desktop::runForOutput({"xdotool", "type", "zzz"}, env));
    ASSERT_TRUE(desktop::runForOutput({"xdotool", "key", "Return"}, env));
    // The box "zzz" not found: a new window captioned like the dialog.
    bool boxShown = eventually([&] {
        for (const std::string& id : windowsNamed("Find", 0))
            if (std::find(dialog.begin(), dialog.end(), id) == dialog.end()) return true;
        return false;
    });
    ASSERT_TRUE(boxShown) << "no message box\n" << written(viewer);

    server.reset();
    EXPECT_TRUE(viewer.wait(kPatience)) << "the viewer outlived its display\n" << transcript(viewer);
}

// The program's start-up chooses the desktop host and fails clearly without a display.
TEST(DesktopHost, WithoutADisplayTheReasonNamesTheHeadlessOption) {
    Process program({TESSARAL_DESKTOP_WINDOW},
                    {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, true);
    auto line = program.waitForPrefix("desktop_window: ");
    ASSERT_TRUE(line);
    EXPECT_NE(line->find("no display"), std::string::npos) << *line;
    EXPECT_NE(line->find("--headless"), std::string::npos) << *line;
    EXPECT_EQ(program.wait(), 2);
}

} // namespace
