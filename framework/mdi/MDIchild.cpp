/*
 * Creates, activates and tears down the document windows of an MDI client, and moves their menus
 * in and out of the main window's menu bar. The window procedure posts an activation as
 * ChildActivated, and mergeChildMenu edits the bar when that message is handled. The message
 * carries a plain pointer to the child, so the destructor works off the waiting ones before the
 * object goes. Messages for a handle without an object go straight to DefMDIChildProc.
 */
#include "framework/mdi/MDIchild.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/Menu.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowProcedures.h"
#include "framework/mdi/MDIframe.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {

// GetMenuString's buffer: longer texts are cut to 99 characters.
constexpr int menuTextRoom = 100;
// GetMenuItemID answers -1 for a pop-up, which is 0xFFFF in 16 bits.
constexpr UINT popupItemId = 0xFFFF;

void postToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    if (application && application->mainWindow)
        PostMessage(application->mainWindow->handle, message, wParam, lParam);
}

LRESULT mdiChildProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* object = windowObject(handle);
    if (!object) return DefMDIChildProc(handle, message, wParam, lParam);
    Window& window = *object;
    const Event event{lParam, wParam, message, handle};
    switch (message) {
    case WM_MOVE:
    case WM_SIZE:
        // The MDI client needs its default processing whatever the handlers answered.
        sharedProcedureStep(window, event);
        return window.defaultProc(&event);
    case WM_NCDESTROY:
        // The object outlives its window by one step: handlers running while the system finishes the
        // destruction still find it.
        window.flags |= Window::systemWindowDestroyed;
        if (application && application->winMap) application->winMap->remove(handle);
        // Deletion is posted because this object is still in use here. The cast to EventHandler
        // comes first since the receiver turns the number back into that type, whose address may
        // differ from the Window's.
        if (window.flags & Window::autoDelete)
            postToMainWindow(DeleteLater, 0, reinterpret_cast<LPARAM>(static_cast<EventHandler*>(&window)));
        return DefMDIChildProc(handle, message, wParam, lParam);
    case WM_MDIACTIVATE: {
        auto* child = dynamic_cast<MDIchild*>(&window);
        if (!child) break;
        postToMainWindow(ChildActivated, wParam, reinterpret_cast<LPARAM>(child));
        return child->onMdiActivate(event);
    }
    default:
        break;
    }
    return genericWindowProc(handle, message, wParam, lParam);
}

// The position in the menu of the pop-up item with the text, or -1.
int popupPosition(HMENU menu, const char* text) {
    // Pop-ups have no id to search by, so the text identifies them. The caller read its text
    // through a buffer of the same size, so a longer text still matches in its cut form.
    char itemText[menuTextRoom];
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        GetMenuString(menu, position, itemText, menuTextRoom, MF_BYPOSITION);
        if (std::strcmp(itemText, text) == 0) return position;
    }
    return -1;
}

} // namespace

MDIchild::MDIchild(Window* parent, LayoutBox* layout, DWORD childStyle, const char* title, uint16_t childId)
    : MenuWindow(parent, layout, childStyle, title, 0) {
    id = childId;
    className = "MDIchildCL";
    background = GetSysColor(COLOR_WINDOW);
    style |= WS_CHILD;
    if (parent) parent->children.append(this);
    // Inside the constructor this runs MDIchild::create even when a derived class overrides it.
    create();
}

MDIchild::~MDIchild() {
    if (application && application->mainWindow) {
        deliverPendingActivations();
        // Waiting activations are merged by now, so the bar is up to date. The zero wParam takes
        // this child's items out, which must happen while the handle still leads to the object,
        // because activeMDIchild looks it up that way.
        if (!(flags & systemWindowDestroyed) && MDIframe::activeMDIchild() == this)
            mergeChildMenu(Event{reinterpret_cast<LPARAM>(this), 0, ChildActivated, handle});
    }
    {
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            delete child;
    }
    // The object is already being deleted, so its window's end must not post another DeleteLater.
    flags &= ~autoDelete;
    // A child whose WM_MDICREATE failed has no window to destroy.
    if (!(flags & systemWindowDestroyed) && handle) {
        // The flag and the map entry go before WM_MDIDESTROY, so the messages it causes no longer
        // reach a half-destroyed object.
        flags |= systemWindowDestroyed;
        if (application && application->winMap) application->winMap->remove(handle);
        SendMessage(mdiClientWindow, WM_MDIDESTROY, handle, 0);
    }
    // Comes after the window's destruction, since a class that still has a window cannot be
    // unregistered.
    UnregisterClass(className.text(), Application::instanceHandle());
}

LRESULT MDIchild::defaultProc(const Event* event) {
    if (!event) return 0;
    return DefMDIChildProc(event->window, event->message, event->wParam, event->lParam);
}

WNDCLASS* MDIchild::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->lpszClassName = "MDIchildCL";
    wc->lpfnWndProc = mdiChildProcedure;
    return wc;
}

