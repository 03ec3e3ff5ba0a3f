/*
 * Lays out a row of child buttons, draws the bar's border and hands messages to the owner frame.
 * The constructor lends the bar's button layout to its layout box as the strategy: measure reports
 * the space the row needs, and arrange then places the buttons in the area granted. Both walk the
 * children by the same rules and margins, so a change to one needs the same change in the other.
 * Painting draws either the bevel or the edge lines before the base class paints.
 */
#include "framework/visual/ToolBar.h"

#include <algorithm>

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ObjectList.h"
#include "framework/visual/BevelBox.h"
#include "framework/visual/VisualGroup.h"
#include "framework/visual/forwardToOwnerFrame.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {

constexpr int16_t buttonMarginX = 4;
constexpr int16_t buttonMarginY = 1;

// Positions are summed in int and cut to 16 bits only when they are stored.
int16_t narrow(int value) {
    return static_cast<int16_t>(value);
}

// A range test, so it depends on the order of the Placement enumerators: a value outside Left to
// Free gets no room in the row.
bool knownPlacement(Placement placement) {
    return placement >= Placement::Left && placement <= Placement::Free;
}

// The edge bit that faces away from the bar's own edge: toward the area the bar borders on.
uint32_t lineTowardClient(Placement placement) {
    switch (placement) {
    case Placement::Left:
        return ToolBar::lineOnRight;
    case Placement::Right:
        return ToolBar::lineOnLeft;
    case Placement::Top:
        return ToolBar::lineOnBottom;
    case Placement::Bottom:
        return ToolBar::lineOnTop;
    default:
        return 0;
    }
}

} // namespace

// With margins 4 and 1 and an area starting at 0,0, two items of 24 by 22 in a row land at x 4 to
// 28 and x 32 to 56, both at y 1 to 23. In a column the roles swap: next runs down and the width
// may span the area.
void ToolBar::ButtonLayout::arrange(RECT& area, ObjectList& children, uint16_t childCount) {
    int next = horizontal ? area.left + marginX : area.top + marginY;
    uint16_t n = 0;
    ObjectList::Iterator it(children);
    while (n++ < childCount) {
        auto* item = static_cast<LayoutItem*>(it.next());
        if (!item) break;
        SizeRequest request;
        item->measure(request);
        int x = request.point.x, y = request.point.y;
        int w = request.preferred.cx, h = request.preferred.cy;
        RECT placed{0, 0, 0, 0};
        // Free items take no room in the flow. A width or height of useDefault stretches the item
        // to the area's right or bottom edge.
        if (request.placement == Placement::Free) {
            placed = RECT{narrow(x), narrow(y), narrow(w != LayoutItem::useDefault ? x + w : area.right),
                          narrow(h != LayoutItem::useDefault ? y + h : area.bottom)};
        } else if (knownPlacement(request.placement) && horizontal) {
            // An item without a height of its own spans the row.
            int top = area.top + marginY;
            int bottom = h != 0 ? top + h : area.bottom - marginY;
            placed = RECT{narrow(next), narrow(top), narrow(next + w), narrow(bottom)};
            next += w + marginX;
        } else if (knownPlacement(request.placement)) {
            int left = area.left + marginX;
            int right = w != 0 ? left + w : area.right - marginX;
            placed = RECT{narrow(left), narrow(next), narrow(right), narrow(next + h)};
            next += h + marginY;
        }
        // An item with an unknown placement is still placed, with the empty rectangle, and next
        // does not move.
        item->place(placed, false);
    }
}

// For the two 24 by 22 items in a row, length is 4 + 28 + 28 = 60 and depth is 22, so the request
// becomes at least 60 by 22 + 2 * 1 = 24.
void ToolBar::ButtonLayout::measure(SizeRequest& request, ObjectList& children, uint16_t childCount) {
    // The row's length along the flow and its depth across it, margins included; Free items reach as far
    // as their corners.
    int length = horizontal ? marginX : marginY, depth = 0;
    int extentX = 0, extentY = 0;
    uint16_t n = 0;
    ObjectList::Iterator it(children);
    while (n++ < childCount) {
        auto* item = static_cast<LayoutItem*>(it.next());
        if (!item) break;
        SizeRequest child;
        item->measure(child);
        int w = child.preferred.cx, h = child.preferred.cy;
        if (child.placement == Placement::Free) {
            extentX = std::max(extentX, child.point.x + w);
            extentY = std::max(extentY, child.point.y + h);
        } else if (knownPlacement(child.placement)) {
            length += (horizontal ? w + marginX : h + marginY);
            depth = std::max(depth, horizontal ? h : w);
        }
    }
    int flowX = horizontal ? length : depth + 2 * marginX;
    int flowY = horizontal ? depth + 2 * marginY : length;
    int wantX = std::max(flowX, extentX), wantY = std::max(flowY, extentY);
    // The request is only ever raised: a larger preferred size set beforehand stays, and the
    // maximum is lifted so that it is not below the preferred size.
    if (request.preferred.cx < wantX) request.preferred.cx = narrow(wantX);
    if (request.preferred.cy < wantY) request.preferred.cy = narrow(wantY);
    request.maximum.cx = std::max(request.maximum.cx, request.preferred.cx);
    request.maximum.cy = std::max(request.maximum.cy, request.preferred.cy);
}

