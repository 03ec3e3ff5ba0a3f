// Creation and destruction: the messages and their order, parents, owners and ids, destruction from
// inside handlers, and handles that outlive their windows.
#include "tests/platform/user/user_fixture.h"

namespace platform::testing {
namespace {

using WindowLifecycle = UserTest;

TEST_F(WindowLifecycle, CreationSendsTheDocumentedMessagesInOrder) {
    HWND w = topLevel("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(IsWindow(w));
    std::vector<UINT> messages = messagesOf(w);
    // Needs at least six recorded messages. The later ones, from showing and activating, are left
    // out of the exact comparison.
    std::vector<UINT> first(messages.begin(), messages.begin() + 6);
    EXPECT_EQ(first,
              (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    // A visible window is shown and activated before CreateWindow returns.
    EXPECT_GT(count(w, WM_SHOWWINDOW), 0);
    EXPECT_GT(count(w, WM_ACTIVATE), 0);
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    char title[16];
    // The returned length does not count the terminator: 4 for "Main".
    EXPECT_EQ(GetWindowText(w, title, sizeof title), 4);
    EXPECT_STREQ(title, "Main");
}

TEST_F(WindowLifecycle, ChildCreationTellsTheParentAndKeepsItsId) {
    HWND top = topLevel();
    HWND c = child(top, 42, RECT{10, 10, 50, 50});
    EXPECT_EQ(GetParent(c), top);
    EXPECT_EQ(GetWindowWord(c, GWW_ID), 42);
    EXPECT_EQ(GetDlgCtrlID(c), 42);
    EXPECT_EQ(GetDlgItem(top, 42), c);
    EXPECT_TRUE(IsChild(top, c));
    auto notes = only({WM_PARENTNOTIFY});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].window, top);
    // WM_PARENTNOTIFY carries the event in wParam, and the child's handle and id in the low and
    // high words of lParam. The handle has to fit into 16 bits for this.
    EXPECT_EQ(notes[0].wParam, WM_CREATE);
    EXPECT_EQ(LOWORD(notes[0].lParam), c);
    EXPECT_EQ(HIWORD(notes[0].lParam), 42);
}

TEST_F(WindowLifecycle, RefusedCreationLeavesNoWindow) {
    // The two messages refuse in different ways: WM_NCCREATE by FALSE, WM_CREATE by -1. An answer
    // of 0 to WM_CREATE lets the creation go on.
    struct Case {
        UINT message;
        LRESULT refusal;
    } cases[] = {{WM_NCCREATE, FALSE}, {WM_CREATE, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        answer = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == c.message) return c.refusal;
            return std::nullopt;
        };
        // Drops the messages of the previous pass, so that back() below belongs to this creation.
        seen.clear();
        EXPECT_EQ(topLevel(), 0);
        ASSERT_FALSE(seen.empty());
        // Even a window that never came to life gets WM_NCDESTROY as its last message, so a
        // handler can release there what it had set up.
        EXPECT_EQ(seen.back().message, WM_NCDESTROY);
        EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), 0);
    }
}

