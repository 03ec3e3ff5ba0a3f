// The object that stands for one system window: it owns the window's title, class name, style, cursor,
// background, layout item, scroll-bar states, binding lists and child windows, and it destroys the system
// window with itself. MenuWindow and ChildWindow are the two ways a window is created.
#pragma once

#include <cstdint>

#include "framework/core/Binding.h"
#include "framework/core/Cursor.h"
#include "framework/core/EventHandler.h"
#include "framework/core/ObjectList.h"
#include "framework/core/String.h"
#include "platform/api/user.h"

class Icon;
class LayoutBox;
class Scroller;
class ScrollState;

// The special background values.
constexpr COLORREF noBackground = 0xFFFFFFFE;
constexpr COLORREF parentBackground = 0xFFFFFFFD;

// A colour as setBackground takes it; a nonzero flag makes it palette-relative.
struct ColourRecord {
    BYTE red;
    BYTE green;
    BYTE blue;
    BYTE flag;
};

class Window : public EventHandler {
public:
    // flags
    static constexpr uint16_t autoDelete = 1;
    static constexpr uint16_t systemWindowDestroyed = 2;
    static constexpr uint16_t shownOnce = 4;
    // boundClasses: a HandlerSet with bindings (the Menu) is attached.
    static constexpr uint32_t handlerSetAttached = 8;

    Window(LayoutBox* layout, DWORD style);
    Window(Window* parent, LayoutBox* layout, DWORD style);
    // A new default layout item, joined at the end of the parent's items.
    explicit Window(Window* parent);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    LRESULT defaultProc(const Event* event) override;
    virtual WNDCLASS* windowClass();
    virtual int16_t arrangeChildren(const Event& event);
    virtual int16_t onActivate(const Event& event);
    virtual int16_t onSize(const Event& event);
    virtual int16_t onMove(const Event& event);
    virtual int16_t onClose(const Event& event);
    virtual int16_t onCommand(const Event& event);
    virtual int16_t onScroll(const Event& event);
    virtual int16_t onMouseMove(const Event& event);
    virtual int16_t onButtonUp(const Event& event);
    virtual int16_t onButtonDown(const Event& event);
    virtual int16_t onFocus(const Event& event);
    virtual int16_t onEraseBackground(const Event* event);
    virtual int16_t reservedHandler(const Event& event);
    virtual void setBackground(const ColourRecord& colour);
    virtual void show(int command);

    void setTitle(const char* text);
    void setTitle(const String& text);
    void setStyle();
    Window* findChild(uint16_t childId);
    // The child-list slot of the first child with the id, so that a caller can put another object in its
    // place; none when no child has it.
    void** childEntry(uint16_t childId);
    Window* previousSibling();
    // With an icon the window class takes its handle over and the Icon is deleted; none clears the class
    // icon.
    void setIcon(Icon* icon);

    static bool isButtonDown(const Event& event, int button);
    static bool isButtonMessage(const Event& event, int button);

    template <typename Object, typename Target>
    void bindMessage(Object* target, int16_t (Target::*handler)(const Event&), UINT message);
    void unbindMessage(UINT message);
    // Adds a control notification or bar binding to the command list.
    void addCommandBinding(Binding* binding);

    // The message list, then (for dispatchCommand) the command list first; 1 when a handler took the Event.
    int dispatchBound(const Event& event);
    int dispatchCommand(const Event& event);

    uint16_t id = 0;
    uint16_t flags = 0;
    String title;
    uint32_t boundClasses = 0;
    LayoutBox* layout = nullptr;
    HWND handle = 0;
    DWORD style;
    String className;
    Cursor cursor;
    COLORREF background = 0;
    uint16_t classStyle = 0;
    ScrollState* verticalScroll = nullptr;
    ScrollState* horizontalScroll = nullptr;
    ObjectList* messageBindings = nullptr;
    ObjectList* commandBindings = nullptr;
    ObjectList children;
    Window* parent = nullptr;
    Scroller* scroller = nullptr;

protected:
    // Registers the class when windowClass gives a record, creates the system window and enters it in the
    // WinMap, then takes the real rectangle into the layout item. parentHandle is 0 for top-level windows.
    void createSystemWindow(HWND parentHandle, bool visualCtrlOnce);
    // Appends the object's address, taken as a 32-bit number, in decimal to className: a class of its own.
    void appendAddressToClassName();
    // Appends a copy of className to the application's list of registered class names.
    void listClassName();
    // Registers a class of the window's own from windowClass's record, whatever its classStyle: the
    // record takes classStyle and className with the object's address appended, and is freed. Listed
    // with the application when `listed`, so that the application unregisters it.
    void registerOwnClass(bool listed);
    // CreateWindow with the layout item's geometry, the WinMap entry, then takeWindowRect.
    void createWindowFromLayout(HWND parentHandle);
    // The layout item takes the real window rectangle: relative to the parent's window rectangle unless
    // the window is a pop-up.
    void takeWindowRect();
    void addBinding(ObjectList*& list, Binding* binding);
    // The plain first show, or later ShowWindow.
    void showWindow(int command);
};

template <typename Object, typename Target>
void Window::bindMessage(Object* target, int16_t (Target::*handler)(const Event&), UINT message) {
    addBinding(messageBindings, new MessageBinding(message, handle, Handler(target, handler)));
}
