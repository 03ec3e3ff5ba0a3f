#include "framework/dialogs/DialogFrame.h"

#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/Font.h"
#include "framework/core/HandlerSet.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ObjectList.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowDC.h"
#include "framework/core/WindowProcedures.h"
#include "framework/dialogs/ButtonCtrl.h"
#include "framework/dialogs/ComboBoxCtrl.h"
#include "framework/dialogs/ControlClassRegistry.h"
#include "framework/dialogs/DialogTemplateReader.h"
#include "framework/dialogs/DialogUnitConverter.h"
#include "framework/dialogs/EditCtrl.h"
#include "framework/dialogs/ListBoxCtrl.h"
#include "framework/dialogs/ModalDialogStack.h"
#include "framework/dialogs/RegisteredCtrl.h"
#include "framework/dialogs/ScrollBarCtrl.h"
#include "framework/dialogs/StaticCtrl.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"

namespace {

// The owner's display context with the dialog font selected, for converting dialog units; without a font
// (or an owner) there is no context and the converter uses the system's base units. The context is taken
// with begin and given back with end, which release the system DC that begin took.
class FontContext {
public:
    FontContext(Window* owner, const Font* font) : dc_(owner) {
        if (!owner || !font || !font->handle) return;
        dc_.begin();
        hdc_ = dc_.hdc;
        if (hdc_) previous_ = SelectObject(hdc_, font->handle);
    }
    ~FontContext() {
        if (!dc_.useCount) return;
        if (hdc_) SelectObject(hdc_, previous_);
        dc_.end();
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC hdc() const { return hdc_; }

private:
    WindowDC dc_;
    HDC hdc_ = 0;
    HGDIOBJ previous_ = 0;
};

DWORD realStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool isTabStop(const Window* child) {
    return child->handle && IsWindowEnabled(child->handle) && (realStyle(child->handle) & WS_TABSTOP);
}

bool hasClass(HWND window, const char* name) {
    char buffer[32] = {};
    GetClassName(window, buffer, sizeof buffer);
    return lstrcmpi(buffer, name) == 0;
}

} // namespace

DialogFrame::DialogFrame(Window* owner, const ResourceName& name, DWORD extraStyle, bool createLater)
    : Window(owner, new LayoutBox(), 0), templateName(name) {
    className = "DialogFrameCL";
    background = GetSysColor(COLOR_WINDOW);
    loadTemplate();
    if (templateData) readHeader();
    style |= extraStyle;
    if (!createLater) create();
}

DialogFrame::~DialogFrame() {
    flags &= ~autoDelete; // the destruction below must not delete the object a second time
    modalDialogStack().remove(this);
    if (activeDialogWindow == handle) activeDialogWindow = 0;
    if (handle && !(flags & systemWindowDestroyed) && IsWindow(handle)) DestroyWindow(handle);
    delete menu;
    delete dialogFont;
    releaseTemplate();
    ObjectList::Iterator it(unattached);
    while (auto* wrapper = static_cast<Window*>(it.next()))
        delete wrapper;
}

void DialogFrame::keepUnattached(Window* wrapper) {
    unattached.append(wrapper);
}

void DialogFrame::releaseUnattached(Window* wrapper) {
    unattached.remove(wrapper);
}

WNDCLASS* DialogFrame::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->lpfnWndProc = dialogWindowProc;
    wc->hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    return wc;
}

void DialogFrame::loadTemplate() {
    HINSTANCE instance = templateName.instance ? templateName.instance : Application::instanceHandle();
    if (templateName.moduleFileName) {
        module = LoadLibrary(templateName.moduleFileName);
        if (module < 32) return;
        moduleLoaded = 1;
        instance = module;
    }
    HRSRC found = FindResource(instance, templateName.value(), RT_DIALOG);
    if (!found) return;
    templateResource = LoadResource(instance, found);
    if (!templateResource) return;
    templateData = static_cast<const uint8_t*>(LockResource(templateResource));
    templateSize = templateData ? SizeofResource(instance, found) : 0;
}

