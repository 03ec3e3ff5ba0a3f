/*
 * Runs the life of a system window for its object: it registers a class, creates the window from
 * the layout item's geometry, enters the handle in the application's WinMap, and undoes this in
 * the destructor. Geometry flows both ways, as the layout item supplies the first rectangle and
 * then takes back the real one. Events reach virtual handlers, whose plain versions return 0, or
 * handlers bound at run time, held in one list for messages and one for commands.
 */
#include "framework/core/Window.h"

#include <cstdio>
#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/Binding.h"
#include "framework/core/Heap.h"
#include "framework/core/Icon.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ScrollState.h"
#include "framework/core/Scroller.h"
#include "framework/core/SimpleList.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowProcedures.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"

Window::Window(LayoutBox* layout, DWORD style) : Window(nullptr, layout, style) {}

// The window takes ownership of layout and deletes it in the destructor. Of the parent it stores
// just the pointer; this constructor doesn't itself enter the window in parent->children.
Window::Window(Window* parent, LayoutBox* layout, DWORD style)
    : layout(layout), style(style | WS_CLIPCHILDREN | WS_CLIPSIBLINGS), className("WindowCL"),
      parent(parent) {
    if (layout) layout->attachWindow(this);
}

Window::Window(Window* parent) : Window(parent, new LayoutBox(parent ? parent->layout : nullptr), 0) {}

Window::~Window() {
    flags &= ~autoDelete;
    if (parent) parent->children.remove(this);
    {
        // A child's destructor removes the child from this same list during the walk, so the
        // iterator has to stand the loss of its current entry. Children go before the system
        // window because DestroyWindow would take their system windows down too.
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            delete child;
    }
    if (!(flags & systemWindowDestroyed) && handle && IsWindow(handle)) DestroyWindow(handle);
    // Done even if the system window went earlier: the system reuses handle values, and a stale
    // entry would lead a new window's handle to a deleted object.
    if (handle && application && application->winMap) application->winMap->remove(handle);
    delete verticalScroll;
    delete horizontalScroll;
    delete layout;
    deleteBindings(messageBindings);
    deleteBindings(commandBindings);
}

LRESULT Window::defaultProc(const Event* event) {
    return EventHandler::defaultProc(event);
}

// The caller frees the record with heapFreeAligned. A null result makes createSystemWindow skip
// registration, so the class named by className must then exist already.
WNDCLASS* Window::windowClass() {
    auto* wc = static_cast<WNDCLASS*>(heapAllocateAligned(sizeof(WNDCLASS)));
    if (!wc) return nullptr;
    wc->style = 0;
    wc->lpfnWndProc = genericWindowProc; // plain windows take the generic procedure
    wc->cbClsExtra = 0;
    wc->cbWndExtra = 12;
    wc->hInstance = Application::instanceHandle();
    wc->hIcon = LoadIcon(0, IDI_APPLICATION);
    wc->hCursor = 0; // each window sets its cursor on every WM_MOUSEMOVE
    // The API takes a system colour in place of a brush as its index plus one.
    wc->hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc->lpszMenuName = nullptr;
    wc->lpszClassName = nullptr;
    return wc;
}

void Window::createSystemWindow(HWND parentHandle, bool visualCtrlOnce) {
    static bool visualCtrlRegistered = false;
    if (WNDCLASS* wc = windowClass()) {
        // A style of its own needs a class of its own, because a class style applies to every
        // window of the class. The name is changed before its pointer goes into the record.
        if (classStyle) {
            wc->style = classStyle;
            appendAddressToClassName();
        }
        if (!wc->lpszClassName || std::strcmp(wc->lpszClassName, className.text()) != 0)
            wc->lpszClassName = className.text();
        // The static flag is shared by all windows. With visualCtrlOnce set, "VisualCtrl" is
        // registered and listed the first time only; other names go to RegisterClass at each
        // creation, and it refuses a name that is already registered.
        bool once = visualCtrlOnce && std::strcmp(className.text(), "VisualCtrl") == 0;
        if (!once || !visualCtrlRegistered) {
            visualCtrlRegistered = visualCtrlRegistered || once;
            RegisterClass(wc);
            listClassName();
        }
        heapFreeAligned(wc);
    }
    createWindowFromLayout(parentHandle);
}

// Each call appends again, so it belongs to a single registration: at address 4096, "WindowCL"
// becomes "WindowCL4096", and a second call would make it "WindowCL40964096".
void Window::appendAddressToClassName() {
    char digits[16];
    // The low 32 bits of the address, unsigned: a class name holds no minus sign.
    std::snprintf(digits, sizeof digits, "%lu",
                  static_cast<unsigned long>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this))));
    className.append(digits);
}

