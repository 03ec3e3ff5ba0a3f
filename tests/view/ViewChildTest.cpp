/*
 * Opens view children in an MDI frame and checks how each works with the text pane inside it. The
 * child holds the focus and receives the keys, the pane moves through its own copy of the file's
 * data, and the child's client size decides the pane's grid. A file that cannot be loaded leaves a
 * child that is not shown. The chosen font, or the system's fixed one, is looked up in the pane's
 * display context.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/mdi/MDIframe.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"
#include "tests/view/FileFixture.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

namespace {

// Builds a fresh frame and a file of 200 lines for each test. Tests change the path before
// openChild to open something else.
class ViewChildren : public ::testing::Test {
protected:
    // The pane's window class is registered once per run: one application serves every suite of the run.
    static void SetUpTestSuite() {
        if (!application) application = new Application(0, 0, "", SW_SHOWNORMAL);
    }
    void SetUp() override {
        frame = new MDIframe(nullptr, new LayoutBox(0, 0, 800, 600), WS_OVERLAPPEDWINDOW, "Frame", 0, nullptr,
                             1000);
        frame->show(SW_SHOW);
        path = files.write("shown.txt", lines(200));
    }
    void TearDown() override { delete frame; }

    static std::string lines(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i)
            text += "row " + std::to_string(i) + "\n";
        return text;
    }
    // A child whose file did not load comes back neither shown nor sized, so tests that need its
    // pane depend on the file being there.
    ViewChild* openChild(const FontRecord* font = nullptr) {
        auto* child = new ViewChild(frame, font, true, true, path.c_str());
        if (!child->isLoaded()) return child;
        child->show(SW_SHOW);
        // A child of default geometry has no height of its own yet, so the tests give it one.
        MoveWindow(child->handle, 0, 0, 500, 400, TRUE);
        return child;
    }
    void play(const std::string& script) {
        host.play(script);
        ASSERT_FALSE(host.failed()) << script;
    }

    platform::testing::HeadlessHost host;
    test_support::TempFolder files;
    MDIframe* frame = nullptr;
    std::string path;
};

TEST_F(ViewChildren, ShowsTheFileUnderItsNameAndTakesTheKeys) {
    ViewChild* child = openChild();
    ASSERT_TRUE(child->isLoaded());
    char caption[512];
    GetWindowText(child->handle, caption, sizeof caption);
    EXPECT_STREQ(caption, path.c_str());
    EXPECT_EQ(GetFocus(), child->handle);
    EXPECT_TRUE(child->flags & Window::autoDelete);
    play("key PageDown");
    TextPane* pane = child->textPane;
    ASSERT_GT(pane->rows, 0);
    EXPECT_EQ(pane->fileBuffer.pageStartMark.line, pane->rows + 1);
    // If a key-up were taken for another PageDown, the page would move on to 2 * rows + 1.
    SendMessage(child->handle, WM_KEYUP, VK_NEXT, 0);
    SendMessage(child->handle, WM_SYSKEYUP, VK_NEXT, 0);
    EXPECT_EQ(pane->fileBuffer.pageStartMark.line, pane->rows + 1) << "key-up changes nothing";
}

TEST_F(ViewChildren, ThePaneFollowsTheChildsClientSize) {
    ViewChild* child = openChild();
    TextPane* pane = child->textPane;
    MoveWindow(child->handle, 0, 0, 400, 300, TRUE);
    RECT client;
    GetClientRect(child->handle, &client);
    // The context has to be open between begin and end while the text is measured.
    pane->dc->begin();
    SIZE cell = pane->dc->textExtent("W", 1);
    pane->dc->end();
    RECT paneRect;
    GetWindowRect(pane->handle, &paneRect);
    EXPECT_EQ(paneRect.right - paneRect.left, client.right);
    EXPECT_EQ(paneRect.bottom - paneRect.top, client.bottom);
    // Whole cells only: the division drops a row or column that would be cut off at the edge.
    EXPECT_EQ(pane->rows, client.bottom / cell.cy);
    EXPECT_EQ(pane->columns, client.right / cell.cx);
}

TEST_F(ViewChildren, AFileThatDoesNotLoadIsNeverShown) {
    // The recorder has to exist before the child is opened, because the message box comes up
    // during the child's construction.
    BoxRecorder boxes;
    path = files.file("missing.txt");
    ViewChild* child = openChild();
    EXPECT_FALSE(child->isLoaded());
    EXPECT_FALSE(IsWindowVisible(child->handle));
    char caption[64];
    GetWindowText(child->handle, caption, sizeof caption);
    EXPECT_STREQ(caption, "[View]");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0], informationBox(path, "File does not exist"));
    // This child was never shown, and the test deletes it itself while the frame still exists.
    delete child;
}

TEST_F(ViewChildren, TwoChildrenOfOneFileMoveApartAndActivationGivesTheFocus) {
    ViewChild* first = openChild();
    ViewChild* second = openChild();
    // Each pane loads the file into memory of its own, which lets the two stand at different
    // lines.
    EXPECT_NE(first->textPane->fileBuffer.dataStart, second->textPane->fileBuffer.dataStart);
    EXPECT_EQ(GetFocus(), second->handle);
    play(""); // the activation messages the children posted arrive first
    play("key PageDown");
    EXPECT_EQ(first->textPane->fileBuffer.pageStartMark.line, 1);
    EXPECT_GT(second->textPane->fileBuffer.pageStartMark.line, 1);
    first->activate();
    EXPECT_EQ(GetFocus(), first->handle);
    play("key Down");
    EXPECT_EQ(first->textPane->fileBuffer.pageStartMark.line, 2);
}

TEST_F(ViewChildren, TextIsInTheFixedPitchSystemFontOrInTheChosenOne) {
    ViewChild* plain = openChild();
    Font* font = plain->textPane->dc->font;
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->handle, GetStockObject(SYSTEM_FIXED_FONT));
    // A stock font belongs to the system, so the Font object only borrows the handle.
    EXPECT_TRUE(font->borrowed);
    EXPECT_EQ(font->logFont.lfHeight, 0);

    FontRecord record{};
    std::strcpy(record.logFont.lfFaceName, "Courier New");
    // The size is in tenths of a point: 120 is 12 points, which at 96 pixels an inch gives 12 * 96
    // / 72 = 16 pixels. The height is negative because it measures the characters and not the
    // cell.
    record.pointSize = 120;
    ViewChild* chosen = openChild(&record);
    Font* own = chosen->textPane->dc->font;
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->borrowed);
    EXPECT_EQ(own->logFont.lfHeight, -16);
    EXPECT_STREQ(own->logFont.lfFaceName, "Courier New");
}

} // namespace