TEST_F(WindowLifecycle, CreationFailsForUnknownClassesAndMissingParents) {
    EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
    // A child needs a parent: neither 0 nor a handle that names no window will do.
    EXPECT_EQ(CreateWindow(kClass, "", WS_CHILD, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(CreateWindow(kClass, "", WS_CHILD, 0, 0, 10, 10, 0x7777, 0, 0, nullptr), 0);
    // Class names are compared without regard to case.
    HWND w = CreateWindow("recordingWINDOW", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_NE(w, 0);
    char name[32];
    // Gives the spelling used at registration, not the one passed to CreateWindow.
    GetClassName(w, name, sizeof name);
    EXPECT_STREQ(name, kClass);
}

TEST_F(WindowLifecycle, DestructionSendsDestroyParentsFirstAndNcDestroyChildrenFirst) {
    HWND top = topLevel();
    HWND a = child(top, 1, RECT{0, 0, 10, 10});
    HWND a1 = child(a, 11, RECT{0, 0, 5, 5});
    HWND b = child(top, 2, RECT{20, 0, 30, 10});
    // During the parent's WM_DESTROY every child still exists.
    bool childrenAliveAtDestroy = false;
    // Looks at the children from inside the parent's handler and returns none, so the default
    // handling goes on undisturbed.
    answer = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (w == top && m == WM_DESTROY) childrenAliveAtDestroy = IsWindow(a) && IsWindow(a1) && IsWindow(b);
        return std::nullopt;
    };
    seen.clear();
    EXPECT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Seen& s : only({WM_DESTROY, WM_NCDESTROY}))
        order.emplace_back(s.window, s.message);
    // WM_DESTROY runs down the tree and WM_NCDESTROY back up. Siblings go in z-order, and b,
    // created last, lies on top, so it precedes a. The child a1 gets WM_NCDESTROY before its
    // parent a, and top comes last.
    std::vector<std::pair<HWND, UINT>> expected{{top, WM_DESTROY}, {b, WM_DESTROY},    {a, WM_DESTROY},
                                                {a1, WM_DESTROY},  {b, WM_NCDESTROY},  {a1, WM_NCDESTROY},
                                                {a, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(childrenAliveAtDestroy);
    for (HWND w : {top, a, a1, b})
        EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(seen.back().message, WM_NCDESTROY);
}

TEST_F(WindowLifecycle, HandlersMayDestroyWindowsDuringDestruction) {
    HWND top = topLevel();
    HWND a = child(top, 1, RECT{0, 0, 10, 10});
    HWND b = child(top, 2, RECT{20, 0, 30, 10});
    // Each handler destroys the window itself again, a sibling and the parent.
    answer = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY || m == WM_NCDESTROY) {
            DestroyWindow(w);
            // For a this picks b; for b and top it picks a. Destroying a thus re-enters itself,
            // then reaches its sibling and its parent while its own destruction is still under
            // way.
            DestroyWindow(w == a ? b : a);
            DestroyWindow(top);
        }
        return std::nullopt;
    };
    seen.clear();
    DestroyWindow(a);
    // Turned off before the checks, so nothing destroyed later runs the handler with this test's
    // handles.
    answer = nullptr;
    for (HWND w : {top, a, b}) {
        EXPECT_FALSE(IsWindow(w));
        // WM_NCDESTROY has to arrive exactly once however deep the calls nest. For WM_DESTROY the
        // test demands only that it is not repeated.
        EXPECT_EQ(count(w, WM_NCDESTROY), 1) << w;
        EXPECT_LE(count(w, WM_DESTROY), 1) << w;
    }
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), 0);
}

TEST_F(WindowLifecycle, OwnedWindowsAreDestroyedWithTheirOwner) {
    HWND owner = topLevel("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND popup = topLevel("Popup", WS_POPUP | WS_VISIBLE, RECT{10, 10, 50, 50}, owner);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    // For a popup GetParent gives the owner, although the popup is no child of it.
    EXPECT_EQ(GetParent(popup), owner);
    // An owned window stays above its owner.
    SetActiveWindow(owner);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(WindowLifecycle, StaleHandlesFailQuietly) {
    HWND w = topLevel();
    HWND c = child(w, 5, RECT{0, 0, 10, 10});
    DestroyWindow(w);
    // A handle of a destroyed window is not handed out again soon.
    HWND fresh = topLevel();
    EXPECT_NE(fresh, w);
    EXPECT_NE(fresh, c);
    for (HWND gone : {w, c}) {
        SCOPED_TRACE(gone);
        // Starts with values other than zero, so a right edge of 0 afterwards shows that
        // GetWindowRect cleared the rectangle even for a dead handle.
        RECT r{1, 2, 3, 4};
        EXPECT_FALSE(IsWindow(gone));
        EXPECT_EQ(SendMessage(gone, WM_USER, 1, 2), 0);
        EXPECT_FALSE(PostMessage(gone, WM_USER, 1, 2));
        EXPECT_FALSE(DestroyWindow(gone));
        EXPECT_FALSE(ShowWindow(gone, SW_SHOW));
        EXPECT_FALSE(SetWindowPos(gone, 0, 0, 0, 5, 5, 0));
        EXPECT_EQ(SetFocus(gone), 0);
        EXPECT_EQ(SetTimer(gone, 1, 10, nullptr), 0u);
        EXPECT_EQ(GetDC(gone), 0);
        EXPECT_EQ(GetWindowLong(gone, GWL_STYLE), 0);
        GetWindowRect(gone, &r);
        EXPECT_EQ(r.right, 0);
        // Has no result checked here; the call merely has to return without harm to the windows
        // that remain.
        InvalidateRect(gone, nullptr, TRUE);
        EXPECT_EQ(GetParent(gone), 0);
    }
    EXPECT_TRUE(IsWindow(fresh));
}

TEST_F(WindowLifecycle, MessagesPostedToAWindowDieWithIt) {
    HWND w = topLevel();
    HWND other = topLevel("Other");
    PostMessage(w, WM_USER, 1, 0);
    PostMessage(other, WM_USER, 2, 0);
    // Destroyed before the pump, while both messages are still queued. Only the one for the other
    // window may then be delivered.
    DestroyWindow(w);
    seen.clear();
    pump();
    auto users = only({WM_USER});
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].window, other);
}

