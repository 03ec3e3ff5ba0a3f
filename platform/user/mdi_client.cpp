// The "MDICLIENT" window: the client area of an MDI frame that holds the document windows. It creates and
// destroys its children (WM_MDICREATE, WM_MDIDESTROY), activates them (WM_MDIACTIVATE, WM_MDINEXT,
// WM_MDIGETACTIVE), arranges them (WM_MDICASCADE, WM_MDITILE, WM_MDIICONARRANGE), maximises and restores
// them, and lists them in the frame's window menu (WM_MDISETMENU).
#include <algorithm>
#include <map>
#include <set>

#include "platform/api/look.h"
#include "platform/user/mdi_client_class.h"
#include "platform/user/mdi_private.h"
#include "platform/user/menu_objects.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user::mdi {

namespace {

// Messages enter at clientProcedure, which makes a ClientState on WM_CREATE, looks it up for later
// messages and erases it on WM_NCDESTROY. In between, clientMessage checks the child handle a
// message carries with ownsChild and passes the work on to activation, arranging, scrolling or the
// menus. Children are found through the window tree, and their ids give both their order and their
// window-menu commands. So whenever a child comes or goes, the ids, the menus and the scroll bars
// have to be brought up to date, which createChild and childGone do.
constexpr const char* kClientClass = "MDICLIENT";

// The style of children of a client without MDIS_ALLCHILDSTYLES: a document window with every box.
constexpr DWORD kStandardChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU |
                                      WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Map nodes stay where they are when other clients are added, so a ClientState pointer holds until
// WM_NCDESTROY erases that client's entry.
std::map<HWND, ClientState>& clients() {
    static std::map<HWND, ClientState> states;
    return states;
}

// Besides the CW_USEDEFAULT constant, the plain value 0x8000 (32768) counts as "no value given".
bool isDefault(int value) {
    return value == CW_USEDEFAULT || value == 0x8000;
}

// Without creation parameters the window menu stays 0 and the child ids start from 0.
void startClient(HWND client, const CREATESTRUCT* create) {
    ClientState state;
    state.client = client;
    state.frame = GetParent(client);
    if (create && create->lpCreateParams) {
        const auto* params = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams);
        state.windowMenu = params->hWindowMenu;
        state.firstChildId = params->idFirstChild;
    }
    if (Window* frame = findWindow(state.frame)) state.frameTitle = frame->text;
    clients()[client] = state;
}

// A new child without a position goes to the next place of a cascade; without a size it takes three
// quarters of the client, less where that would reach past the client's far edge.
void placeNewChild(const ClientState& state, MDICREATESTRUCT& create) {
    // With a client of 640 x 480 and a step of 24 there are 480 / 2 / 24 = 10 places, so with 12
    // children present the new one gets 12 % 10 = 2, an offset of 48. At least one place is kept,
    // as the remainder by 0 is undefined.
    RECT area;
    GetClientRect(state.client, &area);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // A default x sets y as well, even when the caller gave a y; a default cx below replaces cy in
    // the same way.
    if (isDefault(create.x)) {
        int places = std::max(1, std::min(width(area), height(area)) / 2 / step);
        int offset = static_cast<int>(childrenOf(state).size() % static_cast<size_t>(places)) * step;
        create.x = create.y = offset;
    }
    if (isDefault(create.y)) create.y = 0;
    // In a 640 wide client a child at 48 gets min(480, 592) = 480, one at 240 gets min(480, 400) =
    // 400. The minimum is applied last, so in a small client the child may still reach past the
    // edge.
    auto defaultSize = [](int extent, int at, int minimum) {
        return std::max(std::min(extent * 3 / 4, extent - at), minimum);
    };
    if (isDefault(create.cx)) {
        create.cx = defaultSize(width(area), create.x, GetSystemMetrics(SM_CXMINTRACK));
        create.cy = defaultSize(height(area), create.y, GetSystemMetrics(SM_CYMINTRACK));
    }
    if (isDefault(create.cy))
        create.cy = defaultSize(height(area), create.y, GetSystemMetrics(SM_CYMINTRACK));
}

