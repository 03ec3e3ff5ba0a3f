/*
 * Exercises the MDI frame as a whole: the client and window menu it sets up, the way it offers
 * commands to itself and the active child, its answer to a close, and the order in which it
 * deletes its children. SendMessage does its work before it returns, so most results can be read
 * at once; deferred deletion is posted and needs pump(). The evidence is the log that the frame
 * and its children share, together with the globals application->mainWindow and mdiClientWindow,
 * which must be empty again once the frame's window is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/Binding.h"
#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "framework/core/WinMap.h"
#include "tests/framework/mdi/MdiFixture.h"

namespace mdi_testing {
namespace {

std::string classOf(HWND window) {
    // Zero-filled, so the result is an empty string when the window is not valid; a name longer
    // than 63 characters is cut.
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

// The list hands out untyped pointers and ends with null, so the cast holds only because its
// entries are String objects.
bool listedClass(const char* name) {
    SimpleList::Iterator it(*application->classNames);
    while (auto* s = static_cast<String*>(it.next()))
        if (std::strcmp(s->text(), name) == 0) return true;
    return false;
}

using FrameworkMdiFrame = MdiTest;

TEST_F(FrameworkMdiFrame, OwnClassClientAndWindowMenu) {
    // The number is the address of the frame's Window part, cut to 32 bits, so each frame has a
    // class name of its own.
    std::string expected =
        "MDIframeCL" +
        std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(static_cast<Window*>(frame))));
    EXPECT_EQ(classOf(frame->handle), expected);
    EXPECT_TRUE(listedClass(expected.c_str()));
    EXPECT_EQ(application->mainWindow, frame);

    ASSERT_TRUE(IsWindow(mdiClientWindow));
    EXPECT_EQ(classOf(mdiClientWindow), "MDICLIENT");
    EXPECT_EQ(GetParent(mdiClientWindow), frame->handle);
    EXPECT_EQ(GetDlgCtrlID(mdiClientWindow), 3244);
    EXPECT_TRUE(IsWindowVisible(mdiClientWindow)) << "shown by the frame's first show";
    ASSERT_NE(frame->clientWindow, nullptr);
    EXPECT_EQ(frame->clientWindow->handle, mdiClientWindow);
    EXPECT_EQ(application->winMap->find(mdiClientWindow), nullptr) << "the client keeps its own procedure";

    char title[32] = {};
    GetWindowText(frame->handle, title, sizeof title);
    EXPECT_STREQ(title, "Frame");

    // The client lists its children after the items of the window pop-up, from firstChildId on.
    TestChild* child = shownChild("Doc");
    HMENU windowMenu = frame->windowMenu->handle;
    int count = GetMenuItemCount(windowMenu);
    ASSERT_GT(count, 3);
    // The only child is the last entry and has the first child id, 1000, which the fixture gives
    // the frame. The child window carries the same number as its control id.
    EXPECT_EQ(GetMenuItemID(windowMenu, count - 1), 1000);
    EXPECT_EQ(GetDlgCtrlID(child->handle), 1000);
}

// Who takes a command: the frame's Menu, its bindings, its onCommand, then the active child's Menu and
// onCommand; the child's own bindings are never asked, and WM_SYSCOMMAND stops at the child's Menu.
TEST_F(FrameworkMdiFrame, CommandsReachTheFrameThenTheActiveChild) {
    // Stands in for four handlers that write to one log who was asked and for which command. A
    // result of 1 means taken and ends the search; 0 lets it go on.
    struct Taker {
        std::vector<std::string> log;
        int16_t frameMenu(const Event& e) { return take("frame menu", e); }
        int16_t frameBinding(const Event& e) { return take("frame binding", e); }
        int16_t childMenu(const Event& e) { return take("child menu", e); }
        // take() runs first, so the call is logged even when the command is refused. Only 902 is
        // accepted, which leaves 903 to show what follows a refusal.
        int16_t childSystemMenu(const Event& e) { return take("child system menu", e) && e.wParam == 902; }
        int16_t take(const char* who, const Event& e) {
            log.push_back(std::string(who) + " " + std::to_string(e.wParam));
            return 1;
        }
    } taker;
    TestChild* child = shownChild("Doc");
    pump();
    ASSERT_EQ(MDIframe::activeMDIchild(), child);
    frame->menu->bindCommand(&taker, &Taker::frameMenu, 900);
    frame->addCommandBinding(new CommandBinding(905, 905, Handler(&taker, &Taker::frameBinding)));
    child->menu = new Menu;
    child->menu->owner = child; // so that binding marks the child as having a Menu to ask
    child->menu->bindCommand(&taker, &Taker::childMenu, 902);
    child->menu->addBinding(new MessageBinding(WM_SYSCOMMAND, 0, Handler(&taker, &Taker::childSystemMenu)),
                            child);
    // record() would log "Doc message ...". No expected log below has such an entry, so a child
    // binding that was asked would fail the comparison.
    child->bindMessage(child, &TestChild::record, WM_COMMAND);
    // onCommand logs every command it is offered but accepts only this one, so a refused command
    // leaves a trace on its way to the next taker.
    frame->ownCommand = 901;
    child->ownCommand = 903;

    struct Case {
        UINT message;
        WPARAM command;
        std::vector<std::string> frameLog;
        std::vector<std::string> takerLog;
    };
    // Each row gives what the two logs must hold. For WM_COMMAND 902 the frame's onCommand logs
    // and refuses, since it takes 901, and the child's Menu takes it, so no "Doc onCommand"
    // appears. 904 has no taker and runs through to the default. WM_SYSCOMMAND 903 is refused by
    // the child's Menu, yet the child's onCommand, which would accept 903, is not asked.
    const Case cases[] = {
        {WM_COMMAND, 900, {}, {"frame menu 900"}},
        {WM_COMMAND, 905, {}, {"frame binding 905"}},
        {WM_COMMAND, 901, {"frame onCommand 901"}, {}},
        {WM_COMMAND, 902, {"frame onCommand 902"}, {"child menu 902"}},
        {WM_COMMAND, 903, {"frame onCommand 903", "Doc onCommand 903"}, {}},
        {WM_COMMAND, 904, {"frame onCommand 904", "Doc onCommand 904", "default 904"}, {}},
        {WM_SYSCOMMAND, 902, {"frame onCommand 902"}, {"child system menu 902"}},
        {WM_SYSCOMMAND, 903, {"frame onCommand 903"}, {"child system menu 903"}},
    };
    for (const Case& c : cases) {
        log.clear();
        taker.log.clear();
        // The answer is 0 whether somebody took the command or not, so only the logs tell the rows
        // apart.
        EXPECT_EQ(SendMessage(frame->handle, c.message, c.command, 0), 0);
        EXPECT_EQ(log, c.frameLog) << c.message << " " << c.command;
        EXPECT_EQ(taker.log, c.takerLog) << c.message << " " << c.command;
    }
}

TEST_F(FrameworkMdiFrame, AWindowMenuEntryNobodyTakesActivatesItsChild) {
    TestChild* first = shownChild("First");
    TestChild* second = shownChild("Second");
    ASSERT_EQ(MDIframe::activeMDIchild(), second);
    // Children are numbered from 1000 in the order they were created, so this is the entry of the
    // first one.
    SendMessage(frame->handle, WM_COMMAND, 1000, 0);
    EXPECT_EQ(MDIframe::activeMDIchild(), first);
    // The default processing comes last, after the frame and the active child have declined, and
    // it is what switches the children.
    EXPECT_EQ(log.back(), "default 1000");
}

TEST_F(FrameworkMdiFrame, AChildRefusingToCloseKeepsTheApplicationOpen) {
    TestChild* child = shownChild("Doc");
    child->refuseClose = 1;
    EXPECT_EQ(SendMessage(frame->handle, WM_CLOSE, 0, 0), 1) << "the child's answer";
    EXPECT_TRUE(IsWindow(frame->handle));
    EXPECT_EQ(frame->closeAsked, 0) << "the frame's own onClose is not asked";

    child->refuseClose = 0;
    SendMessage(frame->handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(frame->closeAsked, 1);
    EXPECT_FALSE(IsWindow(frame->handle));
    // The child has lost its window but the object lives on without autoDelete, so its flags can
    // still be read.
    EXPECT_TRUE(child->flags & Window::systemWindowDestroyed);
    EXPECT_EQ(frame->menu->handle, 0) << "the system destroyed the menu bar with the frame";
    EXPECT_EQ(application->mainWindow, nullptr);
    EXPECT_EQ(mdiClientWindow, 0) << "the client went with the frame";
    {
        // The constructor alone takes the vacant role; create() is not called.
        MenuWindow later(new LayoutBox, 0, "Later", 0);
        EXPECT_EQ(application->mainWindow, &later);
    }
    EXPECT_EQ(application->mainWindow, nullptr) << "a main window gives the role up when it goes";
}

TEST_F(FrameworkMdiFrame, DeletingTheFrameWithItsWindowForgetsTheClient) {
    shownChild("Doc");
    delete frame;
    // TearDown deletes frame again, which does nothing on a null pointer.
    frame = nullptr;
    EXPECT_EQ(mdiClientWindow, 0);
    EXPECT_EQ(application->mainWindow, nullptr);
    EXPECT_EQ(MDIframe::activeMDIchild(), nullptr);
}

TEST_F(FrameworkMdiFrame, DeletingTheFrameDeletesTheActiveChildLast) {
    shownChild("A");
    TestChild* b = shownChild("B");
    shownChild("C");
    b->activate(); // ChildActivated messages stay in the queue: the children take them out as they go
    log.clear();
    HWND frameWindow = frame->handle;
    delete frame;
    frame = nullptr;
    // Creation order, except that the active child B waits until the end; deleting it sooner would
    // hand the activation to a child about to go. "with window" shows that each destructor ran
    // while its window still existed.
    EXPECT_EQ(log, (std::vector<std::string>{"~A with window", "~C with window", "~B with window"}));
    EXPECT_FALSE(IsWindow(frameWindow));
    MSG message;
    // PeekMessage returns a pending WM_QUIT whatever the filter says, so a true result alone does
    // not prove that a ChildActivated is left.
    EXPECT_FALSE(PeekMessage(&message, 0, ChildActivated, ChildActivated, PM_NOREMOVE) &&
                 message.message == ChildActivated);
}

TEST_F(FrameworkMdiFrame, ClosingAChildThroughItsSystemMenuDeletesItOneStepLater) {
    TestChild* child = shownChild("Doc");
    // Asks for the object to be deleted after its window has closed.
    child->flags |= Window::autoDelete;
    HWND window = child->handle;
    // The window is gone when this returns. The object is only queued for deletion, so it outlives
    // the handlers still running for it.
    SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(child->flags & Window::systemWindowDestroyed);
    EXPECT_EQ(application->winMap->find(window), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "~Doc"), 0) << "not yet deleted";
    MSG message;
    // PM_NOREMOVE leaves the message in the queue for pump() to carry out.
    ASSERT_TRUE(PeekMessage(&message, frame->handle, DeleteLater, DeleteLater, PM_NOREMOVE));
    // The message carries the address of the EventHandler part, which need not equal that of the
    // whole object, so sender and receiver must agree on this type.
    EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(static_cast<EventHandler*>(child)));

    pump();
    EXPECT_EQ(std::count(log.begin(), log.end(), "~Doc"), 1);
    // The child has left the frame's list, so the frame does not delete it a second time in
    // TearDown.
    EXPECT_TRUE(frame->children.empty());
}

} // namespace
} // namespace mdi_testing