TEST_F(WindowLifecycle, ClassesInUseStayRegistered) {
    HWND w = topLevel();
    EXPECT_FALSE(UnregisterClass(kClass, 0));
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    // Differs from kClass only in case, so it counts as the same name and the registration is
    // refused.
    wc.lpszClassName = "recordingwindow";
    EXPECT_EQ(RegisterClass(&wc), 0) << "a name is registered once, whatever its case";
    WNDCLASS info{};
    EXPECT_TRUE(GetClassInfo(0, "RECORDINGWINDOW", &info));
    // The 8 comes from the fixture's registration; the refused one above asked for no extra bytes
    // and must not have replaced it.
    EXPECT_EQ(info.cbWndExtra, 8);
    // The value belongs to the class; the window handle only serves to find it.
    SetClassWord(w, GCW_HICON, 0x1234);
    EXPECT_EQ(GetClassWord(w, GCW_HICON), 0x1234);
    DestroyWindow(w);
}

TEST_F(WindowLifecycle, WindowLongsAndWords) {
    HWND w = topLevel();
    // The result is the previous value, which is 0 because extra bytes start out cleared.
    EXPECT_EQ(SetWindowLong(w, 0, 0x12345678), 0);
    EXPECT_EQ(GetWindowLong(w, 0), 0x12345678);
    // The long at 0 fills bytes 0 to 3, so the word at 4 is still untouched. The word at 6 is the
    // last that fits into the eight bytes.
    EXPECT_EQ(GetWindowWord(w, 4), 0);
    SetWindowWord(w, 6, 0xBEEF);
    EXPECT_EQ(GetWindowWord(w, 6), 0xBEEF);
    // Outside the extra bytes nothing is read or written.
    EXPECT_EQ(SetWindowLong(w, 6, 1), 0);
    EXPECT_EQ(GetWindowLong(w, 100), 0);
    EXPECT_EQ(GetWindowWord(w, -100), 0);
    // Subclassing: the procedure is replaced and the old one can still be called.
    static std::vector<UINT> subclassed;
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLong(w, GWL_WNDPROC));
    // Static, like the list above, because a lambda that becomes a window procedure cannot capture
    // anything.
    static WNDPROC next = previous;
    auto hook = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        subclassed.push_back(m);
        return CallWindowProc(next, h, m, wp, lp);
    };
    // The plus sign turns the lambda into a function pointer, which the cast to an integer needs.
    SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+hook));
    seen.clear();
    SendMessage(w, WM_USER + 7, 0, 0);
    EXPECT_EQ(subclassed, std::vector<UINT>{WM_USER + 7});
    // The hook passes the message on, so the fixture's procedure records it once as well.
    EXPECT_EQ(messagesOf(w), std::vector<UINT>{WM_USER + 7});
    SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_VSCROLL);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(WindowLifecycle, TreeWalks) {
    HWND top = topLevel();
    HWND a = child(top, 1, RECT{0, 0, 10, 10});
    HWND b = child(top, 2, RECT{0, 0, 10, 10});
    HWND a1 = child(a, 3, RECT{0, 0, 5, 5});
    // New children go on top of their siblings.
    EXPECT_EQ(GetWindow(top, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
    static std::vector<HWND> visited;
    // The static list outlives a single run of the test, so it is emptied before each walk.
    visited.clear();
    EnumChildWindows(
        top,
        [](HWND h, LPARAM) -> BOOL {
            visited.push_back(h);
            return TRUE;
        },
        0);
    // Each window comes before its own children, and siblings follow z-order from the top: b, then
    // a with its child a1.
    EXPECT_EQ(visited, (std::vector<HWND>{b, a, a1}));
    EXPECT_EQ(FindWindow(kClass, "Top"), top);
}

} // namespace
} // namespace platform::testing
