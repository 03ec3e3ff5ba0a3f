// The window menu's list of MDI children: after the application's own items a separator, then one entry
// per visible child in the order of their ids ("&1 Caption" ... with the child's id as the command), the
// active child checked. The list is built again whenever children come, go, change their captions or the
// activation moves.
#include <algorithm>

#include "platform/user/mdi_private.h"
#include "platform/user/menu_objects.h"
#include "platform/user/window_table.h"

namespace platform::user::mdi {

namespace {

constexpr size_t kListedChildren = 9;

// Ampersands in a caption are shown as they are, not taken as mnemonics.
std::string entryText(int number, const std::string& caption) {
    std::string text = number <= 9 ? "&" + std::to_string(number) + " " : std::to_string(number) + " ";
    for (char c : caption) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

bool isListEntry(const ClientState& state, const MenuItem& item) {
    return !item.popup && !(item.flags & MF_SEPARATOR) &&
           std::find(state.listedIds.begin(), state.listedIds.end(), item.id) != state.listedIds.end();
}

} // namespace

void removeWindowMenuList(ClientState& state) {
    if (Menu* menu = findMenu(state.listedIn)) {
        std::erase_if(menu->items, [&](const MenuItem& item) { return isListEntry(state, item); });
        // The separator was put after the application's items, which end the menu again now.
        if (state.listSeparator && !menu->items.empty() && (menu->items.back().flags & MF_SEPARATOR))
            menu->items.pop_back();
        menuChanged(state.listedIn);
    }
    state.listedIn = 0;
    state.listedIds.clear();
    state.listSeparator = false;
    state.moreWindowsId = 0;
}

void refreshWindowMenu(ClientState& state) {
    removeWindowMenuList(state);
    if (!IsMenu(state.windowMenu)) return;
    std::vector<HWND> shown = childrenOf(state);
    std::erase_if(shown, [](HWND child) { return !isShownChild(child); });
    if (shown.empty()) return;
    state.listedIn = state.windowMenu;
    if (GetMenuItemCount(state.windowMenu) > 0) {
        AppendMenu(state.windowMenu, MF_SEPARATOR, 0, nullptr);
        state.listSeparator = true;
    }
    bool more = shown.size() > kListedChildren;
    if (more) {
        // The active child is always among the entries.
        auto active = std::find(shown.begin(), shown.end(), state.active);
        if (active != shown.end() && static_cast<size_t>(active - shown.begin()) >= kListedChildren)
            shown[kListedChildren - 1] = state.active;
        shown.resize(kListedChildren);
    }
    int number = 1;
    for (HWND child : shown) {
        Window* w = findWindow(child);
        UINT flags = MF_STRING | (child == state.active ? MF_CHECKED : MF_UNCHECKED);
        AppendMenu(state.windowMenu, flags, w->id, entryText(number++, w->text).c_str());
        state.listedIds.push_back(w->id);
    }
    if (more) {
        // A command that no child has: the id after the last child's.
        state.moreWindowsId = childIds(state, childrenOf(state).size() + 1).back();
        AppendMenu(state.windowMenu, MF_STRING, state.moreWindowsId, "&More Windows...");
        state.listedIds.push_back(state.moreWindowsId);
    }
}

} // namespace platform::user::mdi
