/*
 * Runs the framework's windows on a headless host and checks class registration, message and
 * command bindings, colours, erasing, layout, deletion order and scroll positions. The fixture
 * makes a new Application for each test, and the windows live inside the test body, so they are
 * gone before TearDown deletes the application. Messages go in through SendMessage, and small
 * helper classes log what arrives, so a test can compare the order of calls as well as their
 * effect. Destructors report through one file-wide pointer that the fixture sets and clears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/Binding.h"
#include "framework/core/ChildWindow.h"
#include "framework/core/Cursor.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/FillBox.h"
#include "framework/core/Icon.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/ScrollState.h"
#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "framework/core/WinMap.h"
#include "framework/core/showMessage.h"
#include "platform/api/gdi.h"
#include "platform/user/message_box_responder.h"
#include "tests/platform/host/headless_host.h"

namespace {

// Points at the running test's list between SetUp and TearDown and is null otherwise, so the
// destructors check it before writing.
std::vector<std::string>* destroyed = nullptr;

// A top-level window that records what reaches its own handlers and its default processing.
class Frame : public MenuWindow {
public:
    // No system window exists yet after construction. create() makes it, which leaves room to set
    // classStyle, background or bindings first.
    explicit Frame(const char* name = "Frame")
        : MenuWindow(new LayoutBox(20, 20, 400, 300), WS_OVERLAPPEDWINDOW, name, 0), name(name) {}
    ~Frame() override {
        if (destroyed) destroyed->push_back(name);
    }
    // Logs the message before passing it on, so an entry here means that no binding claimed it. A
    // null event is passed on without being logged.
    LRESULT defaultProc(const Event* event) override {
        if (event) defaults.push_back(event->message);
        return MenuWindow::defaultProc(event);
    }
    // Sees the commands that the bound ranges left unhandled. The 1 marks the command as handled.
    int16_t onCommand(const Event& event) override {
        commands.push_back(event.wParam);
        return 1;
    }

    std::string name;
    std::vector<UINT> defaults;
    std::vector<WPARAM> commands;
};

class Child : public ChildWindow {
public:
    Child(Window* parent, const char* name)
        : ChildWindow(parent, new LayoutBox(0, 0, 50, 40), 0), name(name) {}
    // Records whether the parent's system window still existed when the child went.
    ~Child() override {
        // A plain name in the list therefore also proves that the parent's system window was still
        // there. A child with no parent gets the suffix too.
        if (destroyed)
            destroyed->push_back(name + (parent && IsWindow(parent->handle) ? "" : " after parent"));
    }
    std::string name;
};

// The host is a member, so it exists before SetUp makes the Application and outlasts the delete in
// TearDown.
class FrameworkWindows : public ::testing::Test {
protected:
    void SetUp() override {
        destroyed = &destroyedNames;
        application = new Application(0, 0, "", SW_SHOWNORMAL);
    }
    void TearDown() override {
        delete application;
        application = nullptr;
        // Cleared last, so that a destructor running while the application is deleted can still
        // write to the list.
        destroyed = nullptr;
    }

    // Walks the application's list and counts exact matches, each comparison adding 0 or 1.
    // Repeated entries count separately, which lets a test tell one registration from two.
    int classNamesCalled(const char* name) const {
        int n = 0;
        SimpleList::Iterator it(*application->classNames);
        while (auto* s = static_cast<String*>(it.next()))
            n += std::strcmp(s->text(), name) == 0;
        return n;
    }
    // Asks the system, not the object's className, so it shows the class the window really got. A
    // name over 63 characters would be cut.
    static std::string classOf(HWND window) {
        char name[64] = {};
        GetClassName(window, name, sizeof name);
        return name;
    }

    platform::testing::HeadlessHost host;
    std::vector<std::string> destroyedNames;
};

// Two handlers with one shared log and one shared result. The log holds 1 for first and 2 for
// second in the order they ran; a result of 0 lets the message travel on, and 1 stops it.
struct Recorder {
    std::vector<int> calls;
    int16_t result = 0;
    int16_t first(const Event&) { return record(1); }
    int16_t second(const Event&) { return record(2); }
    int16_t record(int n) {
        calls.push_back(n);
        return result;
    }
};

TEST_F(FrameworkWindows, ClassesAreSharedByNameOrOwnWithTheObjectsAddress) {
    Frame a("a"), b("b"), own("own");
    // A class style of its own is what keeps this window off the shared class. It has to be set
    // before create, which settles the class name.
    own.classStyle = CS_DBLCLKS;
    for (Frame* f : {&a, &b, &own})
        f->create();
    for (Frame* f : {&a, &b, &own})
        ASSERT_TRUE(IsWindow(f->handle)) << f->name;
    EXPECT_EQ(classOf(a.handle), "WindowCL");
    EXPECT_EQ(classOf(b.handle), "WindowCL");
    // The name ends in the object's address as an unsigned 32-bit decimal number. The cast to
    // Window* comes first because the address of that base part is the one used, and the cast to
    // uint32_t drops any upper half.
    std::string expected =
        "WindowCL" +
        std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(static_cast<Window*>(&own))));
    EXPECT_EQ(own.className.text(), expected);
    EXPECT_EQ(classOf(own.handle), expected);
    EXPECT_EQ(classNamesCalled("WindowCL"), 2) << "every registration is listed, even a repeated one";
    EXPECT_EQ(application->winMap->find(a.handle), &a);
}

TEST_F(FrameworkWindows, VisualCtrlIsRegisteredOncePerRun) {
    Frame frame;
    frame.create();
    // Declared after the frame, so they are destroyed before it. A window deletes the children it
    // still holds, which must not happen to objects on the stack.
    Child one(&frame, "one"), two(&frame, "two");
    for (Child* c : {&one, &two}) {
        // Both children ask for the same class name before create. Two plain windows list WindowCL
        // twice, while this name must be listed once.
        c->className = "VisualCtrl";
        c->create();
        EXPECT_TRUE(IsWindow(c->handle));
    }
    EXPECT_EQ(classNamesCalled("VisualCtrl"), 1);
}

TEST_F(FrameworkWindows, BindingsComeLatestFirstAndFallThroughToDefaultProcessing) {
    Frame frame;
    Recorder r;
    const UINT message = WM_USER + 5;
    frame.bindMessage(&r, &Recorder::first, message); // before create: window filter 0
    frame.create();
    frame.bindMessage(&r, &Recorder::second, message);
    // With a result of 0 neither handler claims the message: second runs, then first, then the
    // default processing once.
    SendMessage(frame.handle, message, 0, 0);
    EXPECT_EQ(r.calls, (std::vector<int>{2, 1}));
    EXPECT_EQ(std::count(frame.defaults.begin(), frame.defaults.end(), message), 1);

    r.calls.clear();
    // Now the newest binding claims the message, so first is not reached and the default count
    // stays at 1.
    r.result = 1;
    SendMessage(frame.handle, message, 0, 0);
    EXPECT_EQ(r.calls, (std::vector<int>{2}));
    EXPECT_EQ(std::count(frame.defaults.begin(), frame.defaults.end(), message), 1) << "handled: no default";

    // Takes off the latest binding for the message and leaves the older one, so the next send logs
    // 1 alone.
    frame.unbindMessage(message);
    r.calls.clear();
    SendMessage(frame.handle, message, 0, 0);
    EXPECT_EQ(r.calls, (std::vector<int>{1}));
    // With no binding and no system window, the call just has to return.
    Frame never;
    never.unbindMessage(message);
}

TEST_F(FrameworkWindows, CommandRangesAndTheWindowsOwnCommandHandler) {
    Frame frame;
    frame.create();
    Recorder r;
    // The range includes its upper end: 753 is still bound, 754 is not.
    frame.addCommandBinding(new CommandBinding(751, 753, Handler(&r, &Recorder::first)));
    SendMessage(frame.handle, WM_COMMAND, 752, 0);
    EXPECT_EQ(r.calls, (std::vector<int>{1}));
    EXPECT_EQ(frame.commands, (std::vector<WPARAM>{752})) << "a handler result of 0 reaches onCommand";
    // With a result of 1 the binding keeps 753 from onCommand, while 754 lies outside the range
    // and goes there directly. So calls gains one entry and commands gains 754.
    r.result = 1;
    SendMessage(frame.handle, WM_COMMAND, 753, 0);
    SendMessage(frame.handle, WM_COMMAND, 754, 0);
    EXPECT_EQ(r.calls, (std::vector<int>{1, 1}));
    EXPECT_EQ(frame.commands, (std::vector<WPARAM>{752, 754}));
}

TEST_F(FrameworkWindows, ControlColourStep) {
    Frame frame;
    frame.background = RGB(1, 2, 3);
    frame.create();
    Child plain(&frame, "plain"), none(&frame, "none"), inherits(&frame, "inherits");
    plain.background = RGB(200, 100, 50);
    none.background = noBackground;
    inherits.background = parentBackground;
    for (Child* c : {&plain, &none, &inherits})
        c->create();
    HDC dc = GetDC(frame.handle);
    // brush says whether the frame is expected to answer by itself; colour is compared only when
    // it is.
    struct Case {
        const char* name;
        HWND control;
        WORD type;
        bool brush;
        COLORREF colour;
    };
    const Case cases[] = {
        {"message box type", plain.handle, CTLCOLOR_MSGBOX, false, 0},
        {"no such child", 999, 1, false, 0},
        {"no background", none.handle, 1, false, 0},
        {"own colour", plain.handle, 1, true, RGB(200, 100, 50)},
        {"parent's colour", inherits.handle, 1, true, RGB(1, 2, 3)},
    };
    for (const Case& c : cases) {
        // The control's handle goes in the low word and its type in the high word, as 16-bit
        // Windows packs this message.
        LPARAM lParam = MAKELPARAM(c.control, c.type);
        LRESULT result = SendMessage(frame.handle, WM_CTLCOLOR, dc, lParam);
        if (!c.brush) {
            // An unanswered case has no fixed value to expect, so the default procedure is called
            // with the same arguments and the results compared.
            EXPECT_EQ(result, DefWindowProc(frame.handle, WM_CTLCOLOR, dc, lParam)) << c.name;
            continue;
        }
        // The brush is the same for each answered case, so the colour has to be read from the
        // device context. The own-colour case leaves RGB(200, 100, 50) there, and the parent's
        // case passes only if the colour is set anew.
        EXPECT_EQ(result, sharedControlBrush) << c.name;
        EXPECT_EQ(GetBkColor(dc), c.colour) << c.name;
    }
    ReleaseDC(frame.handle, dc);
}

TEST_F(FrameworkWindows, DeletingAWindowDeletesItsChildrenFirst) {
    auto* frame = new Frame("frame");
    frame->create();
    // Made with new and never deleted here, since the frame deletes its children.
    auto* a = new Child(frame, "a");
    auto* b = new Child(frame, "b");
    a->create();
    b->create();
    // Copied now because the objects cannot be read once the frame is deleted.
    HWND handles[] = {frame->handle, a->handle, b->handle};
    delete frame;
    // The frame's own destructor body runs first; the children go before its system window does.
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"frame", "a", "b"}));
    for (HWND h : handles) {
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(application->winMap->find(h), nullptr);
    }
}

TEST_F(FrameworkWindows, TheFirstMenuWindowIsTheMainWindowUntilItIsDeleted) {
    auto* first = new Frame("first");
    // Made while the role is taken, so it does not become the main window. It does not inherit the
    // role either: deleting first leaves null although second is still alive.
    Frame second("second");
    EXPECT_EQ(application->mainWindow, first);
    first->create();
    DestroyWindow(first->handle);
    EXPECT_EQ(application->mainWindow, first) << "the object outlives its system window";
    delete first;
    EXPECT_EQ(application->mainWindow, nullptr);
    Frame third("third");
    EXPECT_EQ(application->mainWindow, &third) << "the role is free for the next one";
}

TEST_F(FrameworkWindows, AnAutoDeleteWindowEndsWithItsSystemWindowOnce) {
    Frame frame;
    frame.create();
    auto* child = new Child(&frame, "auto");
    child->create();
    // From here on, destroying the system window deletes the object. The handle is copied first,
    // and child must not be used after DestroyWindow.
    child->flags |= Window::autoDelete;
    HWND handle = child->handle;
    DestroyWindow(handle);
    // One entry shows a single deletion, and the missing suffix shows that the frame's window was
    // still there.
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"auto"}));
    EXPECT_EQ(application->winMap->find(handle), nullptr);
    EXPECT_EQ(frame.findChild(0), nullptr) << "the child left its parent's list";
}

TEST_F(FrameworkWindows, ErasingPaintsTheBackgroundOrTheParentsOrLeavesItToTheSystem) {
    Frame frame;
    frame.background = RGB(10, 200, 30);
    frame.create();
    frame.show(SW_SHOW);
    Child own(&frame, "own"), inherits(&frame, "inherits"), none(&frame, "none");
    own.background = RGB(250, 5, 5);
    inherits.background = parentBackground;
    none.background = noBackground;
    struct Case {
        Child& child;
        int16_t result;
        COLORREF colour;
    };
    // A result of 1 means the handler painted the background itself, 0 that it left the erasing to
    // the system. The colour in the last row is not compared.
    const Case cases[] = {{own, 1, RGB(250, 5, 5)}, {inherits, 1, RGB(10, 200, 30)}, {none, 0, 0}};
    for (const Case& c : cases) {
        c.child.create();
        c.child.show(SW_SHOW);
        HDC dc = GetDC(c.child.handle);
        // Calls the handler directly with an event made by hand, so its own return value is seen
        // and not that of the default processing.
        Event erase{0, dc, WM_ERASEBKGND, c.child.handle};
        EXPECT_EQ(c.child.onEraseBackground(&erase), c.result) << c.child.name;
        if (c.result) {
            // The point (3, 3) lies inside the 50 by 40 child.
            EXPECT_EQ(GetPixel(dc, 3, 3), c.colour) << c.child.name;
        }
        ReleaseDC(c.child.handle, dc);
    }
}

// The tick is a plain function that gets only the registry pointer, so its count has to live
// outside the test.
int ticks = 0;
void countTick(TimerRegistry*) {
    ++ticks;
}

TEST_F(FrameworkWindows, TimerMessagesRunTheRegistrysTick) {
    Frame frame;
    frame.create();
    // Three sends tell the conditions apart: neither function nor registry, then the function
    // alone, then both. Only the last one may count.
    SendMessage(frame.handle, WM_TIMER, 1, 0);
    Application::registerTimerRegistry(countTick, nullptr);
    SendMessage(frame.handle, WM_TIMER, 1, 0);
    EXPECT_EQ(ticks, 0) << "nothing runs while the application has no registry";
    // Any non-null pointer will do as the registry, because countTick ignores its argument.
    application->timers = reinterpret_cast<TimerRegistry*>(&ticks);
    SendMessage(frame.handle, WM_TIMER, 1, 0);
    EXPECT_EQ(ticks, 1);
    application->timers = nullptr;
    // The function is registered through a static call, not on this test's application, so the
    // test takes it back for the tests that follow.
    Application::registerTimerRegistry(nullptr, nullptr);
}

TEST_F(FrameworkWindows, ResizingArrangesTheChildrensWindows) {
    Frame frame;
    frame.create();
    frame.show(SW_SHOW);
    auto* bar = new ChildWindow(&frame, new EdgeBox(Placement::Top, 26, frame.layout), 0);
    auto* follower = new ChildWindow(&frame, new FillBox, 0);
    bar->create();
    follower->create();
    // Gives a window's rectangle in the frame's client coordinates. Only the top left corner is
    // converted and the size is then added to it; the sums are int, so they are cast back for the
    // braced RECT.
    auto clientRectOf = [&](Window& w) {
        RECT r;
        GetWindowRect(w.handle, &r);
        POINT topLeft{r.left, r.top};
        ScreenToClient(frame.handle, &topLeft);
        return RECT{topLeft.x, topLeft.y, static_cast<int16_t>(topLeft.x + r.right - r.left),
                    static_cast<int16_t>(topLeft.y + r.bottom - r.top)};
    };
    // The frame itself is not resized. The expected width of 300 comes from the message's lParam.
    SendMessage(frame.handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    RECT barRect = clientRectOf(*bar);
    EXPECT_EQ(barRect.left, 0);
    EXPECT_EQ(barRect.top, 0);
    EXPECT_EQ(barRect.right, 300);
    EXPECT_EQ(barRect.bottom, 26);
    RECT followerRect = clientRectOf(*follower);
    EXPECT_EQ(followerRect.right - followerRect.left, 300)
        << "a FillBox window takes its parent's client size";
    // The full 200, not 200 - 26 = 174: the bar above takes nothing away from a FillBox.
    EXPECT_EQ(followerRect.bottom - followerRect.top, 200);

    SendMessage(frame.handle, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    EXPECT_EQ(clientRectOf(*bar).right, 300) << "a minimised window arranges nothing";
}

TEST_F(FrameworkWindows, PreviousSibling) {
    Frame frame;
    // Sibling order is the order of construction, and no system windows are needed for it.
    Child a(&frame, "a"), b(&frame, "b"), c(&frame, "c");
    EXPECT_EQ(a.previousSibling(), &a) << "the first child gives itself";
    EXPECT_EQ(b.previousSibling(), &a);
    EXPECT_EQ(c.previousSibling(), &b);
    EXPECT_EQ(frame.previousSibling(), &frame) << "no parent";
}

TEST_F(FrameworkWindows, ChildrenByIdAndTheirEntries) {
    Frame frame;
    Child a(&frame, "a"), b(&frame, "b");
    // With a duplicate id the earlier child is the one found.
    a.id = 5;
    b.id = 5;
    EXPECT_EQ(frame.findChild(5), &a);
    EXPECT_EQ(frame.findChild(6), nullptr);
    // The entry is the address of the slot in the child list, so writing to it swaps the child
    // that findChild returns. It is set back to a before the children are destroyed, so the list
    // again holds both of them.
    void** entry = frame.childEntry(5);
    ASSERT_NE(entry, nullptr);
    *entry = &b;
    EXPECT_EQ(frame.findChild(5), &b);
    *entry = &a;
    EXPECT_EQ(frame.childEntry(7), nullptr);
}

TEST_F(FrameworkWindows, ExitCodeIsTheQuitMessagesWParam) {
    // Posted before the loop starts, so run() finds it waiting and returns. The later quit() gives
    // 0, which shows that the 7 does not stick.
    PostQuitMessage(7);
    EXPECT_EQ(application->run(), 7);
    EXPECT_EQ(application->exitCode, 7);
    application->quit();
    EXPECT_EQ(application->run(), 0);
}

TEST_F(FrameworkWindows, ShowMessageAsksThePlatformForTheOwnersBox) {
    Frame frame;
    frame.create();
    std::string seen;
    HWND owner = 0;
    // The lambda holds references to locals of this test, so the previous responder must be put
    // back before they go out of scope.
    auto previous =
        platform::user::setMessageBoxResponder([&](HWND o, LPCSTR text, LPCSTR caption, UINT type) {
            owner = o;
            seen = std::string(caption) + ": " + text + (type & MB_ICONINFORMATION ? " (i)" : "");
            return IDCANCEL;
        });
    // An MB_OK box has no Cancel button, so IDCANCEL can only be the responder's answer handed
    // through.
    EXPECT_EQ(showMessage(&frame, "\"x\" not found", "Find", MB_OK | MB_ICONINFORMATION), IDCANCEL);
    EXPECT_EQ(owner, frame.handle);
    EXPECT_EQ(seen, "Find: \"x\" not found (i)");
    platform::user::setMessageBoxResponder(previous);
}

TEST_F(FrameworkWindows, CursorsAndIcons) {
    Cursor none(0);
    EXPECT_EQ(none.handle, 0);
    Cursor arrow;
    EXPECT_NE(arrow.handle, 0);
    // The default cursor has a handle that the object does not own.
    EXPECT_EQ(arrow.owned, 0);
    Icon missing(ResourceName(static_cast<uint16_t>(506), "no-such-module.dll"));
    EXPECT_EQ(missing.handle, 0) << "a module that does not load gives no icon";

    Frame frame;
    frame.create();
    auto* icon = new Icon(ResourceName(static_cast<uint16_t>(506)));
    // Copied before setIcon, which deletes the Icon object.
    HICON loaded = icon->handle;
    ASSERT_NE(loaded, 0);
    frame.setIcon(icon); // the class takes the handle over and the Icon goes
    EXPECT_EQ(GetClassWord(frame.handle, GCW_HICON), loaded);
    frame.setIcon(nullptr);
    EXPECT_EQ(GetClassWord(frame.handle, GCW_HICON), 0);
    // The class has let go of the handle and the Icon is gone, so the test destroys it.
    DestroyIcon(loaded);
}

TEST_F(FrameworkWindows, ScrollStatesClampAndKeepThePreviousPosition) {
    ScrollState s(nullptr);
    s.setRange(0, 100);
    // The steps build on each other: each starts from the position that the one before it left.
    struct Step {
        const char* name;
        bool thumb;
        int16_t to;
        int16_t position;
        int16_t previous;
    };
    // setPosition notes the old position even when nothing moves: at the minimum, -1 is clamped to
    // 0 and previous turns from 100 to 0. setThumb leaves previous alone: from 100, a thumb at 300
    // is clamped to 100 and previous stays 40.
    const Step steps[] = {
        {"inside", false, 40, 40, 0},
        {"above the maximum", false, 500, 100, 40},
        {"thumb past the maximum", true, 300, 100, 40},
        {"below the minimum", false, -5, 0, 100},
        {"line up at the minimum", false, -1, 0, 0},
        {"thumb inside", true, 70, 70, 0},
    };
    for (const Step& step : steps) {
        if (step.thumb)
            s.setThumb(step.to);
        else
            s.setPosition(step.to);
        EXPECT_EQ(s.position, step.position) << step.name;
        EXPECT_EQ(s.previousPosition, step.previous) << step.name;
    }
}

} // namespace
