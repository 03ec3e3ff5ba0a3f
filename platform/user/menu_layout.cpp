// Where menu items go: the bar's items in rows that wrap when the window is narrow (a help item at the
// right end of the last row), and a pop-up's items in a column with a check-mark margin, the texts, and
// the shortcuts after a tab in a second column. Texts are measured in the system font, as drawn.
#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_objects.h"
#include "platform/user/rect.h"

namespace platform::user {

namespace {

// A measuring context with the system font, for the duration of one layout.
class MeasuringDC {
public:
    MeasuringDC() : dc_(CreateIC("DISPLAY", nullptr, nullptr, nullptr)) {
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    }
    ~MeasuringDC() { DeleteDC(dc_); }
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;

    int width(const std::string& text) const {
        if (text.empty()) return 0;
        RECT r{0, 0, 0, 0};
        DrawText(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
        return r.right - r.left;
    }
    int textHeight() const {
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        return tm.tmHeight;
    }

private:
    HDC dc_;
};

SIZE bitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{static_cast<int16_t>(info.bmWidth), static_cast<int16_t>(info.bmHeight)};
}

int averageCharWidth() {
    return LOWORD(GetDialogBaseUnits());
}

std::string mainText(const std::string& text) {
    return text.substr(0, text.find('\t'));
}

std::string shortcutText(const std::string& text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

} // namespace

MenuBarLayout layOutMenuBar(const Menu& menu, int barWidth) {
    MeasuringDC measure;
    int rowHeight = GetSystemMetrics(SM_CYMENU) - 1;
    int padding = averageCharWidth();
    MenuBarLayout layout;
    int x = 0, y = 0;
    int helpItem = -1;
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        int itemWidth = (item.flags & MF_BITMAP) ? bitmapSize(item.bitmap).cx + 2 * (padding / 2)
                                                 : measure.width(mainText(item.text)) + 2 * padding;
        bool breakRow = (item.flags & (MF_MENUBARBREAK | MF_MENUBREAK)) && x > 0;
        if (breakRow || (x > 0 && x + itemWidth > barWidth)) {
            x = 0;
            y += rowHeight;
        }
        layout.items.push_back(makeRect(x, y, x + itemWidth, y + rowHeight));
        x += itemWidth;
        if ((item.flags & MF_HELP) && helpItem < 0) helpItem = static_cast<int>(i);
    }
    // The help item and those after it keep to the right end of their row.
    if (helpItem >= 0) {
        int shift = barWidth - layout.items.back().right;
        int row = layout.items.back().top;
        for (size_t i = static_cast<size_t>(helpItem); i < layout.items.size(); ++i)
            if (layout.items[i].top == row && shift > 0)
                layout.items[i] = offsetRect(layout.items[i], shift, 0);
    }
    layout.height = y + rowHeight + GetSystemMetrics(SM_CYBORDER);
    return layout;
}

PopupLayout layOutPopup(const Menu& menu) {
    MeasuringDC measure;
    int margin = LOWORD(GetMenuCheckMarkDimensions()) + 2;
    int itemHeight = std::max(GetSystemMetrics(SM_CYMENU) - 1, measure.textHeight() + 2);
    int separatorHeight = itemHeight / 2;
    int textWidth = 0, shortcutWidth = 0;
    for (const MenuItem& item : menu.items) {
        if (item.flags & MF_BITMAP) {
            textWidth = std::max<int>(textWidth, bitmapSize(item.bitmap).cx);
            continue;
        }
        textWidth = std::max(textWidth, measure.width(mainText(item.text)));
        shortcutWidth = std::max(shortcutWidth, measure.width(shortcutText(item.text)));
    }
    int gap = shortcutWidth ? 2 * averageCharWidth() : 0;
    PopupLayout layout;
    layout.textLeft = 1 + margin;
    layout.shortcutRight = layout.textLeft + textWidth + gap + shortcutWidth;
    int right = layout.shortcutRight + margin;
    int y = 1;
    for (const MenuItem& item : menu.items) {
        int h = (item.flags & MF_SEPARATOR) ? separatorHeight
                : (item.flags & MF_BITMAP)  ? std::max<int>(itemHeight, bitmapSize(item.bitmap).cy + 2)
                                            : itemHeight;
        layout.items.push_back(makeRect(1, y, right, y + h));
        y += h;
    }
    layout.size = SIZE{static_cast<int16_t>(right + 1), static_cast<int16_t>(y + 1)};
    return layout;
}

} // namespace platform::user
