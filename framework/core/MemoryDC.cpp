/*
 * Sets up an off-screen DC and the bitmap drawn on. Each constructor makes a compatible DC and
 * passes it to takeBitmap, which selects the bitmap and remembers the one it displaced; the
 * destructor undoes this in reverse.
 */
#include "framework/core/MemoryDC.h"

#include "framework/core/Bitmap.h"

MemoryDC::MemoryDC(Bitmap* b) {
    // An information context is enough as a model for CreateCompatibleDC, since nothing is drawn
    // on it.
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    takeBitmap(CreateCompatibleDC(screen), b);
    DeleteDC(screen);
}

MemoryDC::MemoryDC(DisplayContext& dc, Bitmap* b) {
    dc.begin();
    HDC compatible = CreateCompatibleDC(dc.hdc);
    dc.end();
    takeBitmap(compatible, b);
}

MemoryDC::MemoryDC(DisplayContext& dc, int16_t cx, int16_t cy) {
    dc.begin();
    HDC compatible = CreateCompatibleDC(dc.hdc);
    // The bitmap is made while dc is still between begin and end, as its handle is in use until
    // then.
    auto* made = new Bitmap(dc, cx, cy);
    dc.end();
    takeBitmap(compatible, made);
}

void MemoryDC::takeBitmap(HDC compatible, Bitmap* b) {
    hdc = compatible;
    begin(); // the memory DC stays taken for its whole life
    kind = memoryKind;
    bitmap = b;
    if (!hdc) return; // a failed CreateCompatibleDC selects nothing and reads no capabilities
    if (bitmap) previousBitmap = static_cast<HBITMAP>(SelectObject(hdc, bitmap->handle));
    readDeviceCaps(hdc);
}

MemoryDC::~MemoryDC() {
    // GDI does not delete a bitmap that is selected into a DC, so the first one goes back in
    // before ours is deleted.
    if (hdc && previousBitmap) SelectObject(hdc, previousBitmap);
    delete bitmap;
    if (hdc) DeleteDC(hdc);
    // Cleared before end, so that end does not find the deleted handle.
    hdc = 0;
    end();
}

RECT MemoryDC::updateRect() {
    return surfaceRect();
}

RECT MemoryDC::surfaceRect() {
    SIZE s = bitmap ? bitmap->size() : SIZE{0, 0};
    return RECT{0, 0, s.cx, s.cy};
}

void MemoryDC::copyTo(DisplayContext& dest, int x, int y, int cx, int cy, int srcX, int srcY) {
    BitBlt(dest.hdc, x, y, cx, cy, hdc, srcX, srcY, SRCCOPY);
}

// Ownership moves with the pointers: the caller must dispose of the returned bitmap, while the
// destructor deletes the one passed in.
Bitmap* MemoryDC::selectBitmap(Bitmap* b) {
    Bitmap* current = bitmap;
    if (b) {
        if (hdc) SelectObject(hdc, b->handle);
        bitmap = b;
        return current;
    }
    if (hdc && previousBitmap) SelectObject(hdc, previousBitmap);
    bitmap = nullptr;
    return current;
}
