// Menu choices by item texts, made through the window manager the way a user makes them.
#include "platform/automation/menu_texts.h"

#include <algorithm>
#include <optional>

#include "platform/api/user.h"
#include "platform/automation/window_lookup.h"
#include "platform/user/menu_choice.h"

namespace platform::automation {

namespace {

// The shown text before any tab (the accelerator column), without a trailing "...", trimmed, upper case.
std::string comparable(const std::string& text) {
    // The order matters: the tab column goes first, so that the dots stand at the end when they
    // are looked for. "&Open...\tCtrl+O" becomes "Open...\tCtrl+O", then "Open...", "Open" and at
    // last "OPEN".
    std::string s = shownMenuText(text);
    s = s.substr(0, s.find('\t'));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0) s.resize(s.size() - 3);
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    AnsiUpper(s.data());
    return s;
}

// Returns the item's position with separators counted, as the window manager's calls by position
// expect, or -1. Of items that compare equal, the first wins.
int findItem(HMENU menu, const std::string& text) {
    std::string wanted = comparable(text);
    int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        // A pop-up's item count stands in the high byte of its state, over the separator bit.
        UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (!(state & MF_POPUP) && (state & MF_SEPARATOR)) continue;
        if (comparable(menuItemText(menu, position)) == wanted) return position;
    }
    return -1;
}

} // namespace

std::string menuItemText(HMENU menu, int position) {
    char text[256] = {};
    int length = GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    // A negative length would turn into a huge size_t, so it is raised to 0 and gives an empty
    // text.
    return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

std::string shownMenuText(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the marker and then adding the character after it handles both cases: "Save
        // &As" gives "Save As", and "&&" gives one "&". A lone "&" at the end is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}

bool chooseMenuItemByTexts(const std::vector<std::string>& path, std::string& error) {
    HWND window = GetActiveWindow();
    if (!window || !GetMenu(window) || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) {
        error = "the active window has no menu bar";
        return false;
    }
    size_t step = 0;
    // Called once for each menu level. The step advances only on a match, so after a miss it still
    // indexes the text that was not found; the flag is true when the match used up the path.
    auto next = [&](HMENU menu) -> std::optional<user::MenuStep> {
        int position = findItem(menu, path[step]);
        if (position < 0) return std::nullopt;
        return user::MenuStep{position, ++step == path.size()};
    };
    // Must come before the choice, since the callback and the item text below index the path
    // without a check of their own.
    if (path.empty()) {
        error = "no menu item named";
        return false;
    }
    user::MenuChoice choice = user::chooseMenuItemByPositions(window, next);
    // The item taken last, where the choice stopped.
    std::string item = quoted(path[step > 0 ? step - 1 : 0]);
    switch (choice) {
    case user::MenuChoice::Chosen:
        return true;
    case user::MenuChoice::NoMenuBar:
        error = "the active window has no menu bar";
        return false;
    case user::MenuChoice::Missing:
        // With the path "File", "Foo" and no such item in File, step is 1 after "File" matched, so
        // the message names "Foo".
        error = "the menu has no item " + quoted(path[std::min(step, path.size() - 1)]);
        return false;
    case user::MenuChoice::Greyed:
        error = "the menu item " + item + " is greyed";
        return false;
    case user::MenuChoice::OpensMenu:
        error = "the menu item " + item + " opens a menu: name one of its items";
        return false;
    case user::MenuChoice::OpensNoMenu:
        error = "the menu item " + item + " opens no menu";
        return false;
    }
    return false;
}

} // namespace platform::automation