ToolBar::ToolBar(Window* parent, LayoutBox* layout, uint32_t flags, DWORD windowStyle)
    : VisualHost(parent, layout, WS_CHILD | windowStyle), barFlags(flags) {
    background = GetSysColor(COLOR_BTNFACE);
    if (dc) {
        dc->setBackgroundColour(background);
        dc->setTextColour(GetSysColor(COLOR_BTNTEXT));
    }
    buttonLayout = new ButtonLayout(true, buttonMarginX, buttonMarginY);
    // The layout box only borrows the strategy; the bar deletes it, and the destructor takes the
    // pointer back first.
    if (layout) layout->strategy = buttonLayout;
    frameGroup = new VisualGroup(nullptr, new LayoutItem);
    if (frameGroup) {
        frameGroup->dc = dc;
        frameGroup->target = this;
    }
    if ((barFlags & bevelFrame) && frameGroup) {
        RECT client{0, 0, 0, 0};
        GetClientRect(handle, &client);
        // With an inner gap of -1 the raised inner bevel lies over the sunken outer one.
        bevelBox = new BevelBox(frameGroup, new LayoutItem(0, 0, client.right, client.bottom),
                                BevelBox::innerRaised, "", Shape::drawNormally, 1, -1, 1);
    }
    // A bar placed at the top gets lineOnBottom, one on the left lineOnRight. The bit is added to
    // any edge bits the caller passed, and without a layout no edge is chosen.
    if ((barFlags & edgeLine) && layout) barFlags |= lineTowardClient(layout->placement);
}

ToolBar::~ToolBar() {
    // Clears the pointer before the strategy is deleted, so the layout box is not left with a
    // dangling one. A strategy that someone else has put there since is left alone.
    if (layout && layout->strategy == buttonLayout) layout->strategy = nullptr;
    delete buttonLayout;
    buttonLayout = nullptr;
    // The frame group deletes the bevel box with its other children.
    delete frameGroup;
    frameGroup = nullptr;
    bevelBox = nullptr;
}

// With ownerIsGrandparent set, the parent is the margin strip and the frame is the strip's parent.
// The result may be null.
Window* ToolBar::ownerFrame() const {
    if (!parent) return nullptr;
    return ownerIsGrandparent ? parent->parent : parent;
}

void ToolBar::enableButton(uint16_t commandId, int16_t flag) {
    if (HWND button = GetDlgItem(handle, commandId)) EnableWindow(button, flag != 0);
}

// The owner frame gets the first chance at the event; result counts only when forwardToOwnerFrame
// returns true, otherwise the base class handles the event.
LRESULT ToolBar::defaultProc(const Event* event) {
    LRESULT result;
    if (forwardToOwnerFrame(ownerFrame(), event, result)) return result;
    return VisualHost::defaultProc(event);
}

int16_t ToolBar::onSize(const Event& event) {
    int16_t result = VisualHost::onSize(event);
    // The bevel was made for the client size at construction, so it must be given the new size
    // here. This comes after the base class has handled the event.
    if (bevelBox && bevelBox->layout && layout) bevelBox->layout->size = layout->size;
    return result;
}

int16_t ToolBar::onPaint(const Event& event) {
    if (bevelBox)
        bevelBox->draw(nullptr);
    else
        drawEdgeLine();
    return VisualHost::onPaint(event);
}

// Line ends follow LineTo, which leaves out its end point. In a bar of 200 by 30 the bottom line
// is row 29 from x 0 to 199, and the right line is column 199 from y 0 to 28.
void ToolBar::drawEdgeLine() const {
    if (!dc || !(barFlags & (lineOnRight | lineOnLeft | lineOnTop | lineOnBottom))) return;
    // The bar draws in its own client coordinates, whatever its place in the strip.
    RECT client;
    GetClientRect(handle, &client);
    int w = client.right, h = client.bottom;
    HDC hdc = dc->hdc;
    HGDIOBJ previous = SelectObject(hdc, GetStockObject(BLACK_PEN));
    if (barFlags & lineOnBottom) {
        MoveTo(hdc, 0, h - 1);
        LineTo(hdc, w, h - 1);
    }
    if (barFlags & lineOnTop) {
        MoveTo(hdc, 0, 0);
        LineTo(hdc, w, 0);
    }
    if (barFlags & lineOnRight) {
        MoveTo(hdc, w - 1, 0);
        LineTo(hdc, w - 1, h - 1);
    }
    if (barFlags & lineOnLeft) {
        MoveTo(hdc, 0, 0);
        LineTo(hdc, 0, h - 1);
    }
    // The context keeps its own pen again afterwards; the stock pen must not be deleted.
    SelectObject(hdc, previous);
}