HWND createChild(ClientState& state, const MDICREATESTRUCT* request) {
    if (!request || !request->szClass) return 0;
    MDICREATESTRUCT create = *request;
    DWORD style = static_cast<DWORD>(create.style);
    Window* client = findWindow(state.client);
    if (!(client->style & MDIS_ALLCHILDSTYLES))
        style = kStandardChildStyle | (style & (WS_MINIMIZE | WS_MAXIMIZE | WS_VSCROLL | WS_HSCROLL));
    // Document windows overlap one another, so each draws only where its siblings leave it room.
    style = (style & ~WS_POPUP) | WS_CHILD | WS_CLIPSIBLINGS;
    placeNewChild(state, create);
    UINT id = childIds(state, childrenOf(state).size() + 1).back();
    HWND child =
        CreateWindowEx(0, create.szClass, create.szTitle, style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE),
                       create.x, create.y, create.cx, create.cy, state.client, id, create.hOwner,
                       const_cast<MDICREATESTRUCT*>(request));
    if (!child) return 0;
    bool visible = (style & WS_VISIBLE) != 0;
    if (visible) {
        ShowWindow(child, (style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                          : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                  : SW_SHOW);
        if (ClientState* s = clientState(state.client); s && IsWindow(child)) activateChild(*s, child);
    } else if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // A hidden child takes its state without being shown or activated.
        changeShowState(child, (style & WS_MINIMIZE) ? ShowState::Minimized : ShowState::Maximized,
                        SWP_NOACTIVATE);
    }
    if (ClientState* s = clientState(state.client)) {
        refreshWindowMenu(*s);
        updateScrollBars(*s);
    }
    return IsWindow(child) ? child : 0;
}

// Guards the messages that name a child: a handle that is gone, or that belongs to another parent,
// is ignored instead of being activated, resized or destroyed.
bool ownsChild(const ClientState& state, HWND child) {
    Window* w = findWindow(child);
    return w && w->parent == state.client && isChild(*w);
}

// A zero `refresh` brings new menus in `menus`, the bar in the low word and the window menu in the
// high word; a zero or invalid handle leaves that menu as it is. The list and the maximised
// child's boxes are brought up to date either way. The result is the bar from before the call.
LRESULT setMenus(ClientState& state, WPARAM refresh, LPARAM menus) {
    HMENU previous = GetMenu(state.frame);
    if (!refresh) {
        HMENU bar = LOWORD(menus);
        HMENU windowMenu = HIWORD(menus);
        if (bar && bar != previous && IsMenu(bar)) {
            // The boxes must leave the old bar while decoratedBar still names it;
            // syncMaximizedChild below puts them into the new one.
            removeMaximizedDecor(state);
            SetMenu(state.frame, bar);
        }
        if (windowMenu && windowMenu != state.windowMenu && IsMenu(windowMenu)) {
            removeWindowMenuList(state);
            state.windowMenu = windowMenu;
        }
    }
    refreshWindowMenu(state);
    syncMaximizedChild(state);
    return previous;
}

LRESULT clientMessage(ClientState& state, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MDICREATE:
        return createChild(state, reinterpret_cast<const MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY:
        if (ownsChild(state, wParam)) DestroyWindow(wParam);
        return 0;
    case WM_MDIACTIVATE:
        if (ownsChild(state, wParam)) activateChild(state, wParam);
        return 0;
    case WM_MDINEXT:
        // Without a valid child in wParam the step starts from the active child.
        activateNext(state, ownsChild(state, wParam) ? wParam : state.active, lParam != 0);
        return 0;
    case WM_MDIGETACTIVE: {
        // The low word carries the active child, the high word 1 when it is maximised.
        HWND active = IsWindow(state.active) ? state.active : 0;
        return MAKELONG(active, active && IsZoomed(active) ? 1 : 0);
    }
    case WM_MDICASCADE:
        cascadeChildren(state, wParam);
        return TRUE;
    case WM_MDITILE:
        tileChildren(state, wParam);
        return TRUE;
    case WM_MDIICONARRANGE:
        ArrangeIconicWindows(client);
        return 0;
    case WM_MDIMAXIMIZE:
        if (ownsChild(state, wParam)) ShowWindow(wParam, SW_SHOWMAXIMIZED);
        return 0;
    case WM_MDIRESTORE:
        if (ownsChild(state, wParam)) ShowWindow(wParam, SW_RESTORE);
        return 0;
    case WM_MDISETMENU:
        return setMenus(state, wParam, lParam);
    case WM_SIZE: {
        LRESULT result = DefWindowProc(client, message, wParam, lParam);
        // The default handling may run other window procedures, so the state is looked up again by
        // handle before use.
        if (ClientState* s = clientState(client)) {
            fitMaximizedChild(*s);
            ArrangeIconicWindows(client);
            updateScrollBars(*s);
        }
        return result;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Thumb positions can be negative, because the range starts below 0 when children lie left
        // of or above the view. The cast keeps the sign: -50 arrives as 0xFFCE and would otherwise
        // read as 65486.
        scrollChildren(state, message == WM_VSCROLL, wParam, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_SETFOCUS:
        if (IsWindow(state.active) && IsWindowVisible(state.active)) SetFocus(state.active);
        return 0;
    case WM_PARENTNOTIFY:
        // The low word of lParam is the child being destroyed; creation and mouse notices are
        // passed over.
        if (wParam == WM_DESTROY && ownsChild(state, LOWORD(lParam))) childGone(state, LOWORD(lParam));
        return 0;
    case WM_DESTROY:
        // The frame's menus can outlive the client, so its entries are taken out while the state
        // still records them.
        removeMaximizedDecor(state);
        removeWindowMenuList(state);
        return 0;
    default:
        return DefWindowProc(client, message, wParam, lParam);
    }
}

LRESULT clientProcedure(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        startClient(client, reinterpret_cast<const CREATESTRUCT*>(lParam));
        // The bars appear only once children reach past the edges.
        SetScrollRange(client, SB_HORZ, 0, 0, FALSE);
        SetScrollRange(client, SB_VERT, 0, 0, FALSE);
        return 0;
    case WM_NCDESTROY:
        clients().erase(client);
        return DefWindowProc(client, message, wParam, lParam);
    default:
        break;
    }
    // Messages sent before WM_CREATE find no state yet and get the default handling.
    ClientState* state = clientState(client);
    if (!state) return DefWindowProc(client, message, wParam, lParam);
    return clientMessage(*state, client, message, wParam, lParam);
}

} // namespace

