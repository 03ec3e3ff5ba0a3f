/*
 * Keeps one text of the status bar and draws it in a frame with the bar's display context. A pane
 * enters itself in the bar's list when made and leaves it when deleted. changeText only stores the
 * text and invalidates; the drawing follows with the bar's next paint. lastTextRect links the two,
 * as it remembers where the last text was drawn, so that it can be invalidated and erased later.
 */
#include "framework/visual/StatusPane.h"

#include <cstring>

#include "framework/core/DisplayContext.h"
#include "framework/core/EdgeBox.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

StatusPane::StatusPane(StatusBar* bar, LayoutItem* layout, int16_t id, uint32_t flags)
    : FramedBox(bar->root, layout, bar->frameGroup), bar(bar), flags(flags), id(id) {
    bar->panes.append(this);
    ++bar->paneCount;
    if (!(flags & noGapItem)) addGapItem();
}

StatusPane::~StatusPane() {
    // The count falls only if the pane was still listed, which keeps it in step with the list.
    if (bar->panes.remove(this)) --bar->paneCount;
    delete gapItem;
}

RECT StatusPane::paneRect() const {
    return layout ? layout->rect() : RECT{0, 0, 0, 0};
}

void StatusPane::replaceLayout(LayoutItem* item) {
    // The gap item was made for the old item's side, so it goes too. The pane owns the new item
    // from here on, but the caller must arrange the layout.
    delete gapItem;
    gapItem = nullptr;
    delete layout;
    layout = item;
}

void StatusPane::addGapItem() {
    // A gap makes sense only beside a pane that is stacked from the left or right.
    if (!layout || (layout->placement != Placement::Left && layout->placement != Placement::Right)) return;
    delete gapItem;
    gapItem = new EdgeBox(layout->placement, gapWidth, bar->layout);
}

bool StatusPane::changeText(const char* newText) {
    if (std::strcmp(text.text(), newText ? newText : "") == 0) return false;
    text = newText;
    RECT r = paneRect();
    // The old text may reach beyond the pane, so its rectangle is invalidated as well.
    UnionRect(&r, &r, &lastTextRect);
    if (bar->handle) InvalidateRect(bar->handle, &r, FALSE);
    return true;
}

void StatusPane::draw(const RECT*) {
    DisplayContext* dc = bar->dc;
    if (!dc) return;
    dc->begin();
    if (flags & clipText) {
        RECT r = paneRect();
        HRGN clip = CreateRectRgnIndirect(&r);
        SelectClipRgn(dc->hdc, clip);
        // The frame is drawn after the text here, so that a text too long for the pane cannot
        // cover it.
        drawText();
        drawFrame();
        SelectClipRgn(dc->hdc, 0);
        DeleteObject(clip);
    } else {
        drawFrame();
        drawText();
    }
    dc->end();
}

void StatusPane::drawText() {
    if (text.length() == 0) {
        eraseText();
        return;
    }
    DisplayContext* dc = bar->dc;
    SIZE extent = dc->textExtent(text.text(), text.length());
    // A narrower text would leave the ends of the old one visible: 40 pixels drawn over 60 do not
    // cover it.
    if (extent.cx < lastTextRect.right - lastTextRect.left) eraseText();
    RECT r = paneRect();
    RECT box{static_cast<int16_t>(r.left + textInset), static_cast<int16_t>(r.top + textInset),
             static_cast<int16_t>(r.right - textInset), static_cast<int16_t>(r.bottom - textInset)};
    int16_t x = box.left;
    // In a box from 10 to 110, a text 40 wide starts at 70 when right-aligned and at 60 - 20 = 40
    // when centred. alignRight wins if both flags are set.
    if (flags & alignRight)
        x = static_cast<int16_t>(box.right - extent.cx);
    else if (flags & centred)
        x = static_cast<int16_t>((box.left + box.right) / 2 - extent.cx / 2);
    int16_t y = static_cast<int16_t>((box.top + box.bottom) / 2 - extent.cy / 2);
    TextOut(dc->hdc, x, y, text.text(), text.length());
    lastTextRect = RECT{x, y, static_cast<int16_t>(x + extent.cx), static_cast<int16_t>(y + extent.cy)};
}

void StatusPane::eraseText() {
    DisplayContext* dc = bar->dc;
    if (!dc) return;
    RECT r = paneRect();
    RECT inside{static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1),
                static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
    // If the last text was wider than the inside of the frame, only the inside is cleared, which
    // spares the one-pixel frame.
    const RECT& area =
        inside.right - inside.left >= lastTextRect.right - lastTextRect.left ? lastTextRect : inside;
    dc->begin();
    HBRUSH brush = CreateSolidBrush(bar->background);
    FillRect(dc->hdc, &area, brush);
    DeleteObject(brush);
    dc->end();
    // Emptied, so that the next changeText adds no old area to what it invalidates.
    lastTextRect = RECT{0, 0, 0, 0};
}
