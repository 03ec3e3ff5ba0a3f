// Files dropped through the host: WM_DROPFILES reaches the window under the drop that accepts files, or
// its nearest accepting ancestor, never a window that does not, and the drop handle answers for the names
// and the point until DragFinish frees it.
#include <filesystem>
#include <string>

#include "platform/api/kernel.h"
#include "platform/api/shell.h"
#include "tests/platform/host/headless_host.h"
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

class DropFilesTest : public UserTest {
protected:
    void drop(int x, int y, std::vector<std::string> files) {
        host::Event e;
        e.kind = host::EventKind::DropFiles;
        e.x = x;
        e.y = y;
        e.files = std::move(files);
        event(e);
        pump();
    }
    // The drop handles that reached the window.
    std::vector<HDROP> dropsTo(HWND window) const {
        std::vector<HDROP> list;
        for (const Seen& s : seen)
            if (s.window == window && s.message == WM_DROPFILES) list.push_back(s.wParam);
        return list;
    }
    static std::string nameOf(HDROP drop, UINT index, UINT size = 256) {
        char buffer[256] = "";
        DragQueryFile(drop, index, buffer, size);
        return buffer;
    }
};

TEST_F(DropFilesTest, TheAcceptingWindowGetsTheFilesInOrderWithThePoint) {
    HWND frame = topLevel("Frame", WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
    HWND inner = child(frame, 7, RECT{10, 10, 110, 60});
    DragAcceptFiles(frame, TRUE);
    EXPECT_TRUE(GetWindowLong(frame, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    drop(130, 140, {"/tmp/a.txt", "/tmp/b b.log", "/tmp/c"});
    ASSERT_TRUE(dropsTo(inner).empty());
    ASSERT_EQ(dropsTo(frame).size(), 1u);
    HDROP handle = dropsTo(frame)[0];
    EXPECT_EQ(DragQueryFile(handle, 0xFFFF, nullptr, 0), 3u);
    EXPECT_EQ(nameOf(handle, 0), "/tmp/a.txt");
    EXPECT_EQ(nameOf(handle, 1), "/tmp/b b.log");
    EXPECT_EQ(nameOf(handle, 2), "/tmp/c");
    EXPECT_EQ(nameOf(handle, 3), "");
    EXPECT_EQ(DragQueryFile(handle, 1, nullptr, 0), 12u);
    // A buffer too small takes what fits, NUL-terminated.
    EXPECT_EQ(nameOf(handle, 0, 5), "/tmp");
    POINT p{0, 0};
    EXPECT_TRUE(DragQueryPoint(handle, &p));
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
    DragFinish(handle);
    EXPECT_EQ(GlobalFlags(handle), GMEM_INVALID_HANDLE);
    EXPECT_EQ(DragQueryFile(handle, 0xFFFF, nullptr, 0), 0u);
}

TEST_F(DropFilesTest, WindowsThatAcceptNoFilesGetNone) {
    HWND plain = topLevel("Plain", WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
    HWND accepting = topLevel("Accepting", WS_POPUP | WS_VISIBLE, RECT{500, 100, 700, 300});
    DragAcceptFiles(accepting, TRUE);
    drop(150, 150, {"/tmp/a.txt"});
    EXPECT_TRUE(dropsTo(plain).empty());
    // Accepting no more, as after DragAcceptFiles with FALSE.
    DragAcceptFiles(accepting, FALSE);
    drop(550, 150, {"/tmp/a.txt"});
    EXPECT_TRUE(dropsTo(accepting).empty());
    // A window that a modal one has disabled refuses the drop.
    DragAcceptFiles(accepting, TRUE);
    EnableWindow(accepting, FALSE);
    drop(550, 150, {"/tmp/a.txt"});
    EXPECT_TRUE(dropsTo(accepting).empty());
    EnableWindow(accepting, TRUE);
    drop(550, 150, {"/tmp/a.txt"});
    EXPECT_EQ(dropsTo(accepting).size(), 1u);
    DragFinish(dropsTo(accepting)[0]);
}

TEST_F(DropFilesTest, AChildThatAcceptsFilesTakesThemBeforeItsParent) {
    HWND frame = topLevel("Frame", WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
    HWND inner = child(frame, 7, RECT{10, 10, 110, 60});
    DragAcceptFiles(frame, TRUE);
    DragAcceptFiles(inner, TRUE);
    drop(120, 120, {"/tmp/x"});
    ASSERT_EQ(dropsTo(inner).size(), 1u);
    EXPECT_TRUE(dropsTo(frame).empty());
    DragFinish(dropsTo(inner)[0]);
}

TEST_F(DropFilesTest, HandlesThatAreNoDropsAreLeftAlone) {
    HGLOBAL other = GlobalAlloc(GHND, 64);
    EXPECT_EQ(DragQueryFile(other, 0xFFFF, nullptr, 0), 0u);
    POINT p{1, 1};
    EXPECT_FALSE(DragQueryPoint(other, &p));
    DragFinish(other);
    EXPECT_NE(GlobalFlags(other), GMEM_INVALID_HANDLE);
    GlobalFree(other);
}

} // namespace
} // namespace platform::testing

namespace platform::testing {
namespace {

HDROP& lastDrop() {
    static HDROP drop = 0;
    return drop;
}

LRESULT keepDrop(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DROPFILES) return DefWindowProc(window, message, wParam, lParam);
    lastDrop() = wParam;
    return 0;
}

// The script driver's drop line: files named relative to the current directory arrive as full paths.
TEST(ScriptedDrop, TheDropLineReachesTheAcceptingWindow) {
    HeadlessHost host;
    WNDCLASS wc{};
    wc.lpfnWndProc = keepDrop;
    wc.lpszClassName = "DropTarget";
    RegisterClass(&wc);
    HWND target = CreateWindow("DropTarget", "Target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, 0,
                               0, 0, nullptr);
    DragAcceptFiles(target, TRUE);
    lastDrop() = 0;
    host.play("drop \"Target\" first.txt /tmp/second.log\n");
    ASSERT_NE(lastDrop(), 0);
    char name[256];
    EXPECT_EQ(DragQueryFile(lastDrop(), 0xFFFF, nullptr, 0), 2u);
    DragQueryFile(lastDrop(), 0, name, sizeof name);
    EXPECT_EQ(std::string(name), (std::filesystem::current_path() / "first.txt").string());
    DragQueryFile(lastDrop(), 1, name, sizeof name);
    EXPECT_STREQ(name, "/tmp/second.log");
    // The caption's middle, where the script drops, lies outside the client area.
    POINT p;
    EXPECT_FALSE(DragQueryPoint(lastDrop(), &p));
    DragFinish(lastDrop());
    DestroyWindow(target);
    UnregisterClass("DropTarget", 0);
}

} // namespace
} // namespace platform::testing
