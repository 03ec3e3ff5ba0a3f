// The dialog frame itself: made from its template, it makes its window with the frame that gives the
// client area the template's size, trims the system menu to the styles it has, and shows itself the first
// time after beforeFirstShow. Its other jobs are in DialogFrameTemplate, DialogFrameControls,
// DialogFrameModal, DialogFrameFocus and DialogFrameProcedure.
#include "framework/dialogs/DialogFrame.h"

#include "framework/core/Application.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ObjectList.h"
#include "framework/core/WinMap.h"
#include "framework/dialogs/ModalDialogStack.h"
#include "platform/api/look.h"

DialogFrame::DialogFrame(Window* owner, const ResourceName& name, DWORD extraStyle, bool createLater)
    : Window(owner, new LayoutBox(), 0), templateName(name) {
    className = "DialogFrameCL";
    background = GetSysColor(COLOR_WINDOW);
    loadTemplate();
    if (templateData) readHeader();
    style |= extraStyle;
    // Called from the constructor, create reaches DialogFrame's own versions of virtual methods. A
    // derived class that needs its overrides used must pass createLater and call create itself.
    if (!createLater) create();
}

DialogFrame::~DialogFrame() {
    flags &= ~autoDelete; // the destruction below must not delete the object a second time
    // The modal stack and activeDialogWindow must not keep naming a dialog that is going away.
    modalDialogStack().remove(this);
    if (activeDialogWindow == handle) activeDialogWindow = 0;
    // DestroyWindow sends WM_NCDESTROY before it returns, which leads back into
    // systemWindowDestroyed for this object.
    if (handle && !(flags & systemWindowDestroyed) && IsWindow(handle)) DestroyWindow(handle);
    delete menu;
    delete dialogFont;
    releaseTemplate();
    ObjectList::Iterator it(unattached);
    while (auto* wrapper = static_cast<Window*>(it.next()))
        delete wrapper;
}

void DialogFrame::keepUnattached(Window* wrapper) {
    // Wrappers in this list are deleted with the dialog unless releaseUnattached takes them out
    // first.
    unattached.append(wrapper);
}

void DialogFrame::releaseUnattached(Window* wrapper) {
    unattached.remove(wrapper);
}

// The caller frees the structure with heapFreeAligned, as registerClass does.
WNDCLASS* DialogFrame::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->lpfnWndProc = dialogWindowProc;
    // A system colour index plus one may stand in for a brush handle; the one keeps index 0 apart
    // from a null brush.
    wc->hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    return wc;
}

SIZE DialogFrame::frameSize() const {
    // The frame is the one the window gets for its style, so that the client area has the template's size.
    RECT frame{0, 0, clientSize.cx, clientSize.cy};
    AdjustWindowRectEx(&frame, style, (menuName.id || menuName.text) ? TRUE : FALSE,
                       (style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    return SIZE{static_cast<int16_t>(frame.right - frame.left),
                static_cast<int16_t>(frame.bottom - frame.top)};
}

void DialogFrame::registerClass() {
    WNDCLASS existing{};
    // A class name is registered once per instance; later dialogs with the same name share the
    // first one's procedure and background.
    if (GetClassInfo(Application::instanceHandle(), className.text(), &existing)) return;
    WNDCLASS* wc = windowClass();
    if (!wc) return;
    wc->lpszClassName = className.text();
    RegisterClass(wc);
    listClassName();
    heapFreeAligned(wc);
}

void DialogFrame::create() {
    // The frame size depends on the style and menu name, so both must be settled before create
    // runs.
    layout->size = frameSize();
    registerClass();
    handle = CreateWindowEx((style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0, className.text(), nullptr,
                            style, layout->position.x, layout->position.y, layout->size.cx, layout->size.cy,
                            parent ? parent->handle : 0, 0, Application::instanceHandle(), nullptr);
    // Messages sent during CreateWindowEx found no object and got default processing. From here on
    // the dialog's own procedure can find it.
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    setTitle(title);
    if (handle && (menuName.id || menuName.text)) menu = new Menu(menuName, this);
    trimSystemMenu();
    if (itemCount && templateData) createControls();
    keepCreationOrder();
    focusFirstControl();
    if (dialogFont) {
        // The controls use the font without owning it, so it has to last as long as they do; the
        // destructor deletes it after the window.
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            if (child->handle) SendMessage(child->handle, WM_SETFONT, dialogFont->handle, TRUE);
    }
    takeWindowRect();
    // This also clears templateData, so another call of create would make no controls.
    releaseTemplate();
}

void DialogFrame::trimSystemMenu() {
    if (!handle || !(style & WS_SYSMENU) || (style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW) return;
    if (!parent || parent == this) return;
    HMENU system = GetSystemMenu(handle, FALSE);
    if (!system) return;
    if (!(style & WS_THICKFRAME)) RemoveMenu(system, SC_SIZE, MF_BYCOMMAND);
    if (!(style & WS_MINIMIZEBOX)) RemoveMenu(system, SC_MINIMIZE, MF_BYCOMMAND);
    if (!(style & WS_MAXIMIZEBOX)) RemoveMenu(system, SC_MAXIMIZE, MF_BYCOMMAND);
    RemoveMenu(system, SC_TASKLIST, MF_BYCOMMAND);
    // The separators around Close go by where Close stands, whatever the menu held before.
    int close = GetMenuItemCount(system) - 1;
    while (close >= 0 && GetMenuItemID(system, close) != SC_CLOSE)
        --close;
    if (close < 0) return;
    auto isSeparator = [&](int position) {
        if (position < 0) return false;
        UINT state = GetMenuState(system, static_cast<UINT>(position), MF_BYPOSITION);
        return state != 0xFFFF && (state & MF_SEPARATOR) != 0;
    };
    if (isSeparator(close + 1)) RemoveMenu(system, static_cast<UINT>(close + 1), MF_BYPOSITION);
    if (isSeparator(close - 1)) RemoveMenu(system, static_cast<UINT>(close - 1), MF_BYPOSITION);
}

// Called by show on the first showing only, before the window becomes visible.
void DialogFrame::beforeFirstShow() {}

void DialogFrame::show(int command) {
    if (flags & shownOnce) {
        Window::show(command);
        return;
    }
    beforeFirstShow();
    flags |= shownOnce;
    activeDialogWindow = handle;
    setTitle(title);
    ShowWindow(handle, command);
    UpdateWindow(handle);
    // Brings the stored style in line with the window, as readHeader had left WS_VISIBLE out.
    if (command != SW_HIDE) style |= WS_VISIBLE;
}
