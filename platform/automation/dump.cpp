// Writing the dump. Windows come from the window manager's public calls; the text runs from what the
// window manager presented on the headless host's screen; the message boxes from the window manager's
// record of them.
#include "platform/automation/dump.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/api/user.h"
#include "platform/automation/menu_texts.h"
#include "platform/automation/window_lookup.h"
#include "platform/host/windows1252.h"
#include "platform/user/message_box_record.h"

namespace platform::automation {

namespace {

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : host::utf8FromWindows1252(text)) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string rectText(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

// Classes that a program names after an object's address would make every run's dump differ.
std::string stableClassName(HWND window) {
    std::string name = windowClassName(window);
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    return end > 0 ? name.substr(0, end) : name;
}

// BM_GETCHECK shares its number with requests of other standard controls (STM_SETICON, EM_GETSEL ...), so
// it goes only to check boxes and radio buttons among them, and to the program's own controls, which
// answer it when they are buttons.
bool isChecked(HWND window) {
    std::string name = windowClassName(window);
    if (sameText(name, "button")) {
        auto kind = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & 0x0F;
        bool checkable = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                         kind == BS_3STATE || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
        return checkable && SendMessage(window, BM_GETCHECK, 0, 0) != 0;
    }
    for (const char* system : {"static", "edit", "listbox", "combobox", "scrollbar", "mdiclient"})
        if (sameText(name, system)) return false;
    return SendMessage(window, BM_GETCHECK, 0, 0) != 0;
}

class Dumper {
public:
    explicit Dumper(host::VirtualDesktop& desktop) : shown_(desktop.shownWindows()) {
        SIZE size = desktop.screenSize();
        line(0, "screen " + std::to_string(size.cx) + " " + std::to_string(size.cy) + " time " +
                    std::to_string(desktop.now()));
    }

    void window(HWND w, std::vector<RECT>& above) {
        RECT rect;
        GetWindowRect(w, &rect);
        std::string state = IsWindowEnabled(w) ? "enabled" : "disabled";
        if (GetActiveWindow() == w) state += " active";
        if (GetFocus() == w) state += " focused";
        if (IsIconic(w)) state += " minimised";
        if (IsZoomed(w)) state += " maximised";
        line(0, "window " + quote(windowText(w)) + " " + rectText(rect) + " " + state);
        if (HMENU bar = GetMenu(w)) menu(bar, 1);
        for (HWND child : visibleChildren(w))
            this->child(child, 1);
        texts(w, rect, above);
        if (!IsIconic(w)) above.push_back(rect);
    }

    void boxes() {
        for (const user::ShownMessageBox& box : user::shownMessageBoxes())
            line(0, "box " + quote(box.caption) + " " + quote(box.text));
    }

    std::string finish() {
        line(0, "end");
        return std::move(text_);
    }

private:
    void line(int depth, const std::string& s) {
        text_.append(static_cast<size_t>(depth) * 2, ' ');
        text_ += s;
        text_ += '\n';
    }

    void menu(HMENU menu, int depth) {
        int count = GetMenuItemCount(menu);
        for (int position = 0; position < count; ++position) {
            UINT state = GetMenuState(menu, position, MF_BYPOSITION);
            // A pop-up's item count stands in the high byte of its state, over the separator bit.
            if (!(state & MF_POPUP) && (state & MF_SEPARATOR)) {
                line(depth, "separator");
                continue;
            }
            std::string flags = state & (MF_GRAYED | MF_DISABLED) ? "greyed" : "enabled";
            if (state & MF_CHECKED) flags += " checked";
            std::string text = quote(shownMenuText(menuItemText(menu, position)));
            if (HMENU popup = GetSubMenu(menu, position)) {
                line(depth, "menu " + text + " " + flags);
                this->menu(popup, depth + 1);
            } else {
                line(depth,
                     "item " + std::to_string(GetMenuItemID(menu, position)) + " " + text + " " + flags);
            }
        }
    }

    void child(HWND w, int depth) {
        RECT rect;
        GetWindowRect(w, &rect);
        std::string state = IsWindowEnabled(w) ? "enabled" : "disabled";
        if (GetFocus() == w) state += " focused";
        if (isChecked(w)) state += " checked";
        if (IsIconic(w)) state += " minimised";
        if (IsZoomed(w)) state += " maximised";
        auto id = static_cast<int16_t>(GetWindowWord(w, GWW_ID));
        line(depth, "child " + stableClassName(w) + " " + std::to_string(id) + " " + quote(windowText(w)) +
                        " " + rectText(rect) + " " + state);
        for (HWND grandchild : visibleChildren(w))
            child(grandchild, depth + 1);
    }

    // The text runs of the window's surface, in reading order, less those that windows above hide.
    void texts(HWND w, const RECT& rect, const std::vector<RECT>& above) {
        const host::ShownWindow* shown = surfaceOf(w, rect);
        if (!shown) return;
        std::vector<host::TextRun> runs;
        for (host::TextRun run : shown->textRuns) {
            run.rect = RECT{static_cast<int16_t>(run.rect.left + rect.left),
                            static_cast<int16_t>(run.rect.top + rect.top),
                            static_cast<int16_t>(run.rect.right + rect.left),
                            static_cast<int16_t>(run.rect.bottom + rect.top)};
            bool hidden = std::any_of(above.begin(), above.end(), [&](const RECT& a) {
                return a.left <= run.rect.left && a.top <= run.rect.top && a.right >= run.rect.right &&
                       a.bottom >= run.rect.bottom;
            });
            if (!hidden) runs.push_back(std::move(run));
        }
        std::stable_sort(runs.begin(), runs.end(), [](const host::TextRun& a, const host::TextRun& b) {
            return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
        });
        for (const host::TextRun& run : runs)
            line(1, "text " + rectText(run.rect) + " " + quote(run.text));
    }

    // The host window that shows the top-level window: the one at its place with its caption, each taken
    // once, so that two windows alike in both still get one surface each.
    const host::ShownWindow* surfaceOf(HWND w, const RECT& rect) {
        std::string title = windowText(w);
        const host::ShownWindow* fallback = nullptr;
        for (const host::ShownWindow& candidate : shown_) {
            if (std::find(used_.begin(), used_.end(), candidate.id) != used_.end()) continue;
            const RECT& r = candidate.rect;
            if (r.left != rect.left || r.top != rect.top || r.right != rect.right || r.bottom != rect.bottom)
                continue;
            if (candidate.title == title) return take(candidate);
            if (!fallback) fallback = &candidate;
        }
        return fallback ? take(*fallback) : nullptr;
    }

    const host::ShownWindow* take(const host::ShownWindow& w) {
        used_.push_back(w.id);
        return &w;
    }

    const std::vector<host::ShownWindow> shown_;
    std::vector<host::WindowId> used_;
    std::string text_;
};

} // namespace

std::string dumpScreen(host::VirtualDesktop& desktop) {
    Dumper dumper(desktop);
    std::vector<RECT> above;
    for (HWND w : topLevelWindows())
        dumper.window(w, above);
    dumper.boxes();
    return dumper.finish();
}

} // namespace platform::automation
