/*
 * Puts a framework object in front of a system control. A control is either created here and
 * subclassed, or taken over from the object a dialog already holds for the id. From then on
 * controlWindowProc finds the object by its handle, offers it each message, and passes what gives
 * a zero result to the control's earlier procedure through defaultProc. Where a registered class
 * is wrapped, two objects share one window, linked by delegate and delegator, and their
 * destructors keep the pair together.
 */
#include "framework/dialogs/CtrlWindow.h"

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ScrollState.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowProcedures.h"
#include "framework/dialogs/DialogFrame.h"

CtrlWindow::CtrlWindow(Window* parent, LayoutBox* layout, DWORD controlStyle, const char* text,
                       uint16_t controlId)
    : ChildWindow(parent, layout, controlStyle ? controlStyle : WS_TABSTOP) {
    title = text ? text : "";
    id = controlId;
    className = "CtrlWindowCL";
    background = noBackground;
}

CtrlWindow::CtrlWindow(Window* dialog, uint16_t controlId) : ChildWindow(nullptr, nullptr, 0) {
    className = "CtrlWindowCL";
    background = noBackground;
    attachTo(dialog, controlId);
}

// Moves the state of the dialog's child into this object and takes its place. Whatever is owned is
// cleared in the old object as it moves, so that it has one owner. At the end the old object is
// either deleted or, for a registered class, kept as the delegator.
void CtrlWindow::attachTo(Window* dialog, uint16_t controlId) {
    if (!dialog) return;
    auto* old = dynamic_cast<CtrlWindow*>(dialog->findChild(controlId));
    // The two visual kinds are treated like a missing control.
    if (!old || old->kind == visualNew || old->kind == visualAttached) {
        // The dialog stays as it is; the wrapper is the dialog's to delete, as an attached one would be.
        if (auto* frame = dynamic_cast<DialogFrame*>(dialog)) {
            frame->keepUnattached(this);
            unattachedIn = frame;
        }
        return;
    }
    // Overwriting the slot itself gives the wrapper the old object's place among the dialog's
    // children.
    void** entry = dialog->childEntry(controlId);
    *entry = this;
    parent = dialog;
    old->parent = nullptr;

    messageBindings = old->messageBindings;
    commandBindings = old->commandBindings;
    old->messageBindings = old->commandBindings = nullptr;
    layout = old->layout;
    old->layout = nullptr;
    if (layout) layout->attachWindow(this);
    id = old->id;
    handle = old->handle;
    style = old->style;
    className = old->className;
    title = old->title;
    cursor.handle = old->cursor.handle;
    // The handle is shared for a moment, but the duty to free it moves here with the owned flag.
    cursor.owned = old->cursor.owned;
    old->cursor.owned = 0;
    background = old->background;
    textColour = old->textColour;
    verticalScroll = old->verticalScroll;
    horizontalScroll = old->horizontalScroll;
    old->verticalScroll = old->horizontalScroll = nullptr;
    if (verticalScroll) verticalScroll->owner = this;
    flags = old->flags;
    previousProc = old->previousProc;
    boundVariable = old->boundVariable;
    bindingMode = old->bindingMode;
    acceptEmpty = old->acceptEmpty;
    // The WinMap is left alone here, so the handle still leads to the old object, and
    // controlWindowProc steps from it to the delegate.
    if (old->kind == registeredClass) {
        // The old object stays the window's and hands its messages on; this one lives as long as the window.
        flags |= autoDelete;
        old->delegate = this;
        delegator = old;
        return;
    }
    kind = old->kind;
    // A zero handle keeps the old object's destructor from restoring previousProc, which would
    // take the live window out of controlWindowProc.
    old->handle = 0;
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    delete old;
}

CtrlWindow::~CtrlWindow() {
    if (unattachedIn) unattachedIn->releaseUnattached(this);
    // The two objects of one window go together; the one that saw the window destroyed tells the other.
    for (CtrlWindow* other : {delegator, delegate}) {
        if (!other) continue;
        // Both links are cut before the delete, or the other destructor would come back and delete
        // this object again.
        other->delegate = other->delegator = nullptr;
        // Passing the flag on stops the other destructor from touching a window that is already
        // gone.
        if (flags & systemWindowDestroyed) other->flags |= systemWindowDestroyed;
        if (other == delegator || (other->flags & autoDelete)) delete other;
    }
    delegate = delegator = nullptr;
    // The control's own procedure takes the messages of its destruction: this object is going.
    if (handle && previousProc && !(flags & systemWindowDestroyed) && IsWindow(handle))
        SetWindowLong(handle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
}

void CtrlWindow::create() {
    style &= ~WS_CLIPSIBLINGS;
    POINT at = layout ? layout->position : POINT{0, 0};
    SIZE size = layout ? layout->size : SIZE{0, 0};
    handle = CreateWindow(className.text(), title.text(), style, at.x, at.y, size.cx, size.cy,
                          parent ? parent->handle : 0, static_cast<HMENU>(id), Application::instanceHandle(),
                          nullptr);
    if (handle) subclass();
}

// The object enters the WinMap before the procedure is switched, because controlWindowProc answers
// 0 for a handle it finds no object for. The old procedure has to be read before SetWindowLong
// replaces it.
void CtrlWindow::subclass() {
    if (application && application->winMap) application->winMap->insert(handle, this);
    previousProc = reinterpret_cast<WNDPROC>(GetWindowLong(handle, GWL_WNDPROC));
    SetWindowLong(handle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&controlWindowProc));
}

