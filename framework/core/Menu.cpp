/*
 * Wraps a system menu handle together with its owner window. The handle comes from CreatePopupMenu
 * or from a resource, and the item methods pass their changes straight to the system. Changes to a
 * visible menu bar need a call to redraw afterwards.
 */
#include "framework/core/Menu.h"

#include "framework/core/Application.h"
#include "framework/core/ResourceName.h"
#include "framework/core/Window.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

Menu::Menu() : handle(CreatePopupMenu()) {
    setFlags(Window::handlerSetAttached);
}

Menu::Menu(const ResourceName& name) : handle(load(name)) {
    setFlags(Window::handlerSetAttached);
}

Menu::Menu(const ResourceName& name, Window* menuOwner) : owner(menuOwner), handle(load(name)) {
    setFlags(Window::handlerSetAttached);
    if (owner) SetMenu(owner->handle, handle);
}

Menu::~Menu() {
    if (!handle) return;
    // The bar is cleared only if the window still exists and still shows this menu; it may carry
    // another by now. Without this step the window would keep the handle of a destroyed menu.
    if (owner && !(owner->flags & Window::systemWindowDestroyed) && IsWindow(owner->handle) &&
        GetMenu(owner->handle) == handle)
        SetMenu(owner->handle, 0);
    DestroyMenu(handle);
}

HMENU Menu::load(const ResourceName& name) {
    // A module file name takes precedence over an instance; with neither, the application's own
    // module is used.
    if (name.moduleFileName) {
        HINSTANCE library = LoadLibrary(name.moduleFileName);
        // LoadLibrary reports failure as a value below 32, so such a value must not be used or
        // freed as a module.
        if (library < 32) return 0;
        HMENU menu = LoadMenu(library, name.value());
        // The loaded menu does not depend on the module, which can be released at once.
        FreeLibrary(library);
        return menu;
    }
    return LoadMenu(name.instance ? name.instance : Application::instanceHandle(), name.value());
}

void Menu::appendItem(uint16_t itemId, const char* text, UINT itemFlags) {
    AppendMenu(handle, itemFlags, itemId, text);
}

void Menu::insertItem(uint16_t itemId, uint16_t position, const char* text, UINT itemFlags) {
    // MF_BYPOSITION is added here because without it the system would read position as a command
    // id.
    InsertMenu(handle, position, itemFlags | MF_BYPOSITION, itemId, text);
}

void Menu::insertPopup(uint16_t position, const char* text, const Menu& popup) {
    InsertMenu(handle, position, MF_BYPOSITION | MF_POPUP, popup.handle, text);
}

void Menu::deleteItem(uint16_t itemId) {
    DeleteMenu(handle, itemId, MF_BYCOMMAND);
}

void Menu::grayItem(uint16_t itemId, int grayed) {
    EnableMenuItem(handle, itemId, MF_BYCOMMAND | (grayed != 0 ? MF_GRAYED : MF_ENABLED));
}

int Menu::checkItem(uint16_t itemId, int marked) {
    // CheckMenuItem returns the item's former state, or -1 when there is no such item.
    return CheckMenuItem(handle, itemId, marked != 0 ? MF_CHECKED : MF_UNCHECKED) == -1 ? 0 : 1;
}

void Menu::redraw() {
    if (owner) DrawMenuBar(owner->handle);
}

void Menu::unbindMenuSelect() {
    removeBinding(WM_MENUSELECT, owner ? owner->handle : 0);
}
