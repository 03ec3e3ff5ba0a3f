#include "framework/mdi/MDImargin.h"

#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/Heap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowProcedures.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {

constexpr const char* marginClassName = "MDImarginCL";

} // namespace

MDImargin::MDImargin(Window* parent, LayoutBox* layout, DWORD marginStyle, const char* title)
    : MenuWindow(parent, layout, marginStyle, title, 0) {
    // Strips made later stand before those made earlier and before the MDI client.
    if (layout) {
        layout->leaveParent();
        if (parent && parent->layout) layout->joinAtFront(parent->layout);
    }
    style |= WS_CHILD;
    background = GetSysColor(COLOR_WINDOW);
    className = marginClassName;
    if (parent) parent->children.append(this);
    create();
}

WNDCLASS* MDImargin::windowClass() {
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    wc->lpszClassName = marginClassName;
    wc->lpfnWndProc = genericWindowProc;
    return wc;
}

void MDImargin::create() {
    if (WNDCLASS* wc = windowClass()) {
        if (classStyle) {
            wc->style = classStyle;
            appendAddressToClassName();
        }
        wc->lpszClassName = className.text();
        // The shared class is registered once; asking for it rather than keeping a flag lets a later
        // application register it again after an earlier one unregistered it.
        WNDCLASS registered;
        if (std::strcmp(className.text(), marginClassName) != 0 ||
            !GetClassInfo(Application::instanceHandle(), marginClassName, &registered)) {
            RegisterClass(wc);
            listClassName();
        }
        heapFreeAligned(wc);
    }
    // The frame's layout gives the strip its rectangle.
    handle = CreateWindow(className.text(), nullptr, style, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                          parent ? parent->handle : HWND(0), 0, Application::instanceHandle(), nullptr);
    if (handle && application && application->winMap) application->winMap->insert(handle, this);
    setStyle();
}
