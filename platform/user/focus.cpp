// Keyboard focus and activation: SetFocus with WM_KILLFOCUS and WM_SETFOCUS, the active top-level window
// with WM_NCACTIVATE and WM_ACTIVATE, enabling and disabling windows (WM_ENABLE), and the system-modal
// window that shuts every other window out of input.
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// The three handles are shared by every function here and may outlive their windows, so most
// readers pass them through findWindow first and treat a stale one as 0, meaning none.
struct FocusState {
    HWND focus = 0;
    HWND active = 0;
    HWND systemModal = 0;
};

FocusState& state() {
    static FocusState instance;
    return instance;
}

// Looks only at the window's own style bits, not at its ancestors as acceptsInput does; null
// counts as not usable, so a findWindow result can be passed straight in.
bool usable(const Window* w) {
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// The window a user gets to when the active one goes away: its owner, else the top-most other
// top-level window that can take input.
HWND successorOf(HWND leaving) {
    Window* w = findWindow(leaving);
    if (w && w->owner && usable(findWindow(w->owner)) && !isSelfOrDescendant(leaving, w->owner))
        return w->owner;
    for (HWND top : desktop().children) {
        Window* t = findWindow(top);
        // Windows owned by the leaving one are passed over, as are those already being destroyed.
        if (top == leaving || !usable(t) || t->destroying || t->owner == leaving) continue;
        return top;
    }
    return 0;
}

// The program as a whole gains or loses the activation: every top-level window hears of it.
void tellActivationOfProgram(bool active) {
    // A copy, since a handler may create, destroy or reorder top-level windows while the loop
    // runs.
    std::vector<HWND> tops = desktop().children;
    for (HWND top : tops)
        SendMessage(top, WM_ACTIVATEAPP, active, 0);
}

// The walk starts at w itself, so a window counts as owned by itself; acceptsInput needs this to
// let the system-modal window through.
bool ownedBy(const Window& w, HWND owner) {
    for (const Window* x = &w; x; x = findWindow(x->owner))
        if (x->handle == owner) return true;
    return false;
}

} // namespace

// A child handle stands for its top-level window, and 0 deactivates the program. The new state is
// stored before any message goes out; a handler may activate something else, so after the sends
// s.active is compared again and the outer call gives up if a nested one has won.
void activateWindow(HWND window, ActivationSource source) {
    FocusState& s = state();
    Window* w = window ? findWindow(window) : nullptr;
    if (window && !w) return;
    if (w) {
        w = topLevelOf(*w);
        if (!w || !usable(w)) return;
        window = w->handle;
    }
    HWND old = findWindow(s.active) ? s.active : 0;
    if (old == window) return;
    s.active = window;
    // WM_ACTIVATEAPP marks only the step between no active window and some: going from A to B
    // sends none.
    if (!old) tellActivationOfProgram(true);
    if (s.active != window) return;
    if (findWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (s.active != window) return;
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(window, IsIconic(old) ? 1 : 0));
        if (s.active != window) return;
    }
    if (!window) {
        if (s.focus) SetFocus(0);
        tellActivationOfProgram(false);
        return;
    }
    setWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Looked up again because handlers have run since the first lookup and may have destroyed the
    // window.
    w = findWindow(window);
    if (!w || s.active != window) return;
    // An activation that the host reported is not sent back to it as a request to raise the
    // window.
    if (source != ActivationSource::Host && w->hostWindow && hostDriver())
        hostDriver()->raiseWindow(w->hostWindow);
    SendMessage(window, WM_NCACTIVATE, TRUE, 0);
    if (s.active != window) return;
    WPARAM how = source == ActivationSource::Click ? WA_CLICKACTIVE : WA_ACTIVE;
    SendMessage(window, WM_ACTIVATE, how, MAKELPARAM(old, IsIconic(window) ? 1 : 0));
    // Keys never go to a window of an inactive top-level window.
    if (s.active == window && s.focus && !isSelfOrDescendant(window, s.focus)) SetFocus(0);
}

void windowLeaving(HWND window, bool destroying) {
    FocusState& s = state();
    Window* w = findWindow(window);
    if (!w) return;
    if (s.focus && isSelfOrDescendant(window, s.focus)) {
        Window* parent = parentOf(*w);
        // Only a child hands the focus to its parent, and only if that parent is visible and not
        // being destroyed; otherwise no window keeps it.
        bool toParent = isChild(*w) && parent && (parent->style & WS_VISIBLE) && !parent->destroying;
        SetFocus(toParent ? w->parent : 0);
    }
    if (GetCapture() && isSelfOrDescendant(window, GetCapture())) ReleaseCapture();
    if (s.active && isSelfOrDescendant(window, s.active)) {
        HWND next = successorOf(s.active);
        activateWindow(next, ActivationSource::Program);
        // If activation is still inside the leaving window, for instance because a handler took it
        // back, the program is left with no active window.
        if (s.active && isSelfOrDescendant(window, s.active)) activateWindow(0, ActivationSource::Program);
    }
    // Hiding the system-modal window does not end its hold on input; destroying it or an ancestor
    // does.
    if (destroying && s.systemModal && isSelfOrDescendant(window, s.systemModal)) s.systemModal = 0;
}

