// Menu objects and their items: creating and destroying menus, adding, changing and removing items, their
// states, and the menu bar of a window. Items are found by position or by command id; a search by
// command id goes through the pop-ups too, as on the original.
#include <algorithm>
#include <cstring>

#include "platform/kernel/handle_slots.h"
#include "platform/user/menu_objects.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// Menu handles have a range of their own, reused as every handle table of the layer reuses them, so that
// a handle kept after its menu was destroyed keeps failing.
constexpr HMENU kFirstMenu = 0x0010;
constexpr HMENU kLastMenu = 0xFFF0;

using MenuTable = kernel::HandleSlots<Menu>;

// The table is built on first use and then shared: newMenu fills it, findMenu reads it and
// destroyMenu empties it, so a handle means the same menu to every function here.
MenuTable& table() {
    static MenuTable instance(kFirstMenu, kLastMenu);
    return instance;
}

// Makes an empty menu and returns its handle, or 0 when the table gives none. The handle is
// written into the menu because functions that only have the holder, such as takeOut, pass
// holder->handle to menuChanged.
HMENU newMenu(bool popupKind) {
    auto menu = std::make_unique<Menu>();
    Menu* m = menu.get();
    m->popupKind = popupKind;
    HMENU handle = table().add(std::move(menu));
    if (!handle) return 0;
    m->handle = handle;
    menuChanged(handle);
    return handle;
}

// The bits an item keeps of the flags it was given; the rest say how to find it or what kind it is.
constexpr UINT kItemBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_OWNERDRAW | MF_POPUP |
                           MF_MENUBARBREAK | MF_MENUBREAK | MF_SEPARATOR | MF_HELP | MF_HILITE;

// Builds a fresh item and fails only when MF_POPUP names no live menu. A separator returns early
// with its other bits dropped, so MF_SEPARATOR | MF_GRAYED leaves plain MF_SEPARATOR, with no id,
// text or pop-up.
bool makeItem(MenuItem& item, UINT flags, UINT idOrPopup, LPCSTR text) {
    item = MenuItem{};
    item.flags = flags & kItemBits;
    if (flags & MF_SEPARATOR) {
        item.flags = MF_SEPARATOR;
        return true;
    }
    if (flags & MF_POPUP) {
        if (!findMenu(idOrPopup)) return false;
        item.popup = idOrPopup;
        item.id = idOrPopup;
    } else {
        item.id = idOrPopup;
    }
    if (flags & MF_BITMAP) {
        // With MF_BITMAP the text argument is no string: its low 16 bits carry the bitmap handle,
        // so it must not be read as a pointer.
        item.bitmap = static_cast<HBITMAP>(reinterpret_cast<uintptr_t>(text) & 0xFFFF);
    } else if (!(flags & MF_OWNERDRAW) && text && !IS_INTRESOURCE(text)) {
        // The text is copied, so the caller's buffer may go afterwards. Owner-drawn items and
        // integer values never get here, since their argument need not point to a string.
        item.text = text;
    }
    return true;
}

// Where the item is in its holder, or -1.
int positionOf(const Menu& holder, const MenuItem* item) {
    // Items are compared by address, so the pointer must come from this very list and be used
    // before anything is inserted or erased.
    for (size_t i = 0; i < holder.items.size(); ++i)
        if (&holder.items[i] == item) return static_cast<int>(i);
    return -1;
}

void destroyMenu(HMENU handle) {
    Menu* menu = findMenu(handle);
    if (!menu) return;
    // The items are moved out because their pop-ups are still needed after the menu itself has
    // left the table.
    std::vector<MenuItem> items = std::move(menu->items);
    // A window keeps no handle of a menu that is gone.
    for (HWND window : allWindows())
        if (Window* w = findWindow(window); w && !isChild(*w) && w->menu == handle) SetMenu(window, 0);
    // The handle leaves the table before the pop-ups are destroyed. If one of them leads back to
    // this menu, or the same pop-up hangs under two items, the second visit finds no menu and
    // returns.
    table().take(handle);
    for (const MenuItem& item : items)
        if (item.popup) destroyMenu(item.popup);
}