void MDIchild::create() {
    // One class per child, unregistered by the destructor rather than by the application.
    registerOwnClass(false);
    MDICREATESTRUCT request{className.text(),
                            nullptr,
                            Application::instanceHandle(),
                            layout ? layout->position.x : CW_USEDEFAULT,
                            layout ? layout->position.y : CW_USEDEFAULT,
                            layout ? layout->size.cx : CW_USEDEFAULT,
                            layout ? layout->size.cy : CW_USEDEFAULT,
                            static_cast<LONG>(style),
                            0};
    // The child stays hidden until show, and the client repaints once.
    SendMessage(mdiClientWindow, WM_SETREDRAW, FALSE, 0);
    handle =
        static_cast<HWND>(SendMessage(mdiClientWindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&request)));
    ShowWindow(handle, SW_HIDE);
    SendMessage(mdiClientWindow, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(mdiClientWindow, nullptr, TRUE);
    UpdateWindow(mdiClientWindow);
    // Entered only now, so the activation during WM_MDICREATE posts no ChildActivated.
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    // The creation request carried no title, so it is set here.
    if (handle) SetWindowText(handle, title.text());
    takeWindowRect();
}

void MDIchild::show(int command) {
    // Later calls only change the show state; the activation and menu refresh below belong to the
    // first one.
    if (flags & shownOnce) {
        showWindow(command);
        return;
    }
    flags |= shownOnce;
    SetWindowText(handle, title.text());
    ShowWindow(handle, command);
    // These two commands ask for showing without activation, so the active child stays as it is.
    if (command != SW_SHOWMINNOACTIVE && command != SW_SHOWNOACTIVATE) activate();
    SendMessage(mdiClientWindow, WM_MDISETMENU, 1, 0); // refreshes the window menu's list
    if (auto* frame = dynamic_cast<MenuWindow*>(parent); frame && frame->menu) frame->menu->redraw();
    UpdateWindow(handle);
    if (command != SW_HIDE) style |= WS_VISIBLE;
}

// An override's return value becomes the result of WM_MDIACTIVATE.
int16_t MDIchild::onMdiActivate(const Event&) {
    return 0;
}

void MDIchild::activate() {
    SendMessage(mdiClientWindow, WM_MDIACTIVATE, handle, 0);
}

void MDIchild::activateNext() {
    SendMessage(mdiClientWindow, WM_MDINEXT, 0, 0);
}

void MDIchild::mergeChildMenu(const Event& event) {
    auto* frame = application ? dynamic_cast<MenuWindow*>(application->mainWindow) : nullptr;
    auto* child = reinterpret_cast<MDIchild*>(event.lParam);
    if (!frame || !frame->menu || !child || !child->menu) return;
    HMENU frameMenu = frame->menu->handle;
    HMENU childMenu = child->menu->handle;
    char text[menuTextRoom];
    const int count = GetMenuItemCount(childMenu);
    if (event.wParam) {
        // Before the frame's last item (Help), and before the restore box too when the child is maximised.
        const int keep = IsZoomed(child->handle) ? 2 : 1;
        for (int position = 0; position < count; ++position) {
            GetMenuString(childMenu, position, text, menuTextRoom, MF_BYPOSITION);
            // Recomputed for each item because the bar grows. With 4 frame items and keep 1 the
            // positions are 3, 4, 5, so the child's items stay in order before the last one. The
            // lower bound of 0 covers a bar with fewer items than keep.
            auto at = static_cast<UINT>(std::max(GetMenuItemCount(frameMenu) - keep, 0));
            UINT state = GetMenuState(childMenu, position, MF_BYPOSITION);
            UINT itemId = GetMenuItemID(childMenu, position);
            // For a pop-up, GetMenuState puts the item count in the high byte. Without the mask 8
            // items would add 0x0800, which means MF_SEPARATOR; the low byte keeps MF_POPUP.
            if (itemId == popupItemId)
                InsertMenu(frameMenu, at, (state & 0xFF) | MF_BYPOSITION, GetSubMenu(childMenu, position),
                           text);
            else
                InsertMenu(frameMenu, at, state | MF_BYPOSITION, itemId, text);
        }
    } else {
        // The loop walks the child's own menu, which stays unchanged, so removals from the frame's
        // menu do not shift its positions.
        for (int position = 0; position < count; ++position) {
            UINT itemId = GetMenuItemID(childMenu, position);
            if (itemId != popupItemId) {
                frame->menu->deleteItem(itemId);
                continue;
            }
            // Taken out without being destroyed: the pop-up still belongs to the child's Menu.
            GetMenuString(childMenu, position, text, menuTextRoom, MF_BYPOSITION);
            if (int at = popupPosition(frameMenu, text); at >= 0) RemoveMenu(frameMenu, at, MF_BYPOSITION);
        }
    }
    // Changing a menu does not repaint the bar by itself.
    DrawMenuBar(frame->handle);
}

void MDIchild::deliverPendingActivations() {
    if (!application || !application->mainWindow) return;
    HWND main = application->mainWindow->handle;
    MSG message;
    // PeekMessage also reports a pending WM_QUIT, which must stay in the queue.
    while (PeekMessage(&message, main, ChildActivated, ChildActivated, PM_NOREMOVE) &&
           message.message == ChildActivated) {
        // Removes the message just seen, so the loop moves on. Merging in queue order leaves the
        // bar as the latest activation wants it.
        GetMessage(&message, main, ChildActivated, ChildActivated);
        mergeChildMenu(Event{message.lParam, message.wParam, message.message, message.hwnd});
    }
}
