/*
 * Connects a pane window to its tree: input events go to the root group, and painting draws the
 * tree over the update rectangle.
 */
#include "framework/visual/VisualHost.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutBox.h"
#include "framework/visual/RootInput.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

VisualHost::VisualHost(Window* parent, LayoutBox* layout, DWORD style) : PaneWindow(parent, layout, style) {
    root = new VisualGroup(nullptr, layout);
    if (!root) return;
    // The window's layout item is only lent to the root; with the default of 1 the root's
    // destructor would delete it.
    root->ownsLayout = 0;
    root->dc = dc;
    root->target = this;
}

VisualHost::~VisualHost() {
    delete root;
    root = nullptr;
}

int16_t VisualHost::onSize(const Event& event) {
    PaneWindow::onSize(event);
    // The items are arranged first, so that the objects' relayout finds the new rectangles; then
    // the whole client area is repainted.
    if (layout) layout->arrange(nullptr);
    if (root) root->relayout();
    InvalidateRect(handle, nullptr, TRUE);
    return 0;
}

int16_t VisualHost::onMouseMove(const Event& event) {
    return forwardToRoot(root, dc, event);
}

int16_t VisualHost::onButtonUp(const Event& event) {
    return forwardToRoot(root, dc, event);
}

int16_t VisualHost::onButtonDown(const Event& event) {
    return forwardToRoot(root, dc, event);
}

int16_t VisualHost::onChar(const Event& event) {
    return forwardToRoot(root, dc, event);
}

int16_t VisualHost::onPaint(const Event&) {
    if (!root || !dc) return 0;
    RECT area = dc->updateRect();
    root->draw(&area);
    return 1;
}

int16_t VisualHost::printBand(DisplayContext* printer, RECT* band) {
    if (layout && printer) {
        // The layout item has the printer surface's size only during onPaint: a surface from (0,
        // 0) to (600, 800) gives 600 by 800. The window's size is back before the base class
        // prints.
        SIZE saved = layout->size;
        RECT surface = printer->surfaceRect();
        layout->size = SIZE{static_cast<int16_t>(surface.right - surface.left),
                            static_cast<int16_t>(surface.bottom - surface.top)};
        onPaint(Event{0, 0, WM_PAINT, handle});
        layout->size = saved;
    }
    return PaneWindow::printBand(printer, band);
}