// Takes the item out of its menu; a pop-up it opens is destroyed when destroy is set.
BOOL takeOut(HMENU menu, UINT position, UINT flags, bool destroy) {
    // holder may turn out to be a nested pop-up when the search goes by command id, so the erase
    // and the change notice go to holder and not to the menu passed in.
    Menu* holder = nullptr;
    MenuItem* item = findMenuItem(menu, position, flags, &holder);
    if (!item) return FALSE;
    // Read before the erase, which leaves item pointing at something else or past the end.
    HMENU popup = item->popup;
    holder->items.erase(holder->items.begin() + positionOf(*holder, item));
    if (destroy && popup) destroyMenu(popup);
    menuChanged(holder->handle);
    return TRUE;
}

} // namespace

Menu* findMenu(HMENU handle) {
    return table().find(handle);
}

// A position counts only in the given menu. A command id is tried on the menu's own items first
// and then depth first through the pop-ups, so a direct item 10 wins over an item 10 in a pop-up
// placed before it. Pop-up items and separators never match by id and can be reached only by
// position. The result points into the holder's list and lasts until that list changes.
MenuItem* findMenuItem(HMENU handle, UINT item, UINT flags, Menu** holder) {
    Menu* menu = findMenu(handle);
    if (!menu) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return nullptr;
        if (holder) *holder = menu;
        return &menu->items[item];
    }
    for (MenuItem& candidate : menu->items) {
        if (!candidate.popup && !(candidate.flags & MF_SEPARATOR) && candidate.id == item) {
            if (holder) *holder = menu;
            return &candidate;
        }
    }
    for (MenuItem& candidate : menu->items)
        if (candidate.popup && candidate.popup != handle)
            if (MenuItem* found = findMenuItem(candidate.popup, item, flags, holder)) return found;
    return nullptr;
}

void destroyWindowMenus(Window& w) {
    if (w.menu) {
        HMENU bar = w.menu;
        // Cleared first, so that the window scan in destroyMenu no longer finds this menu here and
        // does not call SetMenu on a window that is going.
        w.menu = 0;
        destroyMenu(bar);
    }
    GetSystemMenu(w.handle, TRUE);
}

// "&Save && E&xit" is shown as "Save & Exit" with the mnemonic 'S': the first marked character
// wins, and a doubled marker counts as text. A single '&' at the very end is dropped.
std::string shownItemText(const std::string& text, char* mnemonic) {
    std::string shown;
    if (mnemonic) *mnemonic = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 >= text.size()) continue;
            ++i;
            if (text[i] != '&' && mnemonic && !*mnemonic) {
                // AnsiUpper works on a string, so the character is given a terminating zero.
                char upper[2] = {text[i], 0};
                AnsiUpper(upper);
                *mnemonic = upper[0];
            }
        }
        shown += text[i];
    }
    return shown;
}

} // namespace platform::user

using namespace platform::user;

HMENU CreateMenu() {
    return newMenu(false);
}

HMENU CreatePopupMenu() {
    return newMenu(true);
}