void Window::registerOwnClass(bool listed) {
    WNDCLASS* wc = windowClass();
    if (!wc) return;
    wc->style = classStyle;
    appendAddressToClassName();
    // Taken after the append, which may have moved the text to another buffer.
    wc->lpszClassName = className.text();
    RegisterClass(wc);
    if (listed) listClassName();
    heapFreeAligned(wc);
}

void Window::listClassName() {
    if (!application || !application->classNames) return;
    // The list gets its own copy, since className goes away with the window while the application
    // still needs the name.
    auto* name = new String(className);
    if (name && !application->classNames->append(name)) delete name;
}

void Window::createWindowFromLayout(HWND parentHandle) {
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
    if (layout) {
        x = layout->position.x;
        y = layout->position.y;
        cx = layout->size.cx;
        cy = layout->size.cy;
    }
    // Messages sent during CreateWindow arrive while handle is still 0 and the WinMap has no entry
    // for the new window.
    handle = CreateWindow(className.text(), nullptr, style, x, y, cx, cy, parentHandle, 0,
                          Application::instanceHandle(), nullptr);
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    // Replaces CW_USEDEFAULT and any size the system adjusted with the actual values.
    takeWindowRect();
}

void Window::takeWindowRect() {
    // Without a window the rectangle stays zero, so the layout item gets the size 0 x 0.
    RECT r{0, 0, 0, 0};
    if (handle) GetWindowRect(handle, &r);
    if (!layout) return;
    layout->position = POINT{r.left, r.top};
    if (parent && !(style & WS_POPUP) && parent->handle) {
        RECT p;
        GetWindowRect(parent->handle, &p);
        // Both rectangles are in screen coordinates: a left edge at 150 in a parent at 100 gives x
        // = 50, counted from the parent's outer edge, not its client area.
        layout->position = POINT{static_cast<int16_t>(r.left - p.left), static_cast<int16_t>(r.top - p.top)};
    }
    layout->size = SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
}

void Window::showWindow(int command) {
    if (!(flags & shownOnce)) {
        flags |= shownOnce;
        ShowWindow(handle, command);
        UpdateWindow(handle);
        // Keeps the stored style in step with the system's, so that a later setStyle doesn't write
        // the visible bit away.
        if (command != SW_HIDE) style |= WS_VISIBLE;
    } else if (IsWindow(handle)) {
        ShowWindow(handle, command);
    }
}

void Window::show(int command) {
    showWindow(command);
}

int16_t Window::arrangeChildren(const Event& event) {
    SIZE newSize{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    if (layout) layout->size = newSize;
    // The new size is recorded even now, but the children keep their places while the window is an
    // icon.
    if (event.wParam == SIZE_MINIMIZED) return 0;
    {
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            if (child->layout) child->layout->parentResized(newSize, child);
    }
    if (layout) {
        // The area is in the layout item's own coordinates: position (10, 20) and size 300 x 200
        // give 10, 20, 310, 220. The children's items have heard of the new size before arrange
        // runs.
        RECT area{layout->position.x, layout->position.y,
                  static_cast<int16_t>(layout->position.x + newSize.cx),
                  static_cast<int16_t>(layout->position.y + newSize.cy)};
        layout->arrange(&area);
    }
    return 0;
}

int16_t Window::onActivate(const Event&) {
    return 0;
}

// Just records the size; moving the children is the work of arrangeChildren.
int16_t Window::onSize(const Event& event) {
    if (layout)
        layout->size = SIZE{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    return 0;
}

int16_t Window::onMove(const Event&) {
    return 0;
}
int16_t Window::onClose(const Event&) {
    return 0;
}
int16_t Window::onCommand(const Event&) {
    return 0;
}

int16_t Window::onScroll(const Event& event) {
    Scroller* handler = scroller;
    // A scroll-bar control sends its handle here, while the window's own bars send none. A control
    // that isn't in the WinMap, or has no scroller, gives 0 and doesn't fall back to this window's
    // scroller.
    if (HWND control = event.highWord(); IsWindow(control)) {
        Window* object = application && application->winMap ? application->winMap->find(control) : nullptr;
        handler = object ? object->scroller : nullptr;
    }
    return handler ? handler->handleScroll(event) : 0;
}

int16_t Window::onMouseMove(const Event&) {
    return 0;
}
int16_t Window::onButtonUp(const Event&) {
    return 0;
}
int16_t Window::onButtonDown(const Event&) {
    return 0;
}
int16_t Window::onFocus(const Event&) {
    return 0;
}

int16_t Window::onEraseBackground(const Event* event) {
    if (background == noBackground) return 0; // the system then erases with the class brush
    COLORREF colour = background;
    if (colour == parentBackground) colour = parent ? parent->background : GetSysColor(COLOR_WINDOW);
    HBRUSH brush = CreateSolidBrush(colour);
    // Without an Event the window is painted at once on a device context obtained here, which must
    // be released below; the one in an Event belongs to the system.
    HDC dc = event ? static_cast<HDC>(event->wParam) : GetDC(handle);
    RECT client;
    GetClientRect(handle, &client);
    HGDIOBJ previous = SelectObject(dc, brush);
    PatBlt(dc, 0, 0, client.right, client.bottom, PATCOPY);
    // The brush has to be out of the device context before it can be deleted.
    SelectObject(dc, previous);
    DeleteObject(brush);
    if (!event) ReleaseDC(handle, dc);
    return 1;
}

int16_t Window::reservedHandler(const Event&) {
    return 0;
}

void Window::setBackground(const ColourRecord& colour) {
    // Red 255, green 128, blue 0 with a flag gives 0x020080FF. The top byte is 0 or 2, so a colour
    // can't collide with noBackground or parentBackground, whose top byte is 0xFF.
    background = RGB(colour.red, colour.green, colour.blue) + (colour.flag ? 0x02000000 : 0);
}

void Window::setTitle(const char* text) {
    title = text;
    // Before creation only the stored title changes. createWindowFromLayout passes no text, so the
    // title must be set on the system window once the handle exists.
    if (handle) SetWindowText(handle, text);
}

void Window::setTitle(const String& text) {
    setTitle(text.text());
}

void Window::setStyle() {
    // Overwrites the whole style word, so bits changed in the system window but not in style are
    // lost.
    if (handle && IsWindow(handle)) SetWindowLong(handle, GWL_STYLE, static_cast<LONG_PTR>(style));
}

// Looks at direct children only. Ids start at 0, so findChild(0) gives the first child that was
// never numbered.
Window* Window::findChild(uint16_t childId) {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->id == childId) return child;
    return nullptr;
}

void** Window::childEntry(uint16_t childId) {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->id == childId) return it.currentEntry();
    return nullptr;
}

