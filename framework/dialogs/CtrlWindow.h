// The framework object of one system control: it creates the control (or takes over the object a dialog
// made for a template item), subclasses it so that its messages pass the framework's dispatch before the
// control's own procedure, and can be bound to a variable of its dialog for validation and transfer.
#pragma once

#include <cstdint>

#include "framework/core/Binding.h"
#include "framework/core/ChildWindow.h"

class DialogFrame;

class CtrlWindow : public ChildWindow {
public:
    enum Kind : uint16_t {
        button = 0,
        listBox = 1,
        scrollBar = 2,
        staticText = 3,
        edit = 4,
        comboBox = 5,
        plainControl = 6,
        registeredClass = 7,
        visualNew = 8,
        visualAttached = 9,
    };
    enum BindingMode : uint16_t { unbound = 0, numberVariable = 1, stringVariable = 2 };

    // A new control; style 0 means WS_TABSTOP. The window is made by create.
    CtrlWindow(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    // Takes over the dialog's child object with the id (see attachTo).
    CtrlWindow(Window* dialog, uint16_t controlId);
    ~CtrlWindow() override;

    LRESULT defaultProc(const Event* event) override;
    void create() override;

    String text() const;
    void setText(const String& text);
    void enable() { EnableWindow(handle, TRUE); }
    void disable() { EnableWindow(handle, FALSE); }
    bool isEnabled() const { return IsWindowEnabled(handle) != 0; }

    // A WM_COMMAND binding for the control's id in the parent's lists.
    template <typename Object, typename Target>
    void bindClick(Object* target, int16_t (Target::*handler)(const Event&)) {
        if (parent) parent->addCommandBinding(new CommandBinding(id, id, Handler(target, handler)));
    }
    // A binding for one notification code from this control's window.
    template <typename Object, typename Target>
    void bindNotification(Object* target, int16_t (Target::*handler)(const Event&), uint16_t code) {
        if (parent)
            parent->addCommandBinding(new NotificationBinding(id, handle, code, Handler(target, handler)));
    }
    // Removes every binding of the parent's command list that a notification with the code would reach.
    void unbind(uint16_t code);

    uint16_t kind = plainControl;
    WNDPROC previousProc = nullptr;
    COLORREF textColour = 0xFFFFFFFF;
    void* boundVariable = nullptr;
    uint16_t bindingMode = unbound;
    uint16_t acceptEmpty = 0;
    // A wrapper attached over a control of a registered class: the old object keeps the window and gives
    // its messages to the new one, its delegate; each deletes the other with itself.
    CtrlWindow* delegate = nullptr;
    CtrlWindow* delegator = nullptr;

protected:
    // Subclasses the created window: it enters the WinMap and its messages come to controlWindowProc.
    void subclass();
    LRESULT callPrevious(const Event& event) const;

private:
    void attachTo(Window* dialog, uint16_t controlId);

    // The dialog that keeps this wrapper because it had no control to attach it to.
    DialogFrame* unattachedIn = nullptr;
};

// The window procedure of subclassed controls.
LRESULT controlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