BOOL DestroyMenu(HMENU menu) {
    if (!findMenu(menu)) return FALSE;
    destroyMenu(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) {
    return findMenu(menu) != nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    if (!w || isChild(*w) || (menu && !findMenu(menu))) return FALSE;
    // The menu set before is only replaced, not destroyed; its handle stays valid and still has to
    // be destroyed by someone.
    w->menu = menu;
    // The client area changes with the band the bar takes.
    setWindowPos(window, 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

HMENU GetMenu(HWND window) {
    Window* w = findWindow(window);
    if (!w || isChild(*w)) return 0;
    return findMenu(w->menu) ? w->menu : 0;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
    // 0xFFFF lies past the end, and InsertMenu cuts it down to the item count.
    return InsertMenu(menu, 0xFFFF, flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL InsertMenu(HMENU handle, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
    Menu* menu = findMenu(handle);
    if (!menu) return FALSE;
    MenuItem item;
    // Checked before any list is touched, so a refused item leaves the menu as it was. A menu
    // cannot be put directly into itself.
    if (!makeItem(item, flags, idOrPopup, text) || item.popup == handle) return FALSE;
    Menu* holder = menu;
    size_t at = menu->items.size();
    if (flags & MF_BYPOSITION) {
        // Position 5 in a menu of three items becomes 3, which appends.
        at = std::min<size_t>(position, menu->items.size());
    } else {
        MenuItem* before = findMenuItem(handle, position, MF_BYCOMMAND, &holder);
        if (!before) return FALSE;
        // Kept as an index, since the command id may lie in a nested pop-up and the insert works
        // on that holder's list.
        at = static_cast<size_t>(positionOf(*holder, before));
    }
    holder->items.insert(holder->items.begin() + static_cast<ptrdiff_t>(at), std::move(item));
    menuChanged(holder->handle);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return takeOut(menu, position, flags, true);
}

// Unlike DeleteMenu, leaves the pop-up of the removed item alive, so it can be put in another menu
// or must be destroyed separately.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return takeOut(menu, position, flags, false);
}

BOOL EnableMenuItem(HMENU menu, UINT position, UINT flags) {
    Menu* holder = nullptr;
    MenuItem* item = findMenuItem(menu, position, flags, &holder);
    if (!item) return -1;
    UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    // An open pop-up is laid out and drawn again only when the state really changes.
    if (previous != (flags & (MF_GRAYED | MF_DISABLED))) menuChanged(holder->handle);
    return previous;
}

BOOL CheckMenuItem(HMENU menu, UINT position, UINT flags) {
    Menu* holder = nullptr;
    MenuItem* item = findMenuItem(menu, position, flags, &holder);
    if (!item) return -1;
    UINT previous = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    if (previous != (flags & MF_CHECKED)) menuChanged(holder->handle);
    return previous;
}

int GetMenuItemCount(HMENU handle) {
    Menu* menu = findMenu(handle);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
    Menu* menu = findMenu(handle);
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    if (!menu || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return 0xFFFF;
    const MenuItem& item = menu->items[static_cast<size_t>(position)];
    if (item.popup) return 0xFFFF;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

// For a pop-up item, the high byte holds the number of items in the pop-up.
UINT GetMenuState(HMENU menu, UINT position, UINT flags) {
    MenuItem* item = findMenuItem(menu, position, flags);
    if (!item) return 0xFFFF;
    if (item->popup) {
        Menu* popup = findMenu(item->popup);
        UINT count = popup ? static_cast<UINT>(std::min<size_t>(popup->items.size(), 0xFF)) : 0;
        // A pop-up with three items and no other state gives 0x0310: the count in the high byte,
        // MF_POPUP in the low one. The count stops at 255 to stay within its byte.
        return static_cast<UINT>((count << 8) | (item->flags & 0xFF) | MF_POPUP);
    }
    return item->flags;
}

int GetMenuString(HMENU menu, UINT position, LPSTR buffer, int size, UINT flags) {
    MenuItem* item = findMenuItem(menu, position, flags);
    if (buffer && size > 0) buffer[0] = '\0';
    if (!item) return 0;
    if (!buffer || size <= 0) return static_cast<int>(item->text.size());
    // One byte is kept for the terminating zero: "Open" with size 3 gives "Op" and returns 2.
    // Without a buffer the full length is returned.
    size_t length = std::min(item->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, item->text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HMENU GetSubMenu(HMENU handle, int position) {
    Menu* menu = findMenu(handle);
    if (!menu || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return 0;
    HMENU popup = menu->items[static_cast<size_t>(position)].popup;
    return findMenu(popup) ? popup : 0;
}

DWORD GetMenuCheckMarkDimensions() {
    // Width in the low word, height in the high word. layOutPopup adds 2 to the width, for a
    // margin of 16.
    return static_cast<DWORD>(MAKELONG(14, 14));
}
