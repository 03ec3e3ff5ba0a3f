/*
 * Links a child window into its parent's list at construction, creates its system window later on
 * request, and lays it out against the parent's client area when it is first shown. The control
 * hooks at the end are neutral defaults behind virtual methods.
 */
#include "framework/core/ChildWindow.h"

#include "framework/core/LayoutBox.h"
#include "platform/api/look.h"

ChildWindow::ChildWindow(Window* parent, LayoutBox* layout, DWORD childStyle)
    : Window(parent, layout, childStyle) {
    joinParent();
}

ChildWindow::ChildWindow(Window* parent) : Window(parent) {
    joinParent();
}

void ChildWindow::joinParent() {
    style |= WS_CHILD;
    background = GetSysColor(COLOR_WINDOW);
    if (parent) parent->children.append(this);
}

void ChildWindow::create() {
    createSystemWindow(parent ? parent->handle : 0, true);
}

void ChildWindow::show(int command) {
    // Layout is skipped once shownOnce is set in flags, so a later show only changes visibility.
    // The client size stays 0 by 0 while the parent has no system window.
    if (!(flags & shownOnce) && parent && layout) {
        RECT client{0, 0, 0, 0};
        if (parent->handle) GetClientRect(parent->handle, &client);
        SIZE parentSize{static_cast<int16_t>(client.right - client.left),
                        static_cast<int16_t>(client.bottom - client.top)};
        layout->size = parentSize;
        layout->parentResized(parentSize, this);
        // A parent that has already been shown rearranges its whole layout; before that, only this
        // window's own box is arranged.
        if (parent->layout && (parent->flags & shownOnce))
            parent->layout->arrange(nullptr);
        else
            layout->arrange(nullptr);
        if (handle) SetWindowLong(handle, GWL_STYLE, static_cast<LONG_PTR>(style));
    }
    showWindow(command);
}

int16_t ChildWindow::onChar(const Event&) {
    return 0;
}
int16_t ChildWindow::transferControl() {
    return 1;
}
int16_t ChildWindow::validateControl() {
    return 1;
}
int16_t ChildWindow::loadControl() {
    return 1;
}
