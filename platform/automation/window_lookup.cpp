// Window lookup through the window manager's public calls, as a user would find things on screen.
#include "platform/automation/window_lookup.h"

#include "platform/api/look.h"
#include "platform/api/user.h"
#include "platform/host/windows1252.h"

namespace platform::automation {

namespace {

// Depth first, top first.
HWND findDescendant(HWND parent, const auto& matches) {
    // A child is tested before its own descendants, and its whole subtree before its next sibling.
    // Hidden windows are not listed, so nothing beneath them is searched either.
    for (HWND child : visibleChildren(parent)) {
        if (matches(child)) return child;
        if (HWND found = findDescendant(child, matches)) return found;
    }
    return 0;
}

POINT middle(const RECT& r) {
    return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// The caption bar lies between the window's top and its client area, above the menu bar.
POINT captionPoint(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    POINT point = middle(rect);
    // WS_CAPTION is made of two style bits, so both must be set; a window with a mere border has
    // one of them and is answered with its middle.
    if ((GetWindowLong(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return point;
    POINT client{0, 0};
    ClientToScreen(window, &client);
    int barBottom = client.y;
    // The client area begins below the menu bar, so its height is taken off. Child windows are
    // left out because they have no menu bar. With the top at 100, the client area at 142 and a
    // menu of 20, the bar ends at 122 and y becomes 111.
    if (!(GetWindowLong(window, GWL_STYLE) & WS_CHILD) && GetMenu(window))
        barBottom -= GetSystemMetrics(SM_CYMENU);
    // When no room is left above the client area, the window's middle stands.
    if (barBottom > rect.top) point.y = static_cast<int16_t>((rect.top + barBottom) / 2);
    return point;
}

} // namespace

// The parameters are copies because AnsiUpper changes them in place.
bool sameText(std::string a, std::string b) {
    AnsiUpper(a.data());
    AnsiUpper(b.data());
    return a == b;
}

std::string quoted(const std::string& text) {
    return "\"" + host::utf8FromWindows1252(text) + "\"";
}

std::string windowText(HWND window) {
    int length = GetWindowTextLength(window);
    // One more than the length, for the closing zero that GetWindowText writes; the resize then
    // cuts the text to the characters copied.
    std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    int copied = GetWindowText(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(std::max(copied, 0)));
    return text;
}

std::string windowClassName(HWND window) {
    char name[256] = {};
    int length = GetClassName(window, name, sizeof name);
    return std::string(name, static_cast<size_t>(std::max(length, 0)));
}

std::vector<HWND> topLevelWindows() {
    return visibleChildren(GetDesktopWindow());
}

// Returns a list gathered in full before the caller acts on it.
std::vector<HWND> visibleChildren(HWND parent) {
    std::vector<HWND> children;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w)) children.push_back(w);
    return children;
}

HWND findWindowByCaption(const std::string& caption) {
    auto matches = [&](HWND w) { return sameText(windowText(w), caption); };
    // Two passes, so that a top-level window wins over a control with the same text, even one
    // inside a window above it.
    std::vector<HWND> tops = topLevelWindows();
    for (HWND w : tops)
        if (matches(w)) return w;
    for (HWND w : tops)
        if (HWND found = findDescendant(w, matches)) return found;
    return 0;
}

std::optional<POINT> targetPoint(const Target& target, std::string& error) {
    // A point needs no lookup and cannot fail.
    if (target.kind == Target::Kind::Point)
        return POINT{static_cast<int16_t>(target.x), static_cast<int16_t>(target.y)};
    HWND window = findWindowByCaption(target.caption);
    if (!window) {
        error = "no window " + quoted(target.caption) + " is shown";
        return std::nullopt;
    }
    if (target.kind == Target::Kind::Window) return captionPoint(window);
    // Window ids are compared as 16-bit words, so a target id of -1 is sought as 65535.
    auto id = static_cast<WORD>(target.id);
    HWND control = GetDlgItem(window, target.id);
    // GetDlgItem looks at direct children only and may return a hidden one. The search then covers
    // visible windows at any depth, such as a control in a nested dialog.
    if (!control || !IsWindowVisible(control))
        control = findDescendant(window, [&](HWND w) { return GetWindowWord(w, GWW_ID) == id; });
    if (!control) {
        error = "window " + quoted(target.caption) + " shows no control " + std::to_string(target.id);
        return std::nullopt;
    }
    RECT rect;
    GetWindowRect(control, &rect);
    return middle(rect);
}

} // namespace platform::automation