ClientState* clientState(HWND client) {
    auto& states = clients();
    auto it = states.find(client);
    return it != states.end() && IsWindow(client) ? &it->second : nullptr;
}

ClientState* clientOfChild(HWND child) {
    Window* w = findWindow(child);
    return w && isChild(*w) ? clientState(w->parent) : nullptr;
}

// The list is a snapshot, so callers may change ids or windows while walking it. Children with
// equal ids keep their order in the parent's list.
std::vector<HWND> childrenOf(const ClientState& state) {
    std::vector<HWND> list;
    Window* client = findWindow(state.client);
    if (!client) return list;
    for (HWND child : client->children)
        if (!isGoing(child)) list.push_back(child);
    std::stable_sort(list.begin(), list.end(),
                     [](HWND a, HWND b) { return findWindow(a)->id < findWindow(b)->id; });
    return list;
}

bool isGoing(HWND window) {
    Window* w = findWindow(window);
    return !w || w->destroying;
}

// Tests the child's own style bit, so a child in a hidden frame still counts as shown, unlike with
// IsWindowVisible.
bool isShownChild(HWND child) {
    return !isGoing(child) && (findWindow(child)->style & WS_VISIBLE);
}

HWND childWithId(const ClientState& state, UINT id) {
    for (HWND child : childrenOf(state))
        if (findWindow(child)->id == id) return child;
    return 0;
}

std::vector<UINT> childIds(const ClientState& state, size_t count) {
    std::set<UINT> commands;
    std::set<HMENU> seen;
    auto collect = [&](auto& self, HMENU handle) -> void {
        Menu* menu = findMenu(handle);
        if (!menu || !seen.insert(handle).second) return;
        for (const MenuItem& item : menu->items) {
            if (item.popup) {
                self(self, item.popup);
            } else if (!(item.flags & MF_SEPARATOR) &&
                       std::find(state.listedIds.begin(), state.listedIds.end(), item.id) ==
                           state.listedIds.end()) {
                commands.insert(item.id);
            }
        }
    };
    if (!isGoing(state.frame)) collect(collect, GetMenu(state.frame));
    collect(collect, state.windowMenu);
    std::vector<UINT> ids;
    for (uint32_t id = state.firstChildId; ids.size() < count && id <= 0xFFFF; ++id)
        if (!commands.contains(static_cast<UINT>(id))) ids.push_back(static_cast<UINT>(id));
    // Past the last 16-bit id (more windows than the window table can hold) the last id is given again.
    while (ids.size() < count)
        ids.push_back(0xFFFF);
    return ids;
}

void renumberChildren(ClientState& state) {
    std::vector<HWND> children = childrenOf(state);
    std::vector<UINT> ids = childIds(state, children.size());
    for (size_t i = 0; i < children.size() && i < ids.size(); ++i)
        findWindow(children[i])->id = ids[i];
}

void childGone(ClientState& state, HWND child) {
    // When the whole client is going, its children go with it, and none of them should be
    // activated on the way.
    if (isGoing(state.client)) return;
    if (state.decoratedChild == child) removeMaximizedDecor(state);
    if (state.active == child) activateChild(state, nextChild(state, child, false));
    ClientState* s = clientState(state.client);
    if (!s) return;
    // Numbering comes before the menu, since the entries carry the ids as their commands.
    renumberChildren(*s);
    refreshWindowMenu(*s);
    syncMaximizedChild(*s);
    updateScrollBars(*s);
}

} // namespace platform::user::mdi

namespace platform::user {

void registerMdiClientClass() {
    WNDCLASS existing;
    if (GetClassInfo(0, mdi::kClientClass, &existing)) return;
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = mdi::clientProcedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour used as a class background is given as its index plus one, so that index 0
    // differs from "no brush".
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = mdi::kClientClass;
    RegisterClass(&wc);
}

} // namespace platform::user