bool acceptsInput(const Window& w) {
    for (const Window* x = &w; x && x->parent; x = parentOf(*x))
        if (x->style & WS_DISABLED) return false;
    FocusState& s = state();
    if (!findWindow(s.systemModal)) return true;
    Window* top = topLevelOf(const_cast<Window&>(w));
    // With A system-modal, B owned by A and C owned by B, all three accept input, while an
    // unrelated D does not.
    return top && ownedBy(*top, s.systemModal);
}

HWND usableOwnedWindow(HWND owner) {
    for (HWND top : desktop().children) {
        Window* w = findWindow(top);
        if (w && w->owner == owner && (w->style & WS_VISIBLE)) {
            if (!(w->style & WS_DISABLED)) return top;
            // A disabled window may have a modal window of its own: if the owner's dialog is
            // disabled by a message box it owns, the message box is returned. When a branch yields
            // nothing, the search goes on with the next owned window.
            if (HWND deeper = usableOwnedWindow(top)) return deeper;
        }
    }
    return 0;
}

// Matches the exact handle only and sends no messages, unlike windowLeaving, which covers
// descendants and notifies.
void clearFocusAndActivation(HWND window) {
    FocusState& s = state();
    if (s.focus == window) s.focus = 0;
    if (s.active == window) s.active = 0;
    if (s.systemModal == window) s.systemModal = 0;
}

} // namespace platform::user

using namespace platform::user;

HWND SetFocus(HWND window) {
    FocusState& s = state();
    HWND previous = findWindow(s.focus) ? s.focus : 0;
    if (!window) {
        s.focus = 0;
        if (previous) SendMessage(previous, WM_KILLFOCUS, 0, 0);
        return previous;
    }
    Window* w = findWindow(window);
    // A refused request leaves the present focus where it is.
    if (!w || !acceptsInput(*w)) return 0;
    if (previous == window) return previous;
    Window* top = topLevelOf(*w);
    if (top && s.active != top->handle) {
        activateWindow(top->handle, ActivationSource::Program);
        // Activation runs handlers, which may destroy the window, activate another one, or set the
        // focus here themselves; in that last case the focus messages have already gone out.
        // Otherwise the previous focus is read afresh, as it may have moved.
        if (!findWindow(window) || s.active != top->handle) return 0;
        if (s.focus == window) return previous;
        previous = findWindow(s.focus) ? s.focus : 0;
    }
    // The focus moves before the old window hears of it, so that a handler that moves it again is not
    // told twice.
    s.focus = window;
    if (previous) SendMessage(previous, WM_KILLFOCUS, window, 0);
    if (s.focus == window && findWindow(window)) SendMessage(window, WM_SETFOCUS, previous, 0);
    return previous;
}

HWND GetFocus() {
    FocusState& s = state();
    return findWindow(s.focus) ? s.focus : 0;
}

HWND SetActiveWindow(HWND window) {
    HWND previous = GetActiveWindow();
    Window* w = findWindow(window);
    // A child is judged by its own style here, then activateWindow checks and activates its
    // top-level window.
    if (!w || !usable(w)) return 0;
    activateWindow(window, ActivationSource::Program);
    return previous;
}

HWND GetActiveWindow() {
    FocusState& s = state();
    return findWindow(s.active) ? s.active : 0;
}

BOOL IsWindowEnabled(HWND window) {
    Window* w = findWindow(window);
    return w && !(w->style & WS_DISABLED);
}

// Returns whether the window was disabled before the call, so enabling a disabled window gives
// TRUE. No WM_ENABLE is sent when the state does not change.
BOOL EnableWindow(HWND window, BOOL enable) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(window, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // The bit is set before the focus is taken away, so a WM_KILLFOCUS handler that tries to
        // set the focus back is refused by acceptsInput.
        w->style |= WS_DISABLED;
        FocusState& s = state();
        if (s.focus && isSelfOrDescendant(window, s.focus)) SetFocus(0);
        if (GetCapture() && isSelfOrDescendant(window, GetCapture())) ReleaseCapture();
        SendMessage(window, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

HWND SetSysModalWindow(HWND window) {
    FocusState& s = state();
    HWND previous = findWindow(s.systemModal) ? s.systemModal : 0;
    Window* w = findWindow(window);
    if (!w || !isTopLevel(*w)) return previous;
    // Stored before activation, so that handlers running during it already meet the new input
    // restriction.
    s.systemModal = window;
    activateWindow(window, ActivationSource::Program);
    return previous;
}
