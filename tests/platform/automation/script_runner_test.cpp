/*
 * Checks how a script of text lines becomes the stream of input events a program would receive.
 * The fixture parses the text, builds a runner on a headless desktop and a fake desk, and pulls
 * events one at a time with next. The desk resolves window targets and records menu choices and
 * screenshots, while dumps arrive through the output callback. A false result from next means that
 * call gave no event, so the tests tell a wait from the end by the count that the end callback
 * raises. Time is the desktop's own clock, so waits can be checked exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/api/user.h"
#include "platform/automation/script_runner.h"
#include "platform/host/headless/headless.h"

using namespace platform::automation;
using namespace platform::host;
using ::testing::HasSubstr;

namespace {

// Answers the runner as the window manager would for a screen with one window "Find" whose control 1
// sits at (50, 60); a menu item "Greyed" is refused.
class FakeDesk : public ScriptDesk {
public:
    // Plain points pass through unchanged. "Find" as a window gives its own point, so its kind is
    // tested before the control id. Anything else fills error, which the runner prints after the
    // script name and line.
    std::optional<POINT> pointOf(const Target& target, std::string& error) override {
        if (target.kind == Target::Kind::Point)
            return POINT{static_cast<int16_t>(target.x), static_cast<int16_t>(target.y)};
        if (target.caption == "Find" && target.kind == Target::Kind::Window) return POINT{40, 10};
        if (target.caption == "Find" && target.id == 1) return POINT{50, 60};
        error = "no window";
        return std::nullopt;
    }
    bool chooseMenu(const std::vector<std::string>& path, std::string& error) override {
        // The path is recorded before it is judged, so a refused choice is in the list too. The
        // path must hold at least one item, because back() is read next.
        menus.push_back(path);
        if (path.back() != "Greyed") return true;
        error = "greyed";
        return false;
    }
    // The running number makes each dump's text distinct, so the collected output shows the order
    // as well as the count.
    std::string dumpText() override { return "dump " + std::to_string(++dumps) + "\n"; }
    bool writeShot(const std::string& path, std::string&) override {
        shots.push_back(path);
        return true;
    }

    std::vector<std::vector<std::string>> menus;
    std::vector<std::string> shots;
    int dumps = 0;
};

constexpr uint32_t forever = 0xFFFFFFFF;

struct RunnerTest : ::testing::Test {
    HeadlessDriver desktop{SIZE{200, 100}};
    FakeDesk desk;
    std::vector<std::string> output;
    int ends = 0;

    // A runner that counts the ends of its script, or with closing, one that closes the program.
    ScriptRunner runner(const std::string& text, bool closing = false) {
        std::string error;
        auto script = parseScript(text, "t.script", error);
        EXPECT_TRUE(script) << error;
        // Left empty for a closing runner, so ends never changes there. The events helper relies
        // on that count, so tests of closing call next themselves.
        ScriptEnd atEnd;
        if (!closing) atEnd = [this] { ++ends; };
        return ScriptRunner(desktop, desk, script ? *script : Script{}, std::move(atEnd),
                            [this](const std::string& s) { output.push_back(s); });
    }

    // Every event up to the script's end, the waits that gave none written as "-".
    std::vector<std::string> events(ScriptRunner& r, uint32_t timeout = forever) {
        std::vector<std::string> seen;
        // Comparing with the count at entry, not with zero, lets one test collect events several
        // times: the appended script raises ends from 1 to 2.
        int before = ends;
        // Bounds the loop, so a script that never reaches its end fails the test instead of
        // hanging it.
        for (int guard = 0; guard < 200; ++guard) {
            Event e;
            bool got = r.next(e, timeout);
            // Checked before recording, so the call that reaches the end adds nothing to the list,
            // not even "-".
            if (ends > before) return seen;
            seen.push_back(got ? describe(e) : "-");
        }
        ADD_FAILURE() << "the script does not end";
        return seen;
    }

    static std::string describe(const Event& e) {
        // Modifiers are appended as a number and left out when zero: a move with Shift held reads
        // "move 50,60/1".
        auto mods = [&] { return e.modifiers ? "/" + std::to_string(e.modifiers) : std::string(); };
        switch (e.kind) {
        case EventKind::KeyDown:
            return "down " + std::to_string(e.virtualKey) + mods();
        case EventKind::KeyUp:
            return "up " + std::to_string(e.virtualKey) + mods();
        case EventKind::Char:
            return std::string("char ") + e.character + mods();
        case EventKind::MouseMove:
            return "move " + std::to_string(e.x) + "," + std::to_string(e.y) + mods();
        case EventKind::MouseDown:
            // Button, then click count, then position: "press1x2 10,20" is the second press of a
            // double click with button 1.
            return "press" + std::to_string(e.button) + "x" + std::to_string(e.clicks) + " " +
                   std::to_string(e.x) + "," + std::to_string(e.y) + mods();
        case EventKind::MouseUp:
            return "release" + std::to_string(e.button) + mods();
        case EventKind::DropFiles:
            return "drop " + std::to_string(e.files.size());
        case EventKind::CloseRequested:
            return "close " + std::to_string(e.window);
        default:
            return "other";
        }
    }

    // Each new window is raised above the earlier ones, so the order of calls in a test sets which
    // window is on top where they overlap.
    WindowId shownWindow(const RECT& r) {
        WindowId id = desktop.createWindow(r, "w", WindowKind::Ordinary, 0);
        desktop.showWindow(id, true);
        desktop.raiseWindow(id);
        return id;
    }
};

// Must build the same text as describe does for key events, since the expected lists are compared
// as strings.
std::string key(const char* kind, UINT vk, int modifiers = 0) {
    return std::string(kind) + " " + std::to_string(vk) + (modifiers ? "/" + std::to_string(modifiers) : "");
}

} // namespace

// A modifier's own press already carries its flag and its release no longer does. Releases run in
// reverse: after Ctrl+Shift+Tab, Shift goes up with Ctrl still flagged, then Ctrl goes up with
// none. Alt alone is treated as a key of its own.
TEST_F(RunnerTest, ChordsPressModifiersAroundTheKey) {
    auto r = runner("key Ctrl+F Alt\nkey Ctrl+Shift+Tab");
    EXPECT_EQ(events(r),
              (std::vector<std::string>{
                  key("down", VK_CONTROL, CtrlDown), key("down", 'F', CtrlDown), key("up", 'F', CtrlDown),
                  key("up", VK_CONTROL), key("down", VK_MENU, AltDown), key("up", VK_MENU),
                  key("down", VK_CONTROL, CtrlDown), key("down", VK_SHIFT, CtrlDown | ShiftDown),
                  key("down", VK_TAB, CtrlDown | ShiftDown), key("up", VK_TAB, CtrlDown | ShiftDown),
                  key("up", VK_SHIFT, CtrlDown), key("up", VK_CONTROL)}));
}

TEST_F(RunnerTest, TypedTextSendsKeysAndCharacters) {
    // The last two bytes are one UTF-8 letter, which arrives as the single character E9 with no
    // key press around it.
    auto r = runner("type aB\xC3\xA9");
    EXPECT_EQ(events(r), (std::vector<std::string>{
                             key("down", 'A'), "char a", key("up", 'A'), key("down", VK_SHIFT, ShiftDown),
                             key("down", 'B', ShiftDown), "char B/1", key("up", 'B', ShiftDown),
                             key("up", VK_SHIFT), "char \xE9"}));
}

TEST_F(RunnerTest, MouseCommandsMoveThePointerOnlyWhenItMoves) {
    // The double click starts where the pointer already is, so no move precedes it, and its count
    // starts again at 1 despite the click before. The release at 3 4 needs no move either.
    auto r = runner("click 10 20\ndblclick 10 20\nrclick Shift \"Find\" 1\npress 1 2\nmove 3 4\nrelease 3 4");
    EXPECT_EQ(events(r), (std::vector<std::string>{"move 10,20", "press1x1 10,20", "release1",
                                                   "press1x1 10,20", "release1", "press1x2 10,20", "release1",
                                                   key("down", VK_SHIFT, ShiftDown), "move 50,60/1",
                                                   "press2x1 50,60/1", "release2/1", key("up", VK_SHIFT),
                                                   "move 1,2", "press1x1 1,2", "move 3,4", "release1"}));
}

TEST_F(RunnerTest, EventsGoToTheWindowUnderThePointerOrWithTheKeyboard) {
    WindowId back = shownWindow(RECT{0, 0, 100, 100});
    WindowId front = shownWindow(RECT{50, 0, 150, 100});
    auto r = runner("click 20 20\nkey Enter\ndrop 120 5 a.txt /tmp/b.txt\nclick 190 90");
    std::vector<WindowId> windows;
    std::vector<std::string> files;
    for (Event e; r.next(e, forever);) {
        windows.push_back(e.window);
        if (e.kind == EventKind::DropFiles) files = e.files;
    }
    // The click at 20,20 hits only the back window, yet Enter goes to the front one, which was
    // raised last. The drop at 120,5 lies in the front window alone, and 190,90 is outside both,
    // giving window 0.
    EXPECT_EQ(windows, (std::vector<WindowId>{back, back, back, front, front, front, 0, 0, 0}));
    EXPECT_EQ(files,
              (std::vector<std::string>{(std::filesystem::current_path() / "a.txt").string(), "/tmp/b.txt"}));
}

TEST_F(RunnerTest, WaitsMoveTheClockByAtMostEachTimeout) {
    auto r = runner("wait 250\nkey Enter\nwait 1000");
    Event e;
    EXPECT_FALSE(r.next(e, 0)); // a poll does not move the clock
    EXPECT_EQ(desktop.now(), 0u);
    EXPECT_FALSE(r.next(e, 100));
    EXPECT_EQ(desktop.now(), 100u);
    EXPECT_FALSE(r.next(e, 100));
    EXPECT_FALSE(r.next(e, 100)); // the wait ends at 250; the program sees what became due first
    EXPECT_EQ(desktop.now(), 250u);
    ASSERT_TRUE(r.next(e, 100));
    EXPECT_EQ(e.kind, EventKind::KeyDown);
    EXPECT_TRUE(r.next(e, 100));
    // One unlimited call covers the whole second wait, from 250 to 1250. The end is not reported
    // until the following call.
    EXPECT_FALSE(r.next(e, forever));
    EXPECT_EQ(desktop.now(), 1250u);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(r.next(e, forever));
    EXPECT_EQ(ends, 1);
}

TEST_F(RunnerTest, DumpsShotsAndMenusRunWhenTheProgramWaits) {
    auto r = runner("dump\nshot a.png\nmenu File > Open\ndump");
    EXPECT_EQ(events(r), (std::vector<std::string>{"-"})); // the menu choice leaves the program work to do
    EXPECT_EQ(output, (std::vector<std::string>{"dump 1\n", "dump 2\n"}));
    EXPECT_EQ(desk.shots, (std::vector<std::string>{"a.png"}));
    EXPECT_EQ(desk.menus, (std::vector<std::vector<std::string>>{{"File", "Open"}}));
}

TEST_F(RunnerTest, AFailedLineSkipsTheRestOfTheScript) {
    auto r = runner("key Enter\nmenu Edit > Greyed\nkey Tab\nclick \"Nothing\" 3");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(events(r), (std::vector<std::string>{key("down", VK_RETURN), key("up", VK_RETURN), "-"}));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("t.script:2: greyed"));
    EXPECT_TRUE(r.failed());

    // Here the failure and the end fall within one call, so the list is empty, whereas the refused
    // menu above gave a "-" first.
    auto missing = runner("click \"Nothing\" 3\nkey Tab");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(events(missing).empty());
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("t.script:1: no window"));
}

TEST_F(RunnerTest, TheEndClosesTheActiveWindowAndAnswersItsBoxes) {
    shownWindow(RECT{0, 0, 50, 50});
    WindowId frame = shownWindow(RECT{0, 0, 200, 100});
    auto r = runner("", true);
    Event e;
    ASSERT_TRUE(r.next(e, forever));
    EXPECT_EQ(describe(e), "close " + std::to_string(frame));

    WindowId box = shownWindow(RECT{50, 20, 150, 80}); // the program asks something before it closes
    ASSERT_TRUE(r.next(e, forever));
    EXPECT_EQ(describe(e), key("down", VK_RETURN));
    EXPECT_EQ(e.window, box);
    ASSERT_TRUE(r.next(e, forever));
    EXPECT_EQ(describe(e), key("up", VK_RETURN));

    // Only the box goes. The frame, already asked to close, remains, and the next event is Quit,
    // not a second close request.
    desktop.destroyWindow(box);
    ASSERT_TRUE(r.next(e, forever)); // the older window is still there: the program is asked to quit
    EXPECT_EQ(e.kind, EventKind::Quit);
}

TEST_F(RunnerTest, AppendedLinesRunAfterTheEnd) {
    auto r = runner("key A");
    EXPECT_EQ(events(r).size(), 2u);
    std::string error;
    r.append(*parseScript("key B", "more", error));
    EXPECT_EQ(events(r), (std::vector<std::string>{key("down", 'B'), key("up", 'B')}));
}