void DialogFrame::releaseTemplate() {
    if (templateResource) {
        GlobalUnlock(templateResource);
        FreeResource(templateResource);
    }
    if (moduleLoaded) FreeLibrary(module);
    templateResource = 0;
    templateData = nullptr;
    moduleLoaded = 0;
}

void DialogFrame::readHeader() {
    DialogTemplateReader reader(templateData, templateSize);
    DialogTemplateHeader header;
    if (!reader.readHeader(header)) {
        releaseTemplate(); // a damaged template gives the empty dialog
        return;
    }
    style |= header.style & ~WS_VISIBLE;
    itemCount = header.itemCount;
    itemsOffset = reader.offset();
    if (header.menuId) menuName = ResourceName(header.menuId);
    if (header.menuName && *header.menuName) menuName = ResourceName::copyOf(header.menuName);
    title = header.caption;
    if ((header.style & DS_SETFONT) && parent) {
        WindowDC dc(parent);
        dc.begin();
        auto height = static_cast<int16_t>(-MulDiv(header.pointSize, GetDeviceCaps(dc.hdc, LOGPIXELSY), 72));
        dc.end();
        dialogFont = new Font(header.faceName, height, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    FontContext context(parent, dialogFont);
    DialogUnitConverter converter(context.hdc());
    POINT origin = converter.point(header.x, header.y);
    if (parent && parent->handle) {
        RECT ownerRect;
        GetWindowRect(parent->handle, &ownerRect);
        origin.x = static_cast<int16_t>(origin.x + ownerRect.left);
        origin.y = static_cast<int16_t>(origin.y + ownerRect.top);
    }
    layout->position = origin;
    clientSize = SIZE{header.cx == LayoutItem::useDefault ? int16_t{200} : converter.horizontal(header.cx),
                      header.cy == LayoutItem::useDefault ? int16_t{150} : converter.vertical(header.cy)};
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
    if (GetClassInfo(Application::instanceHandle(), className.text(), &existing)) return;
    WNDCLASS* wc = windowClass();
    if (!wc) return;
    wc->lpszClassName = className.text();
    RegisterClass(wc);
    listClassName();
    heapFreeAligned(wc);
}

void DialogFrame::create() {
    layout->size = frameSize();
    registerClass();
    handle = CreateWindowEx((style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0, className.text(), nullptr,
                            style, layout->position.x, layout->position.y, layout->size.cx, layout->size.cy,
                            parent ? parent->handle : 0, 0, Application::instanceHandle(), nullptr);
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    setTitle(title);
    if (handle && (menuName.id || menuName.text)) menu = new Menu(menuName, this);
    trimSystemMenu();
    if (itemCount && templateData) createControls();
    keepCreationOrder();
    focusFirstControl();
    if (dialogFont) {
        ObjectList::Iterator it(children);
        while (auto* child = static_cast<Window*>(it.next()))
            if (child->handle) SendMessage(child->handle, WM_SETFONT, dialogFont->handle, TRUE);
    }
    takeWindowRect();
    releaseTemplate();
}

void DialogFrame::keepCreationOrder() {
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->handle)
            SetWindowPos(child->handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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

void DialogFrame::createControls() {
    DialogTemplateReader reader(templateData, templateSize);
    reader.seek(itemsOffset);
    FontContext context(parent, dialogFont);
    DialogUnitConverter converter(context.hdc());
    DialogTemplateItem item;
    for (int n = 0; n < itemCount && reader.readItem(item); ++n) {
        POINT origin = converter.point(item.x, item.y);
        SIZE size = converter.size(item.cx, item.cy);
        createControl(item, origin, size);
    }
}

void DialogFrame::createControl(const DialogTemplateItem& item, POINT origin, SIZE size) {
    auto* itemLayout = new LayoutBox(origin, size, layout);
    if (!itemLayout) return;
    Window* made = nullptr;
    CtrlWindow* madeLater = nullptr; // the wrappers whose window create makes
    const char* name = item.className;
    if (item.classByte == 0x80) {
        auto* button = new ButtonCtrl(this, itemLayout, item.style, item.text, item.id);
        if (button) {
            if (LOWORD(item.style) == BS_DEFPUSHBUTTON && defaultButtonId == -1)
                defaultButtonId = static_cast<int16_t>(item.id);
            if (item.style & 7) button->style &= ~WS_CLIPSIBLINGS;
        }
        made = madeLater = button;
    } else if (item.classByte == 0x81) {
        made = new EditCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x82) {
        made = new StaticCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x83) {
        made = madeLater = new ListBoxCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x84 || (name && std::strcmp(name, "scrollbar") == 0)) {
        made = madeLater = new ScrollBarCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (item.classByte == 0x85) {
        made = madeLater = new ComboBoxCtrl(this, itemLayout, item.style, item.text, item.id);
    } else if (const ControlClassRecord* record = findControlClass(name)) {
        made = new RegisteredCtrl(this, itemLayout, item.style, item.text, item.id, *record);
    } else if (ControlCreator creator = findControlFactory(name)) {
        made = creator(this, itemLayout, item.style, item.id, item.text, item.extra, item.extraCount);
    } else {
        delete itemLayout;
        itemLayout = nullptr;
        made = createOtherControl(name, item.text, item.id, origin, size, item.style);
    }
    if (!made) {
        delete itemLayout;
        return;
    }
    if (madeLater) madeLater->create();
    made->show(SW_SHOWNORMAL);
}

Window* DialogFrame::createOtherControl(const char*, const char*, uint16_t, POINT, SIZE, DWORD) {
    return nullptr;
}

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
    if (command != SW_HIDE) style |= WS_VISIBLE;
}

void DialogFrame::runModal() {
    ModalDialogStack& stack = modalDialogStack();
    if (DialogFrame* outer = stack.top(); outer && IsWindow(outer->handle))
        EnableWindow(outer->handle, FALSE);
    stack.push(this);
    modal = 1;
    Window* mainWindow = application ? application->mainWindow : nullptr;
    if (parent) {
        EnableWindow(parent->handle, FALSE);
        if (mainWindow && mainWindow != parent) EnableWindow(mainWindow->handle, FALSE);
    }
    if (application) application->run();
    HWND back = parent ? parent->handle : 0;
    if (!back || !IsWindow(back) || back == handle) back = mainWindow ? mainWindow->handle : 0;
    if (back) SetFocus(back);
    modal = 0;
}

void DialogFrame::endDialog() {
    if (modal) {
        ModalDialogStack& stack = modalDialogStack();
        stack.remove(this);
        Window* mainWindow = application ? application->mainWindow : nullptr;
        if (DialogFrame* outer = stack.top(); outer && IsWindow(outer->handle)) {
            EnableWindow(outer->handle, TRUE);
        } else if (parent) {
            EnableWindow(parent->handle, TRUE);
            if (mainWindow && mainWindow != parent) EnableWindow(mainWindow->handle, TRUE);
        }
    }
    ShowWindow(handle, SW_HIDE);
    UpdateWindow(handle);
    if (modal) PostMessage(handle, WM_QUIT, 0, 0);
    if (flags & autoDelete) PostMessage(handle, deleteRequest, 0, 0);
}

int16_t DialogFrame::onActivate(const Event& event) {
    if (event.wParam == WA_INACTIVE) {
        HWND focus = GetFocus();
        savedFocus = focus && IsChild(handle, focus) ? focus : 0;
        return 0;
    }
    if (!savedFocus) return 0;
    SetFocus(savedFocus);
    savedFocus = 0;
    return 1;
}

int16_t DialogFrame::onFocus(const Event& event) {
    if (event.message != WM_SETFOCUS) return 0;
    focusFirstControl();
    return 1;
}

void DialogFrame::focusFirstControl() {
    Window* first = nullptr;
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next())) {
        if (!first) first = child;
        if (isTabStop(child)) {
            SetFocus(child->handle);
            return;
        }
    }
    if (first && first->handle) SetFocus(first->handle);
}

Window* DialogFrame::focusedChild() const {
    HWND focus = GetFocus();
    if (!focus || !IsChild(handle, focus)) return nullptr;
    while (GetParent(focus) != handle)
        focus = GetParent(focus);
    ObjectList::Iterator it(const_cast<ObjectList&>(children));
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->handle == focus) return child;
    return nullptr;
}

void DialogFrame::moveFocus(bool previous) {
    Window* current = focusedChild();
    Window* first = nullptr;
    Window* firstStop = nullptr;
    Window* lastStop = nullptr;
    Window* stopBefore = nullptr;
    Window* stopAfter = nullptr;
    bool passed = false;
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next())) {
        if (!first) first = child;
        if (child == current) {
            passed = true;
            stopBefore = lastStop;
            continue;
        }
        if (!isTabStop(child)) continue;
        if (!firstStop) firstStop = child;
        lastStop = child;
        if (passed && !stopAfter) stopAfter = child;
    }
    Window* target = nullptr;
    if (previous)
        target = current ? (stopBefore ? stopBefore : first) : lastStop;
    else if (current)
        target = stopAfter ? stopAfter : firstStop;
    if (target && target->handle) SetFocus(target->handle);
}

