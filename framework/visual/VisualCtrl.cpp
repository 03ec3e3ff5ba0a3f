/*
 * Routes a window's messages to a tree of visual objects. visualCtrlProc finds the control from
 * the window handle and calls its handlers; the mouse, button and key handlers pass the event to
 * the root group, and painting draws the tree through the control's display context. A message
 * whose handler returns 0 goes on to defaultProc, which answers the text, font, style and enabling
 * messages itself. The title and font are kept in the control, while a change becomes visible
 * through the label, if one is set.
 */
#include "framework/visual/VisualCtrl.h"

#include <cstring>

#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/WindowDC.h"
#include "framework/core/WindowProcedures.h"
#include "framework/visual/Label3D.h"
#include "framework/visual/RootInput.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/look.h"

namespace {
constexpr int extraWindowBytes = 12;
} // namespace

VisualCtrl::VisualCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                       uint16_t controlId)
    : CtrlWindow(parent, layout, style, caption, controlId) {
    kind = visualNew;
    className = "VisualCtrl";
    background = GetSysColor(COLOR_BTNFACE);
    buildTree(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

// takeOverItem is an argument of the delegated constructor, so it runs before the CtrlWindow base
// is constructed, while the old item can still be asked for its font.
VisualCtrl::VisualCtrl(Window* dialog, uint16_t controlId)
    : VisualCtrl(dialog, controlId, takeOverItem(dialog, controlId)) {}

VisualCtrl::VisualCtrl(Window* dialog, uint16_t controlId, HFONT itemFont) : CtrlWindow(dialog, controlId) {
    // Without a window no tree is built, so root and dc stay null.
    if (!handle) return;
    kind = visualAttached;
    background = GetSysColor(COLOR_BTNFACE);
    // From now on the window's messages come to this object's procedure, not the old control's.
    previousProc = nullptr;
    SetWindowLong(handle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&visualCtrlProc));
    SetWindowWord(handle, GWW_ID, id);
    buildTree(itemFont ? itemFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

// A visual control's font is read from its field, another control's is asked for with WM_GETFONT.
// The result is 0 without a dialog, an item or a window, and also for an item that uses the system
// font; the constructor then takes the system font.
HFONT VisualCtrl::takeOverItem(Window* dialog, uint16_t controlId) {
    Window* old = dialog ? dialog->findChild(controlId) : nullptr;
    if (!old) return 0;
    if (auto* visual = dynamic_cast<VisualCtrl*>(old)) {
        if (visual->kind == visualNew || visual->kind == visualAttached) visual->kind = plainControl;
        return visual->font;
    }
    return old->handle ? static_cast<HFONT>(SendMessage(old->handle, WM_GETFONT, 0, 0)) : 0;
}

VisualCtrl::~VisualCtrl() {
    // The tree goes first because its groups hold pointers to dc.
    delete root;
    root = nullptr;
    delete dc;
    dc = nullptr;
}

void VisualCtrl::buildTree(HFONT initialFont) {
    dc = new WindowDC(this);
    if (dc) dc->pushFont(new Font(initialFont));
    // The system font is recorded as 0, the value with which WM_GETFONT reports it.
    font = initialFont == GetStockObject(SYSTEM_FONT) ? 0 : initialFont;
    root = new VisualGroup(nullptr, layout);
    if (!root) return;
    // The layout item belongs to the window, and the root must not delete it too. Child groups
    // copy dc and target when they are made, so both are set here before any child joins.
    root->ownsLayout = 0;
    root->dc = dc;
    root->target = this;
}

WNDCLASS* VisualCtrl::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->style = 0;
    wc->cbWndExtra = extraWindowBytes;
    wc->hIcon = LoadIcon(0, IDI_APPLICATION);
    // With a class cursor, the system would set that one again on mouse moves; the procedure sets
    // the control's own cursor on WM_MOUSEMOVE instead.
    wc->hCursor = 0;
    wc->hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc->lpfnWndProc = visualCtrlProc;
    wc->lpszClassName = "VisualCtrl";
    return wc;
}

void VisualCtrl::create() {
    ChildWindow::create();
    if (handle) SetWindowWord(handle, GWW_ID, id);
}

bool VisualCtrl::passesFocus() const {
    return !isButton;
}

int16_t VisualCtrl::onMouseMove(const Event& event) {
    return forwardToRoot(root, dc, event);
}
int16_t VisualCtrl::onButtonUp(const Event& event) {
    return forwardToRoot(root, dc, event);
}
int16_t VisualCtrl::onButtonDown(const Event& event) {
    return forwardToRoot(root, dc, event);
}
int16_t VisualCtrl::onChar(const Event& event) {
    return forwardToRoot(root, dc, event);
}

int16_t VisualCtrl::onFocus(const Event& event) {
    // WM_NEXTDLGCTL with both parameters 0 moves the focus to the next control with a tab stop.
    // The dialog is the one to ask, so a control without a parent window keeps the focus.
    if (event.message == WM_SETFOCUS && passesFocus() && parent && parent->handle)
        SendMessage(parent->handle, WM_NEXTDLGCTL, 0, 0);
    return 0;
}

int16_t VisualCtrl::onPaint(const Event&) {
    if (!root || !dc) return 0;
    RECT area = dc->updateRect();
    root->draw(&area);
    // Nonzero keeps the message from DefWindowProc. The 0 returned above without a tree lets
    // DefWindowProc validate the area, or WM_PAINT would keep coming.
    return 1;
}

int16_t VisualCtrl::paint(const Event& event) {
    auto* windowDC = static_cast<WindowDC*>(dc);
    if (!windowDC) return onPaint(event);
    // The flag is raised before begin and lowered after end, so that both calls see it set.
    windowDC->painting = 1;
    windowDC->begin();
    int16_t result = onPaint(event);
    windowDC->end();
    windowDC->painting = 0;
    return result;
}

void VisualCtrl::redrawLabel() {
    if (label && handle) label->draw(nullptr);
}

// Keeps the handle as given, so getFont returns 0 after a null font, while the display context
// gets a Font of the system font. The Font that replaceFont hands back, at first the one from
// buildTree, is deleted here.
void VisualCtrl::setFont(HFONT newFont, bool redraw) {
    font = newFont;
    if (dc) {
        delete dc->replaceFont(new Font(newFont ? newFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT))));
    }
    if (redraw) redrawLabel();
}

