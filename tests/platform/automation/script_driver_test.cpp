/*
 * Plays scripts on the headless host against a small two-window program and checks what reached
 * the program and what the screen shows. RunningProgram points the global at its state and creates
 * the windows; the window procedures then append to the log as messages arrive. Tests call
 * host.play and compare the log, the dumps, the error output or single pixels. The host has to
 * exist before the program starts and outlive it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/user/message_box_record.h"
#include "tests/platform/host/headless_host.h"

using platform::testing::HeadlessHost;
using ::testing::HasSubstr;

namespace {

// A small program of the layer's own: a main window "Script Test" with a File menu (Open... 100, a
// separator, Exit 101 greyed) and a child pane of id 7 that paints "Hello" and records what reaches it.
// Closing the main window asks in a message box and leaves the window open.
struct Program {
    // Entries stand in order of arrival, and several tests compare the whole list, so logging one
    // more message here changes their expected values.
    std::vector<std::string> log;
    HWND main = 0;
    HWND pane = 0;
};
// The window procedures find their state through this pointer and do not check it for null.
// RunningProgram sets and clears it, so only one can be alive at a time.
Program* program = nullptr;

std::string pointText(LPARAM lParam) {
    POINT p = MAKEPOINT(lParam);
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

LRESULT mainProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        // The time is the host's clock in milliseconds, which lets a test expect exact values such
        // as "timer 100".
        program->log.push_back("timer " + std::to_string(GetCurrentTime()));
        return 0;
    case WM_COMMAND:
        program->log.push_back("command " + std::to_string(wParam));
        return 0;
    case WM_INITMENUPOPUP:
        program->log.push_back("initmenupopup");
        return 0;
    case WM_CLOSE:
        program->log.push_back("close");
        // MessageBox returns only once the box is answered, so "close" is logged before the box
        // shows and "answer" after it. Returning 0 without DefWindowProc is what leaves the window
        // open.
        program->log.push_back("answer " +
                               std::to_string(MessageBox(w, "Close it?", "Script Test", MB_YESNO)));
        return 0;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

LRESULT paneProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(w, &paint);
        TextOut(dc, 2, 2, "Hello", 5);
        EndPaint(w, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        program->log.push_back("press " + pointText(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        program->log.push_back("dblclick " + pointText(lParam));
        return 0;
    case WM_RBUTTONUP:
        program->log.push_back("right " + pointText(lParam));
        return 0;
    case WM_CHAR:
        program->log.push_back(std::string("char ") + static_cast<char>(wParam));
        return 0;
    case WM_KEYDOWN:
    // A key pressed with Alt held arrives as WM_SYSKEYDOWN, so Alt+F3 needs this second label.
    case WM_SYSKEYDOWN:
        // The script goes on while this call waits: its next lines act on the box, and the entry
        // is logged once the box closes.
        if (wParam == VK_F5)
            program->log.push_back("box " +
                                   std::to_string(MessageBox(w, "Go on?", "Script Test", MB_OKCANCEL)));
        // GetKeyState sets the high bit for a key that is down, which makes its result negative.
        if (wParam == VK_F3) program->log.push_back(GetKeyState(VK_MENU) < 0 ? "Alt+F3" : "F3");
        return 0;
    case WM_DROPFILES:
        program->log.push_back("dropped");
        return 0;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

void registerClass(const char* name, WNDPROC procedure, UINT style = 0) {
    WNDCLASS c{};
    c.style = style;
    c.lpfnWndProc = procedure;
    // A class may name a system colour as its brush by the colour's index plus one. The screenshot
    // test relies on this fill when it looks for COLOR_WINDOW in the pane.
    c.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = name;
    RegisterClass(&c);
}

// Starts the program on the host that is installed; stops it at the end of the scope.
struct RunningProgram {
    Program state;

    RunningProgram() {
        // Comes before the windows are created, because their procedures use the pointer.
        program = &state;
        registerClass("ScriptTestMain", mainProc);
        // Without CS_DBLCLKS the second press of a double click would arrive as another
        // WM_LBUTTONDOWN.
        registerClass("ScriptTestPane", paneProc, CS_DBLCLKS);
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...\tCtrl+O");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 101, "E&xit");
        HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        state.main = CreateWindow("ScriptTestMain", "Script Test", WS_OVERLAPPEDWINDOW, 20, 10, 400, 300, 0,
                                  bar, 0, nullptr);
        // For a child window the menu argument carries its id. Scripts name the pane by it, as in
        // click "Script Test" 7.
        state.pane = CreateWindow("ScriptTestPane", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, state.main,
                                  static_cast<HMENU>(7), 0, nullptr);
        ShowWindow(state.main, SW_SHOWNORMAL);
        UpdateWindow(state.main);
        // Typed characters and keys go to the window with the focus, and the pane is the one that
        // logs them.
        SetFocus(state.pane);
    }
    ~RunningProgram() {
        // The window can be gone already when the host has closed the program. Windows go before
        // their classes, and the pointer is cleared last because destroying a window still sends
        // it messages.
        if (IsWindow(state.main)) DestroyWindow(state.main);
        for (const char* name : {"ScriptTestMain", "ScriptTestPane"})
            UnregisterClass(name, 0);
        program = nullptr;
    }
};

struct ScriptDriver : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the host is there before the
    // program creates windows and until it has destroyed them.
    HeadlessHost host{SIZE{640, 480}};
    RunningProgram running;
    Program& state = running.state;

    // Gives the screen position of the pane's client corner. It is asked for rather than written
    // down because the main window's frame, caption and menu bar shift it.
    POINT paneOrigin() const {
        POINT p{0, 0};
        ClientToScreen(state.pane, &p);
        return p;
    }

    static std::string rectText(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    }
};

} // namespace

TEST_F(ScriptDriver, MouseAndKeysReachTheProgram) {
    POINT o = paneOrigin();
    std::string x = std::to_string(o.x + 5), y = std::to_string(o.y + 6);
    // The click lands 5,6 inside the pane. The double click names the control and hits its middle,
    // 100,50 of 200 by 100, logging a plain press first and then the double click.
    host.play("click " + x + " " + y + "\ndblclick \"Script Test\" 7\nrclick " + x + " " + y +
              "\ntype oK\nkey F3 Alt+F3\n");
    EXPECT_FALSE(host.failed());
    EXPECT_EQ(state.log, (std::vector<std::string>{"press 5,6", "press 100,50", "dblclick 100,50",
                                                   "right 5,6", "char o", "char K", "F3", "Alt+F3"}));
}

TEST_F(ScriptDriver, MenuChoicesByTheirTexts) {
    // The choice matches "&Open...\tCtrl+O" despite the lower case and the missing ampersand, dots
    // and shortcut.
    host.play("menu file > open\n");
    EXPECT_FALSE(host.failed());
    EXPECT_EQ(state.log, (std::vector<std::string>{"initmenupopup", "command 100"}));

    state.log.clear();
    ::testing::internal::CaptureStderr();
    // The greyed item ends the script, so the valid Open line after it is not played. Only
    // commands are ruled out below, since opening the menu may itself leave an entry.
    host.play("menu File > Exit\nmenu File > Open\n");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("\"Exit\" is greyed"));
    EXPECT_TRUE(host.failed());
    EXPECT_THAT(state.log, ::testing::Not(::testing::Contains(::testing::StartsWith("command"))));
}

TEST_F(ScriptDriver, MessageBoxesTakeTheScriptsInputAndShowInTheDump) {
    // The dump is taken while the box is up. Enter then presses the default button, OK, whose
    // value is the 1 in the log.
    host.play("key F5\ndump\nkey Enter\n");
    ASSERT_EQ(host.dumps().size(), 1u);
    EXPECT_THAT(host.dumps()[0], HasSubstr("\nbox \"Script Test\" \"Go on?\"\nend\n"));
    EXPECT_EQ(state.log, (std::vector<std::string>{"box 1"}));
    EXPECT_THAT(host.dump(), ::testing::Not(HasSubstr("box ")));
}

TEST_F(ScriptDriver, TimersFireInOrderDuringAWait) {
    SetTimer(state.main, 1, 100, nullptr);
    // A 100 ms timer comes due at 100, 200 and 300 within the wait; the next would be at 400. The
    // clock stops at exactly 350.
    host.play("wait 350\n");
    EXPECT_EQ(state.log, (std::vector<std::string>{"timer 100", "timer 200", "timer 300"}));
    EXPECT_EQ(GetCurrentTime(), 350u);
}

TEST_F(ScriptDriver, AMissingControlFailsTheScript) {
    ::testing::internal::CaptureStderr();
    // The pane has id 7, so 8 finds nothing. The empty log shows that the type line after the
    // failure was not played.
    host.play("click \"Script Test\" 8\ntype never\n");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("shows no control 8"));
    EXPECT_TRUE(host.failed());
    EXPECT_TRUE(state.log.empty());
}

TEST_F(ScriptDriver, DumpShowsWindowsChildrenAndText) {
    POINT o = paneOrigin();
    std::string main = rectText(state.main), pane = rectText(state.pane);
    host.play("dump\n");
    ASSERT_EQ(host.dumps().size(), 1u);
    const std::string& dump = host.dumps()[0];
    // Menu texts appear without their ampersands and with the tab written as \t. Any change to the
    // dump's layout has to be matched here.
    EXPECT_THAT(dump, ::testing::StartsWith("screen 640 480 time 0\nwindow \"Script Test\" " + main +
                                            " enabled active\n  menu \"File\" enabled\n"
                                            "    item 100 \"Open...\\tCtrl+O\" enabled\n    separator\n"
                                            "    item 101 \"Exit\" greyed\n  child ScriptTestPane 7 \"\" " +
                                            pane + " enabled focused\n"));
    // The pane paints at 2,2 of its client area, so the text is listed at the pane's screen origin
    // plus 2.
    EXPECT_THAT(dump, HasSubstr("  text " + std::to_string(o.x + 2) + " " + std::to_string(o.y + 2)));
    EXPECT_THAT(dump, HasSubstr(" \"Hello\"\n"));
    EXPECT_THAT(dump, ::testing::EndsWith("end\n"));
    EXPECT_EQ(host.dump(), dump); // the same screen dumps the same
}

TEST_F(ScriptDriver, DumpNamesTheMessageBoxesShown) {
    // Records the box directly, without MessageBox, so nothing waits for an answer. The matching
    // leave call is what takes it out of the dump again.
    platform::user::enterMessageBox(state.main, "Viewer", "\"x\" not found");
    EXPECT_THAT(host.dump(), HasSubstr("\nbox \"Viewer\" \"\\\"x\\\" not found\"\nend\n"));
    platform::user::leaveMessageBox(state.main);
    EXPECT_THAT(host.dump(), ::testing::Not(HasSubstr("box ")));
}

TEST_F(ScriptDriver, ScreenshotsShowWindowsOverTheDesktop) {
    auto path = (std::filesystem::temp_directory_path() / "tessaral_script_driver_shot.png").string();
    host.play("shot " + path + "\n");
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    // The main window covers 20,10 to 420,310, so the last pixel of the 640 by 480 screen shows
    // the desktop.
    EXPECT_EQ(host.pixel(639, 479), platform::host::pixelFromColor(GetSysColor(COLOR_BACKGROUND)));
    POINT o = paneOrigin();
    // 150,80 lies inside the 200 by 100 pane and away from "Hello" in its corner.
    EXPECT_EQ(host.pixel(o.x + 150, o.y + 80), platform::host::pixelFromColor(GetSysColor(COLOR_WINDOW)));
}

TEST(ScriptDriverEnd, ClosesTheProgramAsAUserWould) {
    // Builds its own host rather than using the fixture, whose host is made without CloseProgram.
    // The empty script goes straight to the closing: the box is answered Yes, and the window ends
    // up destroyed although WM_CLOSE leaves it open.
    HeadlessHost host(SIZE{640, 480}, HeadlessHost::End::CloseProgram);
    RunningProgram running;
    EXPECT_EQ(host.play(""), 0);
    EXPECT_EQ(running.state.log, (std::vector<std::string>{"close", "answer " + std::to_string(IDYES)}));
    EXPECT_FALSE(IsWindow(running.state.main));
}
