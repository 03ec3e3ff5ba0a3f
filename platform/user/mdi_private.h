// What the files of the MDI client share: the state of each "MDICLIENT" window (its frame, the window menu
// it lists its children in, the active child, what it put into the frame's menus), its children in
// window-menu order, activation, arranging, and the maximised child's place in the frame's menu bar and
// title. Nothing outside platform/user includes it.
#pragma once

#include <string>
#include <vector>

#include "platform/api/user.h"

namespace platform::user::mdi {

struct ClientState {
    HWND client = 0;
    HWND frame = 0;
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    HWND active = 0;
    // The frame's own title; while a child is maximised the frame shows "Title - [Child]".
    std::string frameTitle;

    // What the client put into menus, so that it can take it out again.
    HMENU listedIn = 0; // the window menu that holds the list of children
    std::vector<UINT> listedIds;
    bool listSeparator = false;
    UINT moreWindowsId = 0;  // the "More Windows..." entry's command while the list has one
    HMENU decoratedBar = 0;  // the frame's menu bar that holds the maximised child's boxes
    HWND decoratedChild = 0; // the child whose system menu and restore box are there
    HMENU decoratedSystemMenu = 0;

    // Set while the scroll bars are worked out or the children scroll, so that the moves and sizes this
    // causes do not start it again.
    bool updatingScrollBars = false;
    bool scrolling = false;
};

// The client's state; none for a window that is no MDI client.
ClientState* clientState(HWND client);
// The state of the client that holds an MDI child.
ClientState* clientOfChild(HWND child);

// Whether the window is gone or on its way: destroyed windows are neither listed nor activated, and
// nothing is drawn into a frame that is being destroyed.
bool isGoing(HWND window);

// The client's MDI children in window-menu order (by their ids); children being destroyed are left out.
std::vector<HWND> childrenOf(const ClientState& state);
// Whether the child can be listed and activated: visible and not being destroyed.
bool isShownChild(HWND child);
// The child whose id is the window-menu command id, 0 when none.
HWND childWithId(const ClientState& state, UINT id);
// The first `count` ids from firstChildId upward that no command of the frame's menus uses (the list's
// own entries aside), so that a child's id, which is its entry's command, never stands for a command of
// the application however many children there are.
std::vector<UINT> childIds(const ClientState& state, size_t count);
// Gives the children the ids of childIds in their present order.
void renumberChildren(ClientState& state);

// Activation (mdi_activation.cpp). Activating sends WM_MDIACTIVATE to the child losing and then to the
// child gaining the activation, raises the new child, moves the focus to it and passes a maximised state
// on to it.
void activateChild(ClientState& state, HWND child);
// The child after (or before) `from` in the stacking order that can be activated, 0 when none.
HWND nextChild(const ClientState& state, HWND from, bool previous);
// A minimised active child hands the activation to the top-most open child, when there is one.
void activateAfterMinimizing(ClientState& state, HWND child);
// WM_MDINEXT: activates the next child and puts `from` at the bottom, so that repeating it cycles through
// every child; the previous child is the bottom one.
void activateNext(ClientState& state, HWND from, bool previous);
// A child was hidden or is being destroyed: another child takes the activation, the remaining children
// are numbered again without gaps and the menus forget it. Safe to call more than once for one child.
void childGone(ClientState& state, HWND child);

// Arranging (mdi_arrange.cpp).
void cascadeChildren(ClientState& state, UINT flags);
void tileChildren(ClientState& state, UINT flags);
// Where a maximised child goes (WM_GETMINMAXINFO's default for MDI children): its frame and caption
// just outside the client area, so that its client area fills the MDI client.
void fillMaximizedInfo(HWND child, MINMAXINFO& info);
// The rectangle of a maximised child, in the client's coordinates, as WM_GETMINMAXINFO gives it.
RECT maximizedRect(HWND child);
// Keeps a maximised active child filling the client after the client changed its size.
void fitMaximizedChild(ClientState& state);

// The client's scroll bars (mdi_scroll.cpp): shown while children reach past the client's edges, none
// while a child is maximised; scrolling moves every child.
void updateScrollBars(ClientState& state);
void scrollChildren(ClientState& state, bool vertical, UINT code, int thumb);

// The window menu's list of children (mdi_window_menu.cpp): a separator, then "&1 Caption" ... with the
// children's ids, the active one checked; past nine children the ninth entry is the active child when it
// is not among the first nine, and "&More Windows..." follows.
void refreshWindowMenu(ClientState& state);
void removeWindowMenuList(ClientState& state);
// The "Select Window" box of "More Windows..." (mdi_more_windows.cpp).
void selectFromMoreWindows(ClientState& state);

// The maximised active child in the frame (mdi_maximized_child.cpp): its system menu at the left end of
// the frame's menu bar, its restore box at the right end, and its caption in the frame's title. Brings
// both up to date with the client's state; safe to call at any time.
void syncMaximizedChild(ClientState& state);
void removeMaximizedDecor(ClientState& state);
// The frame's title for its own title and the state of the client.
std::string composedFrameTitle(const ClientState& state);

// The bitmaps of the boxes (mdi_bar_boxes.cpp).
HBITMAP childSystemBoxBitmap();
HBITMAP restoreBoxBitmap();

} // namespace platform::user::mdi
