#include "framework/mdi/MDIframe.h"

#include "framework/core/Application.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/HandlerSet.h"
#include "framework/core/Heap.h"
#include "framework/core/Menu.h"
#include "framework/core/WindowProcedures.h"
#include "framework/mdi/MDIchild.h"
#include "platform/api/user.h"

namespace {

// The MDI client's style: WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES.
constexpr DWORD clientStyle = 0x42300001;
constexpr UINT clientId = 3244;

int offerToMenu(Window& window, const Event& event) {
    HandlerSet* menu = attachedHandlerSet(window);
    return menu ? menu->dispatch(event) : 0;
}

// WM_COMMAND and WM_SYSCOMMAND: the frame's Menu, its bindings and onCommand, then the active child's Menu
// and (for WM_COMMAND only) its onCommand. True when one of them took the Event.
bool routeCommand(Window& frame, const Event& event) {
    if (offerToMenu(frame, event) || frame.dispatchCommand(event) || frame.onCommand(event)) return true;
    MDIchild* child = MDIframe::activeMDIchild();
    if (!child) return false;
    if (offerToMenu(*child, event)) return true;
    return event.message == WM_COMMAND && child->onCommand(event) != 0;
}

// Before the frame's menu bar goes with its window, the active child takes its pop-ups back: they belong
// to the child's Menu and must not be destroyed with the bar.
void takeBackChildMenu() {
    MDIchild::deliverPendingActivations();
    if (MDIchild* child = MDIframe::activeMDIchild())
        MDIchild::mergeChildMenu(Event{reinterpret_cast<LPARAM>(child), 0, ChildActivated, child->handle});
}

// The client goes with its frame: its handle must reach neither the message loop nor a later window
// that is given the same number.
void forgetClient(const MenuWindow* client) {
    if (client && mdiClientWindow == client->handle) mdiClientWindow = 0;
}

LRESULT frameProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* object = windowObject(handle);
    if (!object) return DefFrameProc(handle, mdiClientWindow, message, wParam, lParam);
    Window& frame = *object;
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_DESTROY:
        // The quit request first: with it waiting, looking into the queue does not wait on the host.
        PostQuitMessage(0);
        takeBackChildMenu();
        return 0;
    case WM_MOVE:
        return sharedProcedureStep(frame, event).result;
    case WM_SIZE:
        // The layout alone sizes the MDI client, so DefFrameProc never sees WM_SIZE.
        frame.onSize(event);
        if (wParam != SIZE_MINIMIZED) frame.arrangeChildren(event);
        return 0;
    case WM_CLOSE: {
        ObjectList::Iterator it(frame.children);
        while (auto* child = static_cast<Window*>(it.next()))
            if (int16_t refused = child->onClose(event)) return refused;
        result = frame.onClose(event);
        break;
    }
    case WM_ERASEBKGND:
        result = static_cast<int16_t>(frame.dispatchBound(event));
        break;
    case WM_COMPACTING:
        heapCompact();
        break;
    case WM_NCDESTROY:
        // The system destroyed the menu bar with the window.
        if (auto* menuWindow = dynamic_cast<MenuWindow*>(&frame); menuWindow && menuWindow->menu)
            menuWindow->menu->handle = 0;
        if (application && application->mainWindow == &frame) application->mainWindow = nullptr;
        if (auto* mdiFrame = dynamic_cast<MDIframe*>(&frame)) forgetClient(mdiFrame->clientWindow);
        systemWindowDestroyed(frame); // the object may be gone now
        return DefFrameProc(handle, mdiClientWindow, message, wParam, lParam);
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (routeCommand(frame, event)) return 0;
        break;
    case WM_INITMENU:
    case WM_MENUSELECT:
        if (int taken = offerToMenu(frame, event)) return taken;
        if (MDIchild* child = MDIframe::activeMDIchild())
            if (int taken = offerToMenu(*child, event)) return taken;
        result = static_cast<int16_t>(frame.dispatchBound(event));
        break;
    case ChildActivated:
        MDIchild::mergeChildMenu(event);
        return frame.defaultProc(&event);
    case DeleteLater:
        delete reinterpret_cast<EventHandler*>(lParam);
        break;
    default: {
        ProcedureStep step = sharedProcedureStep(frame, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    return result != 0 ? 0 : frame.defaultProc(&event);
}

} // namespace

MDIframe::MDIframe(Window* parent, LayoutBox* layout, DWORD style, const char* title, uint16_t windowId,
                   Menu* menu, uint16_t firstId)
    : MenuWindow(parent, layout, style, title, windowId), windowMenu(menu ? menu : new Menu),
      firstChildId(firstId) {
    className = "MDIframeCL";
    create();
}

MDIframe::~MDIframe() {
    // The active child goes last, so that the activation does not pass from child to child on the way.
    {
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            if (child != activeMDIchild()) delete child;
    }
    {
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            delete child;
    }
    if (windowMenu) {
        windowMenu->handle = 0; // it was part of the menu bar, which goes with the frame
        delete windowMenu;
        windowMenu = nullptr;
    }
    if (clientWindow) {
        // The system destroys the MDI client with the frame.
        forgetClient(clientWindow);
        clientWindow->flags |= systemWindowDestroyed;
        delete clientWindow;
        clientWindow = nullptr;
    }
}

LRESULT MDIframe::defaultProc(const Event* event) {
    if (!event) return 0;
    return DefFrameProc(handle, mdiClientWindow, event->message, event->wParam, event->lParam);
}

WNDCLASS* MDIframe::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->lpszClassName = "MDIframeCL";
    wc->lpfnWndProc = frameProcedure;
    return wc;
}

void MDIframe::create() {
    style |= WS_OVERLAPPEDWINDOW;
    registerOwnClass(true);
    createWindowFromLayout(0);
    if (application && !application->mainWindow) application->mainWindow = this;

    CLIENTCREATESTRUCT client{windowMenu ? windowMenu->handle : HMENU(0), firstChildId};
    mdiClientWindow = CreateWindow("MDICLIENT", nullptr, clientStyle, 0, 0, 0, 0, handle, clientId,
                                   Application::instanceHandle(), &client);
    clientWindow = new MenuWindow(new EdgeBox(Placement::Fill, 0, layout), 0, "", 0);
    if (clientWindow) clientWindow->handle = mdiClientWindow;
}

void MDIframe::show(int command) {
    if (flags & shownOnce) {
        showWindow(command);
        return;
    }
    flags |= shownOnce;
    SetWindowText(handle, title.text());
    ShowWindow(handle, command);
    ShowWindow(mdiClientWindow, SW_SHOW);
    UpdateWindow(handle);
    if (command != SW_HIDE) style |= WS_VISIBLE;
}

void MDIframe::tile() {
    SendMessage(mdiClientWindow, WM_MDITILE, 0, 0);
}

void MDIframe::cascade() {
    SendMessage(mdiClientWindow, WM_MDICASCADE, 0, 0);
}

void MDIframe::arrangeIcons() {
    SendMessage(mdiClientWindow, WM_MDIICONARRANGE, 0, 0);
}

MDIchild* MDIframe::activeMDIchild() {
    auto active = static_cast<HWND>(LOWORD(SendMessage(mdiClientWindow, WM_MDIGETACTIVE, 0, 0)));
    return IsWindow(active) ? dynamic_cast<MDIchild*>(windowObject(active)) : nullptr;
}
