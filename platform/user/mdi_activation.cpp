// Which MDI child is active: WM_MDIACTIVATE to the child losing and then to the child gaining the
// activation, their captions, the stacking order, the keyboard focus, a maximised state that passes from
// the old child to the new one, and the order in which WM_MDINEXT cycles through the children.
#include <algorithm>

#include "platform/user/mdi_private.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user::mdi {

namespace {

bool frameIsActive(const ClientState& state) {
    Window* client = findWindow(state.client);
    Window* top = client ? topLevelOf(*client) : nullptr;
    return top && GetActiveWindow() == top->handle;
}

// The children that can take the activation, top of the stacking order first.
std::vector<HWND> activatable(const ClientState& state) {
    std::vector<HWND> list;
    Window* client = findWindow(state.client);
    if (!client) return list;
    for (HWND child : client->children)
        if (isShownChild(child) && IsWindowEnabled(child)) list.push_back(child);
    return list;
}

// Only one child is maximised at a time: the one that takes the activation takes the maximised state, an
// icon too, which comes back maximised as it does when it is chosen from the window menu.
void passMaximizedState(HWND from, HWND to) {
    if (!isGoing(from)) ShowWindow(from, SW_SHOWNOACTIVATE);
    if (IsWindow(to)) ShowWindow(to, SW_SHOWMAXIMIZED);
}

} // namespace

void activateChild(ClientState& state, HWND child) {
    if (child && (!isShownChild(child) || GetParent(child) != state.client)) return;
    HWND old = IsWindow(state.active) ? state.active : 0;
    if (old == child) return;
    bool maximized = old && child && IsZoomed(old);
    state.active = child;
    HWND client = state.client;
    if (child) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (maximized) passMaximizedState(old, child);
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    ClientState* s = clientState(client);
    // A handler may have moved the activation on, or destroyed the client.
    if (!s || s->active != child) return;
    if (child) {
        bool active = frameIsActive(*s);
        SendMessage(child, WM_NCACTIVATE, active, 0);
        SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
        s = clientState(client);
        if (!s || s->active != child) return;
        if (active && IsWindow(child) && !isSelfOrDescendant(child, GetFocus())) SetFocus(child);
    }
    if ((s = clientState(client))) {
        refreshWindowMenu(*s);
        syncMaximizedChild(*s);
    }
}

HWND nextChild(const ClientState& state, HWND from, bool previous) {
    std::vector<HWND> list = activatable(state);
    std::erase(list, 0);
    auto at = std::find(list.begin(), list.end(), from);
    if (at == list.end()) return list.empty() ? 0 : (previous ? list.back() : list.front());
    if (list.size() < 2) return 0;
    if (previous) return list.back() != from ? list.back() : *(list.end() - 2);
    return ++at == list.end() ? list.front() : *at;
}

void activateAfterMinimizing(ClientState& state, HWND child) {
    if (state.active != child) return;
    for (HWND open : activatable(state))
        if (open != child && !IsIconic(open)) {
            activateChild(state, open);
            return;
        }
}

void activateNext(ClientState& state, HWND from, bool previous) {
    HWND target = nextChild(state, from, previous);
    if (!target) return;
    HWND client = state.client;
    activateChild(state, target);
    if (!previous && IsWindow(from) && clientState(client))
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace platform::user::mdi
