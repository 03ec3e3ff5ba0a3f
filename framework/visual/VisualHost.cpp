#include "framework/visual/VisualHost.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutBox.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

VisualHost::VisualHost(Window* parent, LayoutBox* layout, DWORD style) : PaneWindow(parent, layout, style) {
    root = new VisualGroup(nullptr, layout);
    if (!root) return;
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
    if (layout) layout->arrange(nullptr);
    if (root) root->relayout();
    InvalidateRect(handle, nullptr, TRUE);
    return 0;
}

bool VisualHost::takesMouse() const {
    return root && (root->mouseFlags & VisualObject::takesMouse);
}

POINT VisualHost::scrolledPoint(const Event& event) const {
    POINT point{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    if (dc) {
        point.x = static_cast<int16_t>(point.x + dc->windowOrigin.x);
        point.y = static_cast<int16_t>(point.y + dc->windowOrigin.y);
    }
    return point;
}

int16_t VisualHost::onMouseMove(const Event& event) {
    if (!takesMouse()) return 0;
    return root->onMouseMove(scrolledPoint(event));
}

int16_t VisualHost::onButtonUp(const Event& event) {
    if (!takesMouse()) return 0;
    return root->onButtonUp(
        POINT{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())});
}

int16_t VisualHost::onButtonDown(const Event& event) {
    if (!takesMouse()) return 0;
    if (IsWindow(handle)) SetFocus(handle);
    return root->onButtonDown(scrolledPoint(event));
}

int16_t VisualHost::onChar(const Event& event) {
    if (!takesMouse()) return 0;
    return root->onChar(event.wParam);
}

int16_t VisualHost::onPaint(const Event&) {
    if (!root || !dc) return 0;
    RECT area = dc->updateRect();
    root->draw(&area);
    return 1;
}

int16_t VisualHost::printBand(DisplayContext* printer, RECT* band) {
    if (layout && printer) {
        SIZE saved = layout->size;
        RECT surface = printer->surfaceRect();
        layout->size = SIZE{static_cast<int16_t>(surface.right - surface.left),
                            static_cast<int16_t>(surface.bottom - surface.top)};
        onPaint(Event{0, 0, WM_PAINT, handle});
        layout->size = saved;
    }
    return PaneWindow::printBand(printer, band);
}
