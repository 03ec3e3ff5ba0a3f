/*
 * Paints one bitmap, unscaled, at the origin of a pane's client area.
 */
#include "app/PicturePane.h"

#include "framework/core/Bitmap.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/ResourceName.h"

PicturePane::PicturePane(Window* parent, const ResourceName& picture, LayoutBox* layout)
    : PaneWindow(parent, layout, 0), bitmap(new Bitmap(picture)) {
    show(SW_SHOWNORMAL);
}

PicturePane::~PicturePane() {
    delete bitmap;
}

int16_t PicturePane::onPaint(const Event&) {
    // With no bitmap or display context nothing is drawn, and the message still gets the answer 1.
    if (!bitmap || !dc) return 1;
    RECT client{};
    GetClientRect(handle, &client);
    dc->drawBitmap(*bitmap, POINT{client.left, client.top}, SRCCOPY);
    return 1;
}