LRESULT CtrlWindow::callPrevious(const Event& event) const {
    if (!previousProc) return DefWindowProc(event.window, event.message, event.wParam, event.lParam);
    return CallWindowProc(previousProc, event.window, event.message, event.wParam, event.lParam);
}

LRESULT CtrlWindow::defaultProc(const Event* event) {
    return event ? callPrevious(*event) : 0;
}

String CtrlWindow::text() const {
    String result;
    if (!handle) return result;
    auto length = static_cast<uint16_t>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
    // One more than the length leaves room for the terminator: for "abc" the length is 3 and 4
    // characters are reserved.
    result.reserve(static_cast<uint16_t>(length + 1));
    GetWindowText(handle, result.buffer(), result.capacity());
    return result;
}

void CtrlWindow::setText(const String& text) {
    title = text;
    if (handle) SetWindowText(handle, text.text());
}

void CtrlWindow::unbind(uint16_t code) {
    if (!parent) return;
    // Imitates the WM_COMMAND this control would send: the id in wParam, the window handle in the
    // low word of lParam and the code in the high word. The loop removes one match at a time until
    // none is left.
    const Event probe{MAKELPARAM(handle, code), id, WM_COMMAND, parent->handle};
    while (removeFirstMatchingBinding(parent->commandBindings, probe)) {
    }
}

namespace {

// The second colour slot's value until a colour is set.
constexpr COLORREF unsetColour = 0xFFFFFFFF;

// A combo box answers WM_CTLCOLOR for its edit and list parts with its second colour and for the rest with
// its background; the other controls leave the message to their bindings and their own procedure.
HBRUSH comboBoxBrush(CtrlWindow& control, const Event& event) {
    if (control.kind != CtrlWindow::comboBox || event.highWord() == CTLCOLOR_MSGBOX) return 0;
    bool part = event.highWord() == CTLCOLOR_EDIT || event.highWord() == CTLCOLOR_LISTBOX;
    COLORREF colour = part ? control.textColour : control.background;
    // Without a colour the answer is 0, and the message goes on to the bindings.
    if (colour == unsetColour) return 0;
    return sharedControlBrushFor(colour, control.parent, static_cast<HDC>(event.wParam));
}

} // namespace

LRESULT controlWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = dynamic_cast<CtrlWindow*>(windowObject(handle));
    if (!control) return 0;
    // For a wrapped registered class the map gives the delegator; handlers, bindings and
    // previousProc are then the delegate's.
    if (control->delegate) control = control->delegate;
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_NCDESTROY: {
        // Read first, since the control still needs this message after its object may have been
        // deleted.
        WNDPROC previous = control->previousProc;
        systemWindowDestroyed(*control); // the object may be gone now
        return previous ? CallWindowProc(previous, handle, message, wParam, lParam)
                        : DefWindowProc(handle, message, wParam, lParam);
    }
    case WM_CHAR:
    case WM_SYSCHAR:
        result = control->onChar(event);
        break;
    case WM_COMMAND:
        // Bindings come first; onCommand is asked only when they give 0.
        result = static_cast<int16_t>(control->dispatchCommand(event));
        if (!result) result = control->onCommand(event);
        break;
    case WM_CTLCOLOR:
        // The brush is returned directly and so does not pass through the 16-bit result.
        if (HBRUSH brush = comboBoxBrush(*control, event)) return brush;
        result = static_cast<int16_t>(control->dispatchBound(event));
        break;
    case WM_SETCURSOR:
    case WM_NCHITTEST:
    case WM_TIMER:
    case WM_INITMENU:
    case WM_MENUSELECT:
        result = static_cast<int16_t>(control->dispatchBound(event));
        break;
    default: {
        ProcedureStep step = sharedProcedureStep(*control, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    // A result of -1, for example, reaches the caller as -1 and not as 65535. Zero means
    // unhandled, so a handler cannot use it to stop the default processing.
    if (result != 0) return result; // sign-extended
    return control->defaultProc(&event);
}
