// The maximised active MDI child in its frame: the child's caption joins the frame's title
// ("Frame - [Child]"), its system menu opens from a box at the left end of the frame's menu bar, and its
// restore box sits at the right end. Their commands reach the frame as WM_COMMAND, which DefFrameProc
// hands to the child as WM_SYSCOMMAND.
#include "platform/user/mdi_private.h"
#include "platform/user/menu_objects.h"
#include "platform/user/window_table.h"

namespace platform::user::mdi {

namespace {

LPCSTR bitmapItem(HBITMAP bitmap) {
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(bitmap));
}

void showFrameTitle(const ClientState& state) {
    if (isGoing(state.frame)) return;
    Window* frame = findWindow(state.frame);
    std::string title = composedFrameTitle(state);
    // The frame's own title stays what its program set; only the text shown changes.
    if (frame->text != title)
        DefWindowProc(state.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
}

// The maximised child that the frame should show, 0 when none.
HWND maximizedActiveChild(const ClientState& state) {
    HWND active = state.active;
    return active && isShownChild(active) && IsZoomed(active) ? active : 0;
}

} // namespace

std::string composedFrameTitle(const ClientState& state) {
    HWND child = maximizedActiveChild(state);
    if (!child) return state.frameTitle;
    std::string caption = "[" + findWindow(child)->text + "]";
    return state.frameTitle.empty() ? caption : state.frameTitle + " - " + caption;
}

void removeMaximizedDecor(ClientState& state) {
    if (Menu* bar = findMenu(state.decoratedBar)) {
        for (size_t i = bar->items.size(); i-- > 0;) {
            const MenuItem& item = bar->items[i];
            bool systemBox = item.popup && item.popup == state.decoratedSystemMenu;
            bool restoreBox = (item.flags & MF_BITMAP) && item.bitmap == restoreBoxBitmap();
            // The system menu is the child's; it is taken out of the bar, not destroyed.
            if (systemBox || restoreBox) RemoveMenu(state.decoratedBar, static_cast<UINT>(i), MF_BYPOSITION);
        }
        if (!isGoing(state.frame)) DrawMenuBar(state.frame);
    }
    state.decoratedBar = 0;
    state.decoratedChild = 0;
    state.decoratedSystemMenu = 0;
    showFrameTitle(state);
}

void syncMaximizedChild(ClientState& state) {
    HWND child = maximizedActiveChild(state);
    HMENU bar = !isGoing(state.frame) ? GetMenu(state.frame) : 0;
    HMENU system = child ? GetSystemMenu(child, FALSE) : 0;
    bool current =
        child == state.decoratedChild && bar == state.decoratedBar && system == state.decoratedSystemMenu;
    if (!current) {
        removeMaximizedDecor(state);
        if (child && bar) {
            if (system)
                InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, system,
                           bitmapItem(childSystemBoxBitmap()));
            AppendMenu(bar, MF_BITMAP | MF_HELP, SC_RESTORE, bitmapItem(restoreBoxBitmap()));
            state.decoratedBar = bar;
            state.decoratedChild = child;
            state.decoratedSystemMenu = system;
            DrawMenuBar(state.frame);
        }
    }
    showFrameTitle(state);
}

} // namespace platform::user::mdi