// The result isn't null: with children A, B, C, C gives B, while A, like a window without a
// parent, gives itself.
Window* Window::previousSibling() {
    if (!parent) return this;
    Window* previous = nullptr;
    ObjectList::Iterator it(parent->children);
    while (auto* child = static_cast<Window*>(it.next())) {
        if (child == this) return previous ? previous : child;
        previous = child;
    }
    return this;
}

void Window::setIcon(Icon* icon) {
    if (!icon) {
        // The icon belongs to the window class, so the change shows on every window that shares
        // it.
        SetClassWord(handle, GCW_HICON, 0);
        return;
    }
    SetClassWord(handle, GCW_HICON, icon->handle);
    icon->owned = 0; // the class keeps the handle
    delete icon;
}

bool Window::isButtonDown(const Event& event, int button) {
    switch (button) {
    case 1:
        return event.wParam & MK_LBUTTON;
    case 2:
        return event.wParam & MK_RBUTTON;
    case 3:
        return event.wParam & MK_MBUTTON;
    default:
        return false;
    }
}

bool Window::isButtonMessage(const Event& event, int button) {
    switch (button) {
    case 1:
        // Down, up and double-click have consecutive codes for each button, so a range test covers
        // all three.
        return event.message >= WM_LBUTTONDOWN && event.message <= WM_LBUTTONDBLCLK;
    case 2:
        return event.message >= WM_RBUTTONDOWN && event.message <= WM_RBUTTONDBLCLK;
    case 3:
        return event.message >= WM_MBUTTONDOWN && event.message <= WM_MBUTTONDBLCLK;
    default:
        return false;
    }
}

// Takes ownership of the binding, and deletes it if it can't be stored. The list is made on first
// use, and a new binding goes ahead of the earlier ones.
void Window::addBinding(ObjectList*& list, Binding* binding) {
    if (!binding) return;
    if (!list) list = new ObjectList;
    if (!list || !list->insertFront(binding)) delete binding; // memory short: silently not made
}

void Window::unbindMessage(UINT message) {
    // The Event serves as a pattern with no parameters. One call removes one binding, so a message
    // bound twice needs two calls.
    removeFirstMatchingBinding(messageBindings, Event{0, 0, message, handle});
}

void Window::addCommandBinding(Binding* binding) {
    addBinding(commandBindings, binding);
}

// Either list stays null until its first binding is added, and is passed on as it is.
int Window::dispatchBound(const Event& event) {
    return offerToBindings(messageBindings, event);
}

int Window::dispatchCommand(const Event& event) {
    return offerToBindings(commandBindings, event) ? 1 : dispatchBound(event);
}
