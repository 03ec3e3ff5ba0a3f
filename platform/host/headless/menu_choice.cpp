// Menu choices through the documented menu messages.
#include "platform/host/headless/menu_choice.h"

#include "platform/api/user.h"
#include "platform/host/headless/menu_calls.h"
#include "platform/host/headless/window_lookup.h"

namespace platform::host {

namespace {

// The shown text before any tab (the accelerator column), without a trailing "...", trimmed, upper case.
std::string comparable(const std::string& text) {
    // The order matters: the accelerator column goes first, so that the dots and blanks before it
    // become the end of the text. "&Save As...\tF12" compares as "SAVE AS".
    std::string s = shownMenuText(text);
    s = s.substr(0, s.find('\t'));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0) s.resize(s.size() - 3);
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    // Converts in place and keeps the length, so the string's size stays right.
    AnsiUpper(s.data());
    return s;
}

int findItem(HMENU menu, const std::string& text) {
    // The wanted text is reduced the same way as the items, so a path may say "save as" or "Save
    // As...". The first match wins.
    std::string wanted = comparable(text);
    int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) continue;
        if (comparable(menuItemText(menu, position)) == wanted) return position;
    }
    return -1;
}

} // namespace

std::string menuItemText(HMENU menu, int position) {
    char text[256] = {};
    int length = GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    // A negative length is treated as an empty text, as the cast to size_t would turn it into a
    // huge one.
    return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

std::string shownMenuText(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // The character after a mark is copied without being looked at, which turns "&&" into one
        // "&".
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}

bool chooseMenuItem(const std::vector<std::string>& path, std::string& error) {
    HWND window = GetActiveWindow();
    // The availability test has to come before the call, because the weakly declared GetMenu may
    // be null.
    HMENU menu = window && menusAvailable() ? GetMenu(window) : 0;
    // In the Windows API a child window keeps its control id where other windows keep their menu,
    // so its value can't be used as one.
    if (!menu || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) {
        error = "the active window has no menu bar";
        return false;
    }
    // 0xFFFF with no menu is the documented notice that the menu has closed. It goes out on
    // success and on failure alike, so the window does not stay in its menu state.
    auto closeMenu = [&] { SendMessage(window, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)); };
    // Sent before any item is looked up, as a window may update its items in answer.
    // WM_INITMENUPOPUP below does the same for each popup before its items are searched.
    SendMessage(window, WM_INITMENU, menu, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        int position = findItem(menu, path[i]);
        if (position < 0) {
            closeMenu();
            error = "the menu has no item " + quoted(path[i]);
            return false;
        }
        UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        HMENU popup = GetSubMenu(menu, position);
        // An item that opens a popup has no command id; its popup handle is reported instead, with
        // MF_POPUP set.
        UINT id = popup ? popup : GetMenuItemID(menu, position);
        SendMessage(window, WM_MENUSELECT, static_cast<WPARAM>(id),
                    MAKELPARAM(static_cast<WORD>((state & 0xFF) | (popup ? MF_POPUP : 0)), menu));
        bool last = i + 1 == path.size();
        // Each step but the last has to open a popup and the last must not: a path of just "File"
        // fails if File is a popup. Greyed items are refused first, whichever kind they are.
        const char* problem = state & (MF_GRAYED | MF_DISABLED) ? "is greyed"
                              : last && popup                   ? "opens a menu: name one of its items"
                              : !last && !popup                 ? "opens no menu"
                                                                : nullptr;
        if (problem) {
            closeMenu();
            error = "the menu item " + quoted(path[i]) + " " + problem;
            return false;
        }
        if (last) {
            closeMenu();
            // Posted, not sent, so this call returns before the command runs and a modal dialog
            // opened by it can't hold up the caller.
            PostMessage(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
            return true;
        }
        SendMessage(window, WM_INITMENUPOPUP, popup, MAKELPARAM(static_cast<WORD>(position), FALSE));
        menu = popup;
    }
    return false;
}

} // namespace platform::host
