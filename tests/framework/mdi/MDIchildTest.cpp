/*
 * Follows an MDI child through its life in the frame: creation, activation, the merging of its
 * menu into the frame's bar, and deletion. Showing or activating a child only posts messages, so
 * the tests call pump() to have them handled before they read frame->activations or barTexts().
 * Where setting up has posted messages of its own, the tests pump and clear the record first, so
 * that what they compare comes from the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/SimpleList.h"
#include "framework/core/String.h"
#include "tests/framework/mdi/MdiFixture.h"

namespace mdi_testing {
namespace {

// Gives the index of the first match, or -1 when the text is absent, which the tests use to show
// that an item has left the bar.
int position(const std::vector<std::string>& texts, const std::string& text) {
    auto at = std::find(texts.begin(), texts.end(), text);
    return at == texts.end() ? -1 : static_cast<int>(at - texts.begin());
}

class FrameworkMdiChild : public MdiTest {
protected:
    // A child whose Menu holds a pop-up "&Document" (item 950) and a plain item "&Tools" (951).
    TestChild* childWithMenu(const char* title) {
        auto* child = new TestChild(frame, title, &log);
        // The Menu is complete before the caller shows the child, so it is there when the
        // activation is handled.
        child->menu = new Menu;
        document = CreatePopupMenu();
        AppendMenu(document, MF_STRING, 950, "&Wrap");
        // With MF_POPUP the handle takes the place of the item id. Position 0 matters: the tests
        // fetch the pop-up back with GetSubMenu(handle, 0), and "&Tools" is appended after it.
        InsertMenu(child->menu->handle, 0, MF_BYPOSITION | MF_POPUP, document, "&Document");
        child->menu->appendItem(951, "&Tools", MF_STRING);
        return child;
    }
    // The pop-up of the child built last; a second call of childWithMenu replaces the handle.
    HMENU document = 0;
};

TEST_F(FrameworkMdiChild, IsCreatedHiddenWithAClassOfItsOwnAndPostsNothing) {
    shownChild("Shown");
    pump();
    // Even a child asking to be visible is hidden at once, and its activation inside WM_MDICREATE finds
    // no object, so nothing is posted for it.
    TestChild child(frame, "New", nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(IsWindow(child.handle));
    EXPECT_FALSE(IsWindowVisible(child.handle));
    pump();
    for (const Activation& a : frame->activations)
        EXPECT_NE(a.child, &child);
    char text[32] = {};
    GetWindowText(child.handle, text, sizeof text);
    EXPECT_STREQ(text, "New");
    // The class name ends in the object's address, cut to 32 bits and written in decimal. The cast
    // to Window comes first because a base part may lie at another address than the whole object.
    std::string className =
        "MDIchildCL" +
        std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(static_cast<Window*>(&child))));
    EXPECT_EQ(child.className.text(), className);
    SimpleList::Iterator it(*application->classNames);
    while (auto* name = static_cast<String*>(it.next()))
        EXPECT_NE(name->text(), className) << "the child unregisters its class itself";
}

TEST_F(FrameworkMdiChild, ShownWithoutActivationPostsNoChildActivated) {
    // The first round has no active child and expects none afterwards; the second has one and
    // expects it to keep the activation.
    for (bool another : {false, true}) {
        TestChild* active = another ? shownChild("Active") : nullptr;
        pump();
        frame->activations.clear();
        TestChild* quiet = shownChild("Quiet", SW_SHOWNOACTIVATE);
        pump();
        EXPECT_TRUE(IsWindowVisible(quiet->handle));
        EXPECT_TRUE(frame->activations.empty()) << another;
        EXPECT_EQ(MDIframe::activeMDIchild(), active) << another;
        delete quiet;
        delete active;
    }
}

TEST_F(FrameworkMdiChild, ActivationPostsTheLosingChildFirst) {
    TestChild* first = shownChild("First");
    TestChild* second = shownChild("Second");
    pump();
    // Showing the two children has already posted activations, which are not part of what is
    // compared.
    frame->activations.clear();
    first->activate();
    pump();
    // Flag 0 goes with the child that loses the activation and 1 with the one that gains it:
    // second was active, so {0, second} comes before {1, first}.
    EXPECT_EQ(frame->activations, (std::vector<Activation>{{0, second}, {1, first}}));
    frame->activations.clear();
    // With only two children, the next one after first is second.
    first->activateNext();
    pump();
    EXPECT_EQ(frame->activations, (std::vector<Activation>{{0, first}, {1, second}}));
}

// The child's items stand just before Help; a maximised child has its restore box at the right end of
// the bar, so it inserts one place further left.
TEST_F(FrameworkMdiChild, ItsMenuJoinsTheFrameBarBeforeHelpWhileActive) {
    for (int command : {SW_SHOW, SW_SHOWMAXIMIZED}) {
        TestChild* child = childWithMenu("Doc");
        child->show(command);
        pump();
        std::vector<std::string> bar = barTexts();
        int help = position(bar, "&Help");
        // Stops the test before a misleading match: with Help at 1, a missing "&Document" would
        // give -1, which equals help - 2.
        ASSERT_GE(help, 2) << command;
        EXPECT_EQ(position(bar, "&Document"), help - 2) << command;
        EXPECT_EQ(position(bar, "&Tools"), help - 1) << command;
        // Help is the last item for a plain child. A maximised one has its restore box after Help,
        // so both sides are false then.
        EXPECT_EQ(help == static_cast<int>(bar.size()) - 1, command == SW_SHOW) << command;
        EXPECT_EQ(GetSubMenu(GetMenu(frame->handle), help - 2), document) << "the child's own pop-up";

        TestChild* other = shownChild("Other"); // without a Menu: it merges nothing
        pump();
        bar = barTexts();
        EXPECT_EQ(position(bar, "&Document"), -1) << command;
        EXPECT_EQ(position(bar, "&Tools"), -1) << command;
        EXPECT_TRUE(IsMenu(document)) << "taken out, not destroyed";
        EXPECT_EQ(GetSubMenu(child->menu->handle, 0), document);
        delete other;
        delete child;
    }
}

TEST_F(FrameworkMdiChild, DeletingTheActiveChildTakesItsMenuOutAndItsWindowAndClassAway) {
    TestChild* first = childWithMenu("First");
    first->show(SW_SHOW);
    pump();
    // Makes sure the first child's menu was in the bar, so that finding it there again later means
    // something.
    ASSERT_NE(position(barTexts(), "&Tools"), -1);
    // The activation of the second is still in the queue when it goes: it is merged on the way.
    TestChild* second = childWithMenu("Second");
    second->show(SW_SHOW);
    // The handle and the class name are copied now, as the object that holds them is gone when
    // they are checked.
    HWND window = second->handle;
    std::string className = second->className.text();
    // Kept only to compare addresses; it is not dereferenced after the delete.
    const void* deleted = second;
    delete second;
    EXPECT_FALSE(IsWindow(window));
    WNDCLASS wc;
    EXPECT_FALSE(GetClassInfo(0, className.c_str(), &wc));
    frame->activations.clear();
    pump(); // the first child is active again
    for (const Activation& a : frame->activations)
        EXPECT_NE(a.child, deleted) << "no merge is left to refer to the deleted child";
    std::vector<std::string> bar = barTexts();
    // Both children use the same labels, so the count tells the cases apart: 2 would mean the
    // second child's items stayed behind, 0 that the first child's were not merged again.
    EXPECT_EQ(std::count(bar.begin(), bar.end(), "&Tools"), 1);
    delete first;
    bar = barTexts();
    EXPECT_EQ(position(bar, "&Document"), -1);
    EXPECT_EQ(position(bar, "&Tools"), -1);
}

TEST_F(FrameworkMdiChild, ClosingTheFrameLeavesTheActiveChildItsPopup) {
    TestChild* child = childWithMenu("Doc");
    child->show(SW_SHOW);
    pump();
    // Destroys the windows before it returns, but not the frame and child objects, so child->menu
    // can still be read below.
    SendMessage(frame->handle, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(frame->handle));
    EXPECT_TRUE(IsMenu(document)) << "the frame's bar went without the child's pop-up";
    EXPECT_EQ(GetSubMenu(child->menu->handle, 0), document);
}

} // namespace
} // namespace mdi_testing
