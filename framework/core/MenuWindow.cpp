/*
 * Gives a window an owned menu and registers the first such window as the application's main
 * window. The constructors only fill in the object; the system window appears when create is
 * called.
 */
#include "framework/core/MenuWindow.h"

#include "framework/core/Application.h"
#include "framework/core/Menu.h"
#include "platform/api/look.h"

MenuWindow::MenuWindow(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t windowId)
    : Window(parent, layout, style) {
    id = windowId;
    title = text;
    becomeMainWindow();
}

MenuWindow::MenuWindow(LayoutBox* layout, DWORD style, const char* text, uint16_t windowId)
    : MenuWindow(nullptr, layout, style, text, windowId) {}

MenuWindow::MenuWindow(Window* parent) : Window(parent) {
    becomeMainWindow();
}

MenuWindow::~MenuWindow() {
    // The main window gives the role up when it goes, so that nothing reaches a deleted object through it.
    if (application && application->mainWindow == this) application->mainWindow = nullptr;
    // Deleted here, while the Window base is still whole, because Menu's destructor reads its
    // owner's flags and handle. The null then keeps handlerSet from giving out a deleted menu.
    delete menu;
    menu = nullptr;
}

void MenuWindow::becomeMainWindow() {
    background = GetSysColor(COLOR_APPWORKSPACE);
    // Later windows leave the role alone while it is taken.
    if (application && !application->mainWindow) application->mainWindow = this;
}

void MenuWindow::create() {
    createSystemWindow(0, false);
}

HandlerSet* MenuWindow::handlerSet() const {
    return menu;
}