HFONT VisualCtrl::getFont() {
    return font;
}

void VisualCtrl::setDisabled(bool flag) {
    if (!label) return;
    label->disabled = flag ? 1 : 0;
    redrawLabel();
}

void VisualCtrl::setStyle(DWORD newStyle, bool redraw) {
    style = newStyle;
    if (label) label->setStyle(newStyle);
    if (redraw && handle) InvalidateRect(handle, nullptr, TRUE);
}

String VisualCtrl::getText() {
    return String(title);
}

void VisualCtrl::setText(const char* newText) {
    title = newText ? newText : "";
    if (!label) return;
    // The erasing comes before the label gets the new text, while the label still holds the old
    // one; a shorter text would otherwise leave parts of the longer one on the screen.
    if (handle) label->eraseTextArea();
    label->setText(title.text());
    redrawLabel();
}

LRESULT VisualCtrl::defaultProc(const Event* event) {
    if (!event) return 0;
    switch (event->message) {
    case WM_ENABLE:
        setDisabled(event->wParam == 0);
        return 0;
    case WM_SETREDRAW:
    case WM_SYSCOLORCHANGE:
    case WM_WININICHANGE:
    case WM_GETDLGCODE:
        return 0;
    case WM_SETTEXT:
        setText(reinterpret_cast<const char*>(event->lParam));
        return 0;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(event->lParam);
        if (!buffer || event->wParam == 0) return 0;
        // wParam counts the terminating NUL: with 5 and the title "Button", 4 characters are
        // copied, buffer[4] becomes NUL and 4 is returned.
        std::strncpy(buffer, title.text(), event->wParam - 1);
        buffer[event->wParam - 1] = '\0';
        // As for every window, the count copied, which GetWindowText reports.
        return static_cast<LRESULT>(std::strlen(buffer));
    }
    case WM_GETTEXTLENGTH:
        return title.length();
    case WM_SETFONT:
        setFont(static_cast<HFONT>(event->wParam), event->lowWord() != 0);
        return 0;
    case WM_GETFONT:
        return getFont();
    case BM_SETSTYLE:
        setStyle(event->wParam, event->lowWord() != 0);
        return 0;
    default:
        return DefWindowProc(event->window, event->message, event->wParam, event->lParam);
    }
}

LRESULT visualCtrlProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = dynamic_cast<VisualCtrl*>(windowObject(handle));
    if (!control) return DefWindowProc(handle, message, wParam, lParam);
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    // Ends here with 1, so neither a handler nor defaultProc sees the message.
    case WM_DESTROY:
        return 1;
    case WM_SIZE:
        result = control->onSize(event);
        control->arrangeChildren(event);
        break;
    case WM_PAINT:
        result = control->paint(event);
        break;
    case WM_MOUSEMOVE:
        SetCursor(control->cursor.handle);
        // Bound handlers come first; the tree gets the move only when they return 0.
        result = static_cast<int16_t>(control->dispatchBound(event));
        if (!result) result = control->onMouseMove(event);
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        result = control->onChar(event);
        break;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (control->dispatchCommand(event)) return 0;
        result = control->onCommand(event);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        result = control->onScroll(event);
        break;
    default: {
        ProcedureStep step = sharedProcedureStep(*control, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    if (result != 0) return result; // sign-extended
    return control->defaultProc(&event);
}