namespace {

void closeDropDown(HWND dialog) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(dialog, focus)) return;
    if (hasClass(focus, "ComboBox")) {
        SendMessage(focus, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    HWND combo = GetParent(focus);
    if (hasClass(focus, "Edit") && combo && combo != dialog && IsChild(dialog, combo) &&
        hasClass(combo, "ComboBox"))
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

void sendDefaultCommand(DialogFrame& dialog) {
    if (dialog.defaultButtonId >= 0) {
        auto buttonId = static_cast<uint16_t>(dialog.defaultButtonId);
        HWND button = GetDlgItem(dialog.handle, buttonId);
        SendMessage(dialog.handle, WM_COMMAND, buttonId, MAKELPARAM(button, 0));
    } else {
        SendMessage(dialog.handle, WM_COMMAND, IDOK, 0);
    }
}

} // namespace

LRESULT dialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = dynamic_cast<DialogFrame*>(windowObject(handle));
    if (!dialog) return DefWindowProc(handle, message, wParam, lParam);
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_COMMAND:
        if (HandlerSet* menu = attachedHandlerSet(*dialog); menu && menu->dispatch(event)) return 0;
        if (dialog->dispatchCommand(event)) return 0;
        result = dialog->onCommand(event);
        break;
    case WM_CLOSE:
        if (!dialog->onClose(event) && dialog->modal) dialog->endDialog();
        return 0;
    case WM_NEXTDLGCTL:
        if (lParam)
            SetFocus(static_cast<HWND>(wParam));
        else
            dialog->moveFocus(wParam != 0);
        return 1;
    case DM_GETDEFID:
        return dialog->defaultButtonId >= 0
                   ? MAKELPARAM(static_cast<WORD>(dialog->defaultButtonId), DC_HASDEFID)
                   : 0;
    case DM_SETDEFID:
        dialog->defaultButtonId = static_cast<int16_t>(wParam);
        return 1;
    case DialogFrame::defaultActionRequest:
        if (wParam == DialogFrame::defaultActionWord &&
            static_cast<uint32_t>(lParam) == DialogFrame::defaultActionWord)
            sendDefaultCommand(*dialog);
        return 0;
    case DialogFrame::deleteRequest:
        delete dialog;
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (auto* bar = dynamic_cast<ScrollBarCtrl*>(windowObject(static_cast<HWND>(HIWORD(lParam)))))
            bar->followScroll(event);
        result = dialog->onScroll(event);
        break;
    case WM_NCLBUTTONDOWN:
        closeDropDown(handle);
        result = static_cast<int16_t>(dialog->dispatchBound(event));
        break;
    case WM_ACTIVATE:
        activeDialogWindow = wParam == WA_INACTIVE ? 0 : handle;
        [[fallthrough]];
    default: {
        if (message == WM_LBUTTONDOWN) closeDropDown(handle);
        ProcedureStep step = sharedProcedureStep(*dialog, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    if (result != 0) return 0;
    return dialog->defaultProc(&event);
}
