// The MDI client's scroll bars. Their range covers the children that reach past the client's edges, with
// the position 0 standing for the present view; scrolling moves every child, and once the user lets go
// (SB_ENDSCROLL) the range is worked out again from where the children are now. While a child is maximised
// there is nothing to scroll.
#include <algorithm>

#include "platform/api/look.h"
#include "platform/user/mdi_private.h"
#include "platform/user/non_client_layout.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"

namespace platform::user::mdi {

namespace {

// What the children take up, in the client's coordinates; empty when there is nothing to scroll. A
// maximised child fills the client whichever child is active (it may not be active yet while it is shown),
// and its frame lies outside the client on purpose: nothing to scroll then either.
RECT childrenExtent(const ClientState& state) {
    RECT extent{};
    std::vector<HWND> shown = childrenOf(state);
    std::erase_if(shown, [](HWND child) { return !isShownChild(child); });
    if (std::any_of(shown.begin(), shown.end(), [](HWND child) { return IsZoomed(child); })) return extent;
    // A child's rectangle is kept in its parent's client coordinates.
    for (HWND child : shown)
        UnionRect(&extent, &extent, &findWindow(child)->rect);
    return extent;
}

int scrollTarget(UINT code, int position, int minimum, int maximum, int page, int thumb) {
    int line = std::max(page / 16, 8);
    switch (code) {
    case SB_LINEUP:
        return position - line;
    case SB_LINEDOWN:
        return position + line;
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return thumb;
    case SB_TOP:
        return minimum;
    case SB_BOTTOM:
        return maximum;
    default:
        return position;
    }
}

} // namespace

void updateScrollBars(ClientState& state) {
    if (state.updatingScrollBars || state.scrolling) return;
    Window* w = findWindow(state.client);
    if (!w) return;
    state.updatingScrollBars = true;
    HWND client = state.client;
    // The bars are worked out from the whole area they would leave, not from the view that the bars shown
    // now leave, so that they go once every child fits in it again.
    RECT whole = nonClientLayout(w->style & ~(WS_HSCROLL | WS_VSCROLL), w->exStyle, 0, false, width(w->rect),
                                 height(w->rect))
                     .client;
    RECT view = makeRect(0, 0, width(whole), height(whole));
    RECT content = childrenExtent(state);
    // A bar narrows the view across it, which may call for the other bar.
    bool horizontal = false, vertical = false;
    for (int pass = 0; pass < 2; ++pass) {
        int right = view.right - (vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        int bottom = view.bottom - (horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0);
        horizontal = content.left < 0 || content.right > right;
        vertical = content.top < 0 || content.bottom > bottom;
    }
    if (vertical) view.right = static_cast<int16_t>(view.right - GetSystemMetrics(SM_CXVSCROLL));
    if (horizontal) view.bottom = static_cast<int16_t>(view.bottom - GetSystemMetrics(SM_CYHSCROLL));
    SetScrollRange(client, SB_HORZ, std::min<int>(content.left, 0), std::max(content.right - view.right, 0),
                   TRUE);
    SetScrollPos(client, SB_HORZ, 0, TRUE);
    SetScrollRange(client, SB_VERT, std::min<int>(content.top, 0), std::max(content.bottom - view.bottom, 0),
                   TRUE);
    SetScrollPos(client, SB_VERT, 0, TRUE);
    if (ClientState* s = clientState(client)) s->updatingScrollBars = false;
}

void scrollChildren(ClientState& state, bool vertical, UINT code, int thumb) {
    int bar = vertical ? SB_VERT : SB_HORZ;
    if (code == SB_ENDSCROLL) {
        updateScrollBars(state);
        return;
    }
    HWND client = state.client;
    RECT view;
    GetClientRect(client, &view);
    int minimum = 0, maximum = 0;
    GetScrollRange(client, bar, &minimum, &maximum);
    int position = GetScrollPos(client, bar);
    int page = vertical ? view.bottom : view.right;
    int target = std::clamp(scrollTarget(code, position, minimum, maximum, page, thumb), minimum, maximum);
    int delta = target - position;
    if (delta == 0) return;
    state.scrolling = true;
    ScrollWindow(client, vertical ? 0 : -delta, vertical ? -delta : 0, nullptr, nullptr);
    if (ClientState* s = clientState(client)) s->scrolling = false;
    SetScrollPos(client, bar, target, TRUE);
}

} // namespace platform::user::mdi
